#pragma once

#include "model/ModelClass.h"

/// Shows the picked cell, or the picked point with the ruler, under the model's matrix.
void drawPickFeedback(const ModelClass& model, const DrawSettings& settings);
