#pragma once

#include "support/Blocks.h"

#include <gmock/gmock.h>

#include <limits>

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

/// Points in general position, for tests in which only their numbers matter.
inline std::vector<_DREAL3> scatteredPoints(int count)
{
    std::vector<_DREAL3> points;
    for (double t = 0; t < count; ++t)
        points.push_back({t, t * t, t * t * t});
    return points;
}

/// They share the face (1, 2, 3).
inline std::unique_ptr<MeshClass> makeTwoTetrahedra()
{
    return makeMesh(scatteredPoints(5), {{cellTetrahedron, {0, 1, 2, 3, 4, 3, 2, 1}}});
}

inline CellFlags flagsOf(CellKind kind, std::vector<std::uint8_t> values)
{
    CellFlags flags;
    flags[kind] = std::move(values);
    return flags;
}

/// Takes the mesh all the way to its data to draw.
inline void show(MeshClass& mesh, const std::vector<int>& materials = {})
{
    ASSERT_EQ(mesh.prepare(), errNone);
    ASSERT_EQ(mesh.constructViewFaces(materials), errNone);
    ASSERT_EQ(mesh.updateDrawData({}, true), errNone);
}
