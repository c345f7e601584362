/*
 * Checks splice, which merges mesh points that lie close together and renumbers what refers to
 * them, and defaultSpliceEpsilon, which derives a distance from the edges of the model. The meshes
 * are mostly triangles that share no points, so the number of points left and the border edges
 * tell whether the seams closed. Shifts far from the origin make sure that the outcome does not
 * depend on where a model lies.
 */
#include "model/Splice.h"

#include "support/DerivedModels.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The shift is added to all three coordinates after scaling, so it does not alter the lengths of
// edges beyond rounding.
std::unique_ptr<MeshClass> placed(std::unique_ptr<MeshClass> mesh, const _DREAL3& scale,
                                  double shift = 0)
{
    for (_DREAL3& p : mesh->points)
        p = {p.x * scale.x + shift, p.y * scale.y + shift, p.z * scale.z + shift};
    return mesh;
}

/// The points of the unit sphere at these longitudes and latitudes, as separate triangles:
/// its seam and its poles are points that agree only to rounding.
std::unique_ptr<MeshClass> separateSphere(int longitudes, int latitudes, double shift)
{
    auto sphere = separateTriangles(*makeTriangles(longitudes, latitudes));
    for (_DREAL3& p : sphere->points) {
        // The last column ends at a full turn, where the sine is not exactly 0, and that leaves a
        // seam to close.
        const double around = 2 * std::numbers::pi * p.x / longitudes;
        const double down = std::numbers::pi * p.y / latitudes;
        p = _DREAL3{std::sin(down) * std::cos(around), std::sin(down) * std::sin(around),
                    std::cos(down)} +
            _DREAL3{shift, shift, shift};
    }
    return sphere;
}

TEST(Splice, PointsMergeWhenEachCoordinateIsWithinEpsilon)
{
    // The limit itself still merges, and only the difference counts, not a common rounding cell.
    // Near 3e15 doubles are 0.5 apart, so 0.5 merges the two neighbours and 0.25 does not. An
    // epsilon of 0 merges equal values, including both zeros, but not 0.3 with 0.1 + 0.2. At 1e300
    // with 1e-300 the quotient would overflow, yet equal values must merge. Values that are not
    // finite never do.
    const struct {
        double a, b, epsilon;
        bool merge;
    } cases[] = {
        {0.9999, 1.0001, 0.01, true},
        {0.9999, 1.0001, 0.0001, false},
        {1234.5, 1234.9, 0.01, false},
        {1234.501, 1234.502, 0.01, true},
        {1e-5, 2e-5, 0.01, true},
        {1.2, 1.4, 1000, true},
        {-1, 1, 1000, true},
        {0, 2.2e-16, 0.001, true},
        {1e-9, -1e-9, 0.001, true},
        {5.12349999999, 5.12350000001, 0.001, true},
        {1, 1.00099, 0.001, true},
        {1, 1.0011, 0.001, false},
        {98765.4, 98765.4009, 0.001, true},
        {98765.4, 98765.4011, 0.001, false},
        {-0.0, 0.0, 0.01, true},
        {-0.0, 0.0, 0, true},
        {0.1, 0.1, 0, true},
        {0.3, 0.1 + 0.2, 0, false},
        {1e300, 1e300, 1e-300, true},
        {1e300, std::nextafter(1e300, 0.0), 1e-300, false},
        {3e15, 3e15 + 0.5, 0.25, false},
        {3e15, 3e15 + 0.5, 0.5, true},
        {NAN, NAN, 0.01, false},
        {INFINITY, INFINITY, 0.01, false},
    };
    for (const auto& [a, b, epsilon, merge] : cases) {
        const auto model =
            makeShownModel(makeMesh({{7, a, 0}, {7, b, 0}}, {{cellSegment, {0, 1}}}));
        EXPECT_EQ(splice(*model, epsilon), errNone);
        EXPECT_EQ(model->meshes[0]->CountOfVertices(), merge ? 1 : 2)
            << a << " and " << b << " with " << epsilon;
    }
}

TEST(Splice, APointJoinsTheFirstKeptPointNearIt)
{
    // The second point joins the first; the third is near the second only, which is not kept,
    // and the last is near the first and the third.
    const auto model = makeShownModel(makeMesh({{0, 0, 0}, {0.6, 0, 0}, {1.2, 0, 0}, {0.6, 0.1, 0}},
                                               {{cellSegment, {0, 1, 1, 2, 2, 3}}}));
    ASSERT_EQ(splice(*model, 1), errNone);
    EXPECT_THAT(model->meshes[0]->points, ElementsAre(_DREAL3{0, 0, 0}, _DREAL3{1.2, 0, 0}));
    // The first segment now has the same point at both ends but stays in the list, so the cells
    // keep their count and order.
    EXPECT_THAT(model->meshes[0]->cells[cellSegment], ElementsAre(0, 0, 0, 1, 1, 0));
}

