#pragma once

#include "base/Vec3.h"

class GLWidget;
class ModelClass;

// There is no camera: navigating changes the transforms of the models whose rows are selected.
// Angles are in radians; distances in the units of the view, which is 2 across its shorter side.

/// The scale at which the sphere that holds the model fills the shorter side of the view.
float scaleToFit(const ModelClass& model);

void addZRotation(GLWidget& view, float angle);
void scaleSelected(GLWidget& view, float factor);
void rotateXY(GLWidget& view);
void rotateXZ(GLWidget& view);
void rotateYZ(GLWidget& view);

// While the cutting plane is shown these two move it instead, and the zoom does nothing.
void addXYZRotation(GLWidget& view, float xAngle, float yAngle, float zAngle);
void addXYmove(GLWidget& view, float dx, float dy);
void zoomIn(GLWidget& view);
void zoomOut(GLWidget& view);

void movePlane(GLWidget& view, const Float3& distance);

// The views along an axis give all selected models one matrix, so that an assembly stays together.
void setPlaneXY(GLWidget& view);
void setPlaneXZ(GLWidget& view);
void setPlaneYZ(GLWidget& view);

// These go by the active model.
/// Centred, filling the view and not turned, as a model opens.
void startPosition(GLWidget& view);
/// Centres on the picked point, or else on the model's box.
void moveCenter(GLWidget& view);
void rescaleModel(GLWidget& view);
void moveAllCenter(GLWidget& view);
void transformAll(GLWidget& view);
