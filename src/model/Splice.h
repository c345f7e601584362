#pragma once

#include "model/ModelClass.h"

/// A quarter of the shortest edge of the meshes that has a length, and at most 1.
double defaultSpliceEpsilon(const ModelClass& model);

/// Merges the points of each mesh: a point joins the first earlier kept point whose coordinates
/// each differ from its own by at most `epsilon`. With 0 only equal points merge. It prepares the
/// model and updates its view.
errors splice(ModelClass& model, double epsilon);
