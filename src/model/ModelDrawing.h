#pragma once

#include "model/SceneDrawing.h"

enum class Eye { Left, Right };

// Both draw the plane when `style.showPlane` is set, and leave the matrices as they were.

/// The shown blocks, plane, box, pick and axes of a model, under the current projection.
void drawModel(const ModelClass& model, const FrameStyle& style);

/// The blocks, plane and box as that eye's buffer shows them.
void drawModelForEye(const ModelClass& model, Eye eye, const FrameStyle& style);
