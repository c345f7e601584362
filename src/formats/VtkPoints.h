#pragma once

#include "base/Vec3.h"

#include <vector>

class GridClass;
class Scanner;

// The points of a legacy VTK file. Each reader starts after the DATASET line, and throws
// errNoPoints when there is no point, errUnexpectedEnd when the file ends before the last one.

std::vector<_DREAL3> readVtkMeshPoints(Scanner& in);
/// Also throws errNoPoints when the points do not fill the dimensions.
void readVtkStructuredGrid(Scanner& in, GridClass& grid);
/// Throws errNoMemory for a lattice that cannot be held.
void readVtkStructuredPoints(Scanner& in, GridClass& grid);
