#include "model/OperationMemory.h"

#include "blocks/GridCells.h"

#include <cmath>

namespace {

constexpr double kPerPoint = sizeof(_DREAL3);
constexpr double kPerValue = sizeof(_DREAL);
/// The faces that preparing a mesh finds, and the triangles, normals and buffers of those shown.
constexpr double kPerCellDrawn = 128;
/// The points, triangles, normals and buffers of the few faces that a crossed cell gives.
constexpr double kPerCrossedCell = 256;

double cellsOf(const ModelClass& model)
{
    double cells = 0;
    for (const auto& grid : model.grids)
        cells += static_cast<double>(gridCellCount(*grid));
    for (const auto& mesh : model.meshes)
        for (const CellKind kind : mesh->kinds())
            cells += mesh->cellCount(kind);
    return cells;
}

} // namespace

double meshesOfGridsBytes(const ModelClass& source)
{
    double bytes = 0;
    for (const auto& grid : source.grids) {
        const double points = grid->CountOfVertices();
        const auto cells = static_cast<double>(gridCellCount(*grid));
        const double perCell = sizeof(int) * (cellVertexCount(gridCellKind(*grid)) + 1) +
                               kPerValue * countOf(grid->cellFunctions) + kPerCellDrawn;
        bytes +=
            points * (kPerPoint + kPerValue * countOf(grid->vertexFunctions)) + cells * perCell;
    }
    return bytes;
}

double crossingResultsBytes(const ModelClass& source, int values)
{
    const double cells = cellsOf(source);
    // A plane through a block of n cubes crosses about n^(2/3) of them; a surface may fold.
    const double crossed = 4 * std::pow(cells, 2.0 / 3);
    return cells + values * crossed * kPerCrossedCell;
}
