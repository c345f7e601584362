#pragma once

#include "model/DerivedModel.h"

/// `count` values that divide the range of the function of the isosurfaces into equal steps.
std::vector<float> uniformIsoValues(const ModelClass& source, int count);

/// One mesh for each value that the grids reach, of the current vertex function or, while a cell
/// function is shown, of the first. The result shares the source's transform.
DerivedModel createIsosurfaces(const ModelClass& source, std::vector<float> values);
