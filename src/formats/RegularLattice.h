#pragma once

#include "blocks/GridClass.h"

/// Gives a grid that has its dimensions evenly spaced points along the axes, computed in the
/// precision of T. Throws errNoMemory when they cannot be held.
template <typename T>
void fillRegularLattice(GridClass& grid, const Vec3<T>& origin, const Vec3<T>& step)
{
    grid.points.reserve(checkedCount(grid.ni, grid.nj, grid.nk));
    for (int k = 0; k < grid.nk; ++k)
        for (int j = 0; j < grid.nj; ++j)
            for (int i = 0; i < grid.ni; ++i)
                grid.points.push_back(
                    {origin.x + i * step.x, origin.y + j * step.y, origin.z + k * step.z});
}
