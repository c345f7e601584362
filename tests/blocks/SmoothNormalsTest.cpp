#include "blocks/SmoothNormals.h"

#include <gmock/gmock.h>

#include <cmath>

TEST(SmoothNormals, FollowTheSurfaceOfAMeshOfHalfAMillionTriangles)
{
    // Enough triangles to be weighed in more than one round and slice; the waves change the
    // normal within a few rows, so that a triangle added to the wrong points shows.
    constexpr int kSide = 514;
    const auto height = [](double x, double y) { return 8 * std::sin(x / 15) * std::cos(y / 11); };
    std::vector<_DREAL3> points;
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            points.push_back({double(column), double(row), height(column, row)});
    std::vector<Triangle> triangles;
    for (int row = 0; row + 1 < kSide; ++row)
        for (int column = 0; column + 1 < kSide; ++column) {
            const int corner = row * kSide + column;
            triangles.push_back({corner, corner + 1, corner + kSide + 1});
            triangles.push_back({corner, corner + kSide + 1, corner + kSide});
        }
    ASSERT_GT(triangles.size(), std::size_t{1} << 19);

    const std::vector<Float3> normals = smoothNormals(points, triangles);
    ASSERT_EQ(normals.size(), points.size());
    // The normals of the border, with fewer triangles around, stray further.
    double worst = 0;
    for (std::size_t point = 0; point < points.size(); ++point) {
        const auto [x, y, z] = points[point];
        if (std::min(x, y) == 0 || std::max(x, y) == kSide - 1)
            continue;
        const _DREAL3 slope{8 * std::cos(x / 15) / 15 * std::cos(y / 11),
                            -8 * std::sin(x / 15) * std::sin(y / 11) / 11, -1};
        worst = std::max(worst, length(toDouble(normals[point]) + slope * (1 / length(slope))));
    }
    EXPECT_LT(worst, 0.002);
}
