/*
 * Checks the geometry helpers on small shapes whose areas, volumes, normals and plane values can
 * be worked out by hand, and then the face tables of the cell kinds. The face check needs no
 * coordinates, as it looks just at how the sides of the faces pair up.
 */
#include "blocks/Geometry.h"
#include "blocks/CellKind.h"

#include <gtest/gtest.h>

#include <set>

TEST(Geometry, AreasAndVolumes)
{
    const std::vector<_DREAL3> points{{0, 0, 0}, {1, 0, 0},   {1, 1, 0},  {0, 1, 0},
                                      {0, 0, 1}, {0.1, 0, 0}, {0.7, 0, 0}};
    EXPECT_EQ(polygonArea(points, std::array{0, 1, 2, 3}), 1);
    EXPECT_EQ(polygonArea(points, std::array{0, 1}), 0);
    // These three points lie on the x axis, so the area has to be exactly 0.
    EXPECT_EQ(polygonArea(points, std::array{1, 5, 6}), 0);
    EXPECT_FLOAT_EQ(tetraVolume(points, std::array{0, 1, 3, 4}), 1 / 6.0F);
    // Swapping two corners turns the tetrahedron inside out, yet its volume stays positive.
    EXPECT_FLOAT_EQ(tetraVolume(points, std::array{1, 0, 3, 4}), 1 / 6.0F);
}

TEST(Geometry, NormalsAndPlanes)
{
    EXPECT_EQ(triangleNormal({0, 0, 0}, {2, 0, 0}, {0, 2, 0}), (Float3{0, 0, 1}));
    EXPECT_EQ(triangleNormal({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), Float3{});
    // A vector this short comes back unchanged instead of being stretched to length 1.
    EXPECT_EQ(vecNormalize({0, 0, 1e-11F}).z, 1e-11F);
    // The plane is not normalised: its normal is (2, 0, 0) x (0, 1, 0) = (0, 0, 2), and the point
    // lies 3 above it, which gives 2 * 3 = 6.
    EXPECT_EQ(planeValue({5, 5, 4}, planeFromPoints({0, 0, 1}, {2, 0, 1}, {0, 1, 1})), 6);
}

TEST(CellFaces, CloseEachCellWithOneOrientation)
{
    const std::pair<CellKind, std::size_t> edgeCounts[] = {{cellQuad, 0},
                                                           {cellTetrahedron, 6},
                                                           {cellPyramid, 8},
                                                           {cellPrism, 9},
                                                           {cellHexahedron, 12}};
    for (const auto& [kind, edgeCount] : edgeCounts) {
        // Holds directed sides. In a closed cell two faces meet at each edge and run along it in
        // opposite directions, so there are twice as many entries as edges. A face turned the
        // wrong way would repeat an entry and leave its reverse missing. A quad has no faces here,
        // hence its 0.
        std::set<std::pair<int, int>> sides;
        for (const CellFace& face : cellFaces(kind))
            for (int k = 0; k < face.size; ++k)
                sides.emplace(face.corners[k], face.corners[(k + 1) % face.size]);
        EXPECT_EQ(sides.size(), 2 * edgeCount) << kind;
        for (const auto& [from, to] : sides)
            EXPECT_TRUE(sides.contains({to, from})) << kind;
    }
}
