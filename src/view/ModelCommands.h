#pragma once

class GLWidget;

// The commands of the "Operations" menu. Each needs an active model.

// These add a model and make it active.
void getCloneFullModel(GLWidget& view);
void getModelFromSelection(GLWidget& view);
void getModelFromVisible(GLWidget& view);
void convertGridToMesh(GLWidget& view);
void convertCellFunctions(GLWidget& view);
void actionCreateSurfaceOfModel(GLWidget& view);
void actionTopologyMergeVertices(GLWidget& view);

// These change the active model.
void getSplice(GLWidget& view);
void zone2Funcs(GLWidget& view);
void fmzcm(GLWidget& view);
void undoVisArr(GLWidget& view);
void clearVisArr(GLWidget& view);
void findBorderEdges(GLWidget& view);
void findBorderMaterialEdges(GLWidget& view);
/// Cuts the model by its plane, or undoes that cut.
void changeViewCubeIntersect(GLWidget& view);
