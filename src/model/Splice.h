#pragma once

#include "model/ModelClass.h"

/// A quarter of the shortest edge of the meshes that has a length, and at most 1.
double defaultSpliceEpsilon(const ModelClass& model);

/// Merges the points of each mesh that agree to the decimals of `epsilon`, or for 0 exactly. It
/// prepares the model and updates its view.
errors splice(ModelClass& model, double epsilon);