TEST(Splice, ASphereClosesAlikeAtTheOriginAndFarFromIt)
{
    for (const double shift : {0.0, 98765.4, -3e6}) {
        const auto model = makeShownModel(separateSphere(16, 8, shift));
        ASSERT_EQ(splice(*model, 0.001), errNone);
        const MeshClass& sphere = *model->meshes[0];
        // Seven rings of 16 points between the poles, plus the two poles, make 114.
        EXPECT_EQ(sphere.CountOfVertices(), 16 * 7 + 2) << shift;
        model->toggleBorderEdges();
        EXPECT_THAT(sphere.boundaryEdges, IsEmpty()) << shift;
    }
}

TEST(Splice, WhatNamesPointsFollowsThemOrGoes)
{
    auto separate = separateTriangles(*makeTriangles(1, 1));
    separate->addVertexFunction({0, 1, 2, 3, 4, 5});
    separate->vertexExtras = {0, 10, 20, 30, 40, 50};
    separate->extrasPerVertex = 1;
    const auto model = makeShownModel(std::move(separate));
    MeshClass& mesh = *model->meshes[0];
    mesh.setCellSelected({cellTriangle, 1}, true);
    mesh.constructSelectedTriangles();
    model->toggleBorderEdges();
    // Point 3 is a copy of point 0 and disappears in the merge, so a pick that names it has to go.
    model->setPick({PickKind::Mesh, 0, 3, PickType::Point});

    ASSERT_EQ(splice(*model, 0.001), errNone);
    // Points 3 and 4 coincide with 0 and 2, and point 5 moves up to number 3. A merged point keeps
    // the values of the first one, so the functions and extras of old points 0, 1, 2 and 5 remain.
    EXPECT_THAT(mesh.cells[cellTriangle], ElementsAre(0, 1, 2, 0, 2, 3));
    EXPECT_THAT(mesh.vertexFunctions[0], ElementsAre(0, 1, 2, 5));
    EXPECT_THAT(mesh.vertexExtras, ElementsAre(0, 10, 20, 50));
    EXPECT_THAT(mesh.triangles, ElementsAre(Triangle{0, 1, 2}, Triangle{0, 2, 3}));
    EXPECT_THAT(mesh.selectedTriangles, ElementsAre(Triangle{0, 2, 3}));
    // Triangles and selected triangles are renumbered, while border edges are dropped, because
    // merging changes which edges are borders.
    EXPECT_THAT(mesh.boundaryEdges, IsEmpty());
    EXPECT_EQ(model->currentPick(), Pick{});

    // Nothing is left to merge in this second run, so the border edges stay: the 4 sides of the
    // square.
    model->toggleBorderEdges();
    ASSERT_EQ(splice(*model, 0.001), errNone);
    EXPECT_EQ(mesh.boundaryEdges.size(), 4U);
}

TEST(Splice, TheDefaultEpsilonClosesSeamsAndCollapsesNoEdge)
{
    for (const double shift : {0.0, 5000.0, -1e6})
        for (const double step : {1e-6, 0.37, 25.0}) {
            const auto model = makeShownModel(
                placed(separateTriangles(*makeTriangles(9, 9)), {step, step, step}, shift));
            ASSERT_EQ(splice(*model, defaultSpliceEpsilon(*model)), errNone);
            // 9 x 9 squares have 10 x 10 points. Fewer would mean that an edge collapsed, more
            // that a seam stayed open.
            EXPECT_EQ(model->meshes[0]->CountOfVertices(), 100) << step << " at " << shift;
        }
}

TEST(Splice, TheDefaultEpsilonIsAQuarterOfTheShortestEdge)
{
    const auto thinPrism = [] {
        return placed(makeMesh(makeGrid(2, 2, 2)->points, {{cellPrism, {0, 1, 2, 4, 5, 6}}}),
                      {1, 1, 0.02});
    };
    // Edges of length 1 give 0.25, but length 10 gives 1 and not 2.5, as the result has an upper
    // limit. The edge of length 0 is passed over, or the third case would give 0 instead of 2 / 4.
    const std::pair<std::unique_ptr<MeshClass>, double> cases[] = {
        {makeTriangles(1, 1), 0.25},
        {placed(makeTriangles(1, 1), {10, 10, 10}), 1},
        {makeMesh({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}}, {{cellTriangle, {0, 1, 2}}}), 0.5},
        {placed(makeHexahedra(1, 1, 1), {1, 1, 0.004}), 0.001},
        {thinPrism(), 0.005},
    };
    // The table is const and owns its meshes, so the model gets a clone.
    for (const auto& [mesh, epsilon] : cases)
        EXPECT_DOUBLE_EQ(defaultSpliceEpsilon(*makeShownModel(mesh->clone())), epsilon);
}

} // namespace
