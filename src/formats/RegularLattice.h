#pragma once

#include "base/MemoryGuard.h"
#include "blocks/GridClass.h"

/// What a lattice model holds once it is drawn: its points and, for each quad of its outer faces,
/// two triangles with their normals, colour coordinates and the buffer objects filled from them.
inline double latticeModelBytes(const GridClass& grid)
{
    constexpr double kPerPoint = sizeof(_DREAL3);
    constexpr double kPerOuterQuad = 256;
    const double ni = grid.ni;
    const double nj = grid.nj;
    const double nk = grid.nk;
    return kPerPoint * ni * nj * nk + kPerOuterQuad * 2 * (ni * nj + nj * nk + ni * nk);
}

/// Gives a grid that has its dimensions evenly spaced points along the axes, computed in the
/// precision of T. Throws errNoMemory, before it takes any, when the model would not fit.
template <typename T>
void fillRegularLattice(GridClass& grid, const Vec3<T>& origin, const Vec3<T>& step)
{
    const int count = checkedCount(grid.ni, grid.nj, grid.nk);
    requireMemory(latticeModelBytes(grid));
    grid.points.reserve(count);
    for (int k = 0; k < grid.nk; ++k)
        for (int j = 0; j < grid.nj; ++j)
            for (int i = 0; i < grid.ni; ++i)
                grid.points.push_back(
                    {origin.x + i * step.x, origin.y + j * step.y, origin.z + k * step.z});
}
