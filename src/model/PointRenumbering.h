#pragma once

#include "blocks/MeshClass.h"

/// Gives the mesh new points: point n is the old point `origins[n]` with its function values and
/// extras. All else that names points is dropped, but for the cells, which the caller renumbers.
/// A failure is thrown and leaves the mesh as it was.
void replacePoints(MeshClass& mesh, std::span<const int> origins);
