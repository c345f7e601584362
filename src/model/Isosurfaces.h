#pragma once

#include "model/DerivedModel.h"

/// `count` values that divide the range of the function of the isosurfaces into equal steps.
std::vector<float> uniformIsoValues(const ModelClass& source, int count);

/// One mesh for each value that the grids reach, of the current vertex function or, while a cell
/// function is shown, of the first. The result shares the source's transform.
DerivedModel createIsosurfaces(const ModelClass& source, std::vector<float> values);

/// Appends the surface where the vertex function `function` of the grid has the value. The grid's
/// slabs across I are split into `runs` runs of slabs, which are built at once and then joined;
/// the mesh is the same for any number of them.
void appendGridIsosurface(const GridClass& grid, int function, float value, int runs,
                          MeshClass& mesh);
