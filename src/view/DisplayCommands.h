#pragma once

#include "blocks/ViewFlags.h"

#include <vector>

class GLWidget;
class ModelClass;

// These act on the active model or, while the scene is active, on every model.

void changeViewPoint(GLWidget& view, bool shown);
/// The check state of the mode's action says whether the edges come or go.
void changeViewEdges(GLWidget& view, EdgeMode mode);
/// The mode that a model already has turns its faces off.
void changeViewFaces(GLWidget& view, FaceMode mode);
void changeViewIso(GLWidget& view);
void changeViewTransparent(GLWidget& view, bool transparent);
/// From 0 to 255.
void changeOpacity(GLWidget& view, int alpha);

// These act on the active model.

enum class DisplayPreset { Points, Edges, Faces };
void applyDisplayPreset(GLWidget& view, DisplayPreset preset);
void changeViewColorLines(GLWidget& view);
void changeViewInnerEdges(GLWidget& view);
void changeViewBBox(GLWidget& view);
void changeShowAxes(GLWidget& view);
void changeShowIn3D(GLWidget& view);

void changeBackgroundColor(GLWidget& view);

/// Draws only these materials or, if none is given, all. The selection is dropped.
void chooseMaterials(ModelClass& model, std::vector<int> materials);
void hideIsolines(ModelClass& model);
