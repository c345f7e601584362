#pragma once

#include "base/Color.h"
#include "model/TextRenderer.h"
#include "model/TransformClass.h"

#include <vector>

/// The round values that a half-axis of length 1 in the view spans at that scale, without 0. None
/// for a scale that is not a positive finite number.
std::vector<float> axisTicks(float scaleFactor);

/// Where the label of a tick on that axis stands from the tick, in the axes turned by the
/// orientation: clear of the tick and of its axis on the screen.
Float3 labelOffset(const Matrix4& orientation, int axis);

/// Three axes at the origin of the view, turned like the model, in the current line width; the
/// ticks grow with `thicknessScale`. Without a text renderer they have no letters and labels.
void drawAxes(const TransformClass& transform, const Rgba& color, double thicknessScale,
              TextRenderer* textRenderer);
