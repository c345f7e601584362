#pragma once

#include "blocks/GridClass.h"
#include "blocks/MeshClass.h"
#include "formats/TecplotZoneHeader.h"

#include <memory>
#include <vector>

// The values of Tecplot zones. The readers start before the first line of data. They throw
// errUnexpectedEnd for a short line or file, and errNoPoints for a zone without points.

/// What the variables stand for in one zone: the coordinates come first, the rest are functions.
struct TecplotVariables {
    int coordinateCount = 0;
    std::vector<bool> cellCentred; ///< One flag a variable.

    int count() const { return countOf(cellCentred); }
};

std::unique_ptr<GridClass> readTecplotGrid(Scanner& in, const TecplotZoneHeader& header,
                                           const TecplotVariables& variables);
/// The zone is POINT-packed.
std::unique_ptr<MeshClass> readTecplotMesh(Scanner& in, const TecplotZoneHeader& header,
                                           const TecplotVariables& variables);
/// Appends the BLOCK-packed functions of a grid that has its points.
void readTecplotBlockData(Scanner& in, GridClass& grid, const TecplotVariables& variables);
