#pragma once

#include "base/Progress.h"
#include "blocks/CellKind.h"
#include "blocks/GridClass.h"

#include <array>
#include <cstdint>

// A grid's cells and faces as a mesh or a file lists them: I outermost, K innermost.

/// Calls `visit(i, j, k)` for every position below `counts`.
template <typename Visit>
void forEachPosition(const Int3& counts, Visit visit)
{
    LatticeBox{{}, counts - kOneStep}.forEach([&](const Int3& at) { visit(at.x, at.y, at.z); });
}

/// Calls `visit(i, j, k)` for every solid cell. A flat grid has none.
template <typename Visit>
void forEachCell(const GridClass& grid, Visit visit)
{
    // A layer across I at a time tells how far a walk over a large grid has come.
    forEachPosition(grid.dimensions() - kOneStep, [&](int i, int j, int k) {
        if (j == 0 && k == 0)
            reportProgress(i, grid.ni - 1);
        visit(i, j, k);
    });
}

/// Calls `visit(corners, cellIndex)` for every solid cell.
template <typename Visit>
void forEachHexahedron(const GridClass& grid, Visit visit)
{
    const int row = grid.ni;
    const int layer = grid.ni * grid.nj;
    forEachCell(grid, [&](int i, int j, int k) {
        const int p = grid.pointIndex(i, j, k);
        const int q = p + row;
        visit(std::array{p + layer, p + layer + 1, p + 1, p, q + layer, q + layer + 1, q + 1, q},
              grid.cellIndex(i, j, k));
    });
}

/// Calls `visit(corners, cellIndex)` for every face of the lattice, inner ones too: those across K,
/// then J, then I. The faces of a flat grid are its cells; only there does the index name one.
template <typename Visit>
void forEachLatticeQuad(const GridClass& grid, Visit visit)
{
    const auto family = [&](const Int3& spanned, int first, int second) {
        forEachPosition(grid.dimensions() - spanned, [&](int i, int j, int k) {
            const int p = grid.pointIndex(i, j, k);
            visit(std::array{p, p + first, p + first + second, p + second},
                  grid.cellIndex(i, j, k));
        });
    };
    const int row = grid.ni;
    const int layer = grid.ni * grid.nj;
    family({1, 1, 0}, 1, row);
    family({1, 0, 1}, 1, layer);
    family({0, 1, 1}, layer, row);
}

inline std::int64_t hexahedronCount(const GridClass& grid)
{
    return std::int64_t{grid.ni - 1} * (grid.nj - 1) * (grid.nk - 1);
}

inline std::int64_t latticeQuadCount(const GridClass& grid)
{
    const std::int64_t ni = grid.ni;
    const std::int64_t nj = grid.nj;
    const std::int64_t nk = grid.nk;
    return (ni - 1) * (nj - 1) * nk + (ni - 1) * nj * (nk - 1) + ni * (nj - 1) * (nk - 1);
}

/// The cells of a flat grid are quadrilaterals, those of any other hexahedra.
inline CellKind gridCellKind(const GridClass& grid)
{
    return grid.isFlat() ? cellQuad : cellHexahedron;
}

inline std::int64_t gridCellCount(const GridClass& grid)
{
    return grid.isFlat() ? latticeQuadCount(grid) : hexahedronCount(grid);
}

/// Calls `visit(corners, cellIndex)` for every such cell.
template <typename Visit>
void forEachGridCell(const GridClass& grid, Visit visit)
{
    if (grid.isFlat())
        forEachLatticeQuad(grid, visit);
    else
        forEachHexahedron(grid, visit);
}
