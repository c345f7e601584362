#pragma once

#include "model/ModelClass.h"

// What the operations that compute models take, with the data to draw their results, for
// `requireMemory` to weigh before they begin. The estimates err on the side of more.

/// Meshes that hold every point and cell of the model's grids.
double meshesOfGridsBytes(const ModelClass& source);

/// A mark for every cell, and results that cross each block once for each of that many values, as
/// a plane or an isosurface does.
double crossingResultsBytes(const ModelClass& source, int values);
