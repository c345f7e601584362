/*
 * Fits planes to a box and checks the polygon in which they cut it, then moves a plane by a step.
 * The table runs from ordinary sections to planes that touch a face, an edge or a corner, or miss
 * the box. Corner count and area are checked together, as neither alone would show both repeated
 * and misordered corners.
 */
#include "model/IntersectPlaneClass.h"

#include "base/Errors.h"

#include <gmock/gmock.h>

#include <numbers>

namespace {

/// Enlarged by a tenth, the box runs from -6 to 6.
IntersectPlaneClass fitted(const _DREAL3& point, const _DREAL3& normal)
{
    IntersectPlaneClass plane{point, normal, {}};
    plane.fitToBox({-5, -5, -5}, {5, 5, 5});
    return plane;
}

/// Less than the true area when the corners are out of order.
double enclosedArea(const std::vector<_DREAL3>& polygon)
{
    _DREAL3 sum;
    // Half the length of the summed cross products of neighbouring corners is the area of a flat
    // polygon. The remainder joins the last corner to the first, and an empty polygon gives 0.
    for (std::size_t corner = 0; corner < polygon.size(); ++corner)
        sum += vecCross(polygon[corner], polygon[(corner + 1) % polygon.size()]);
    return length(sum) / 2;
}

TEST(IntersectPlane, PolygonIsTheSectionOfTheEnlargedBox)
{
    using std::numbers::sqrt2, std::numbers::sqrt3;
    const struct {
        const char* name;
        _DREAL3 point;
        _DREAL3 normal;
        int corners;
        double area;
    } cases[] = {
        {"middle", {}, {1, 0, 0}, 4, 144},
        {"hexagon", {}, {1, 1, 1}, 6, 108 * sqrt3},
        {"two opposite edges", {}, {1, 1, 0}, 4, 144 * sqrt2},
        {"all but two opposite edges", {1e-9, 0, 0}, {1, 1, 0}, 4, 144 * sqrt2},
        {"three corners", {6, 6, -6}, {1, 1, 1}, 3, 72 * sqrt3},
        {"high face", {0, 6, 0}, {0, 1, 0}, 4, 144},
        {"low face", {-6, 0, 0}, {1, 0, 0}, 4, 144},
        {"one corner", {6, 6, 6}, {1, 1, 1}, 1, 0},
        {"outside", {7, 0, 0}, {1, 0, 0}, 0, 0},
        {"no normal", {}, {}, 0, 0},
    };
    for (const auto& [name, point, normal, corners, area] : cases) {
        const IntersectPlaneClass plane = fitted(point, normal);
        EXPECT_EQ(countOf(plane.polygon), corners) << name;
        EXPECT_NEAR(enclosedArea(plane.polygon), area, 1e-3) << name;
    }
}

TEST(IntersectPlane, CutsATinyBoxLikeAnyOther)
{
    IntersectPlaneClass plane;
    // A fixed tolerance larger than this box would merge its corners.
    plane.fitToBox({-1e-9F, -1e-9F, -1e-9F}, {1e-9F, 1e-9F, 1e-9F});
    EXPECT_THAT(plane.polygon,
                testing::AllOf(testing::SizeIs(4), testing::Each(testing::Field(&_DREAL3::x, 0))));
}

TEST(IntersectPlane, AStepMovesThePointAndTurnsTheNormal)
{
    IntersectPlaneClass plane = fitted({1, 1, 1}, {3, 0, 0});
    TransformClass step;
    step.rotateZ(std::numbers::pi_v<float> / 2);
    step.moveZ(2);
    plane.applyStep(step);
    // The turn is about the plane's own point, which only moves up by 2. The normal given with
    // length 3 comes out with length 1.
    EXPECT_EQ(plane.point, (_DREAL3{1, 1, 3}));
    EXPECT_LT(length(plane.normal - _DREAL3{0, 1, 0}), 1e-6);
}

} // namespace
