/*
 * Checks the operations that cut a model: hiding mesh cells in place, keeping whole grid cells as
 * hexahedra, and cutting smoothly through cells. The last two return a DerivedModel with a status
 * and, on success, a new model, which the tests pass through soundModel before they look inside.
 * Sources carry a linear vertex field and the cell numbers as a cell function, so a result shows
 * where its points and cells came from. A final test runs the same operations, and isosurfaces,
 * far from the origin.
 */
#include "model/Sections.h"
#include "model/Isosurfaces.h"

#include "support/DerivedModels.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr _DREAL3 kAlongX{1, 0, 0};

// Linear, so interpolation along an edge must give it exactly up to rounding. The weights differ
// so that swapped axes would show.
double slope(const _DREAL3& p)
{
    return p.x + 2 * p.y + 3 * p.z;
}

std::unique_ptr<ModelClass> gridSource(int ni, int nj, int nk)
{
    auto source = makeShownModel(withCellNumbers(withField(makeGrid(ni, nj, nk), slope)));
    source->name = "box";
    source->fileName = "box.vtk";
    return source;
}

/// The numbers that the result's hexahedra had as cells of the grid.
std::vector<double> cubesOf(DerivedModel result)
{
    // An empty result is reported by its status and has no model, so it becomes an empty list that
    // the tables of cases can state. Any other outcome has to pass soundModel.
    if (result.status == errNoPoints && !result.model)
        return {};
    return soundModel(std::move(result))->meshes[0]->cellFunctions[0][cellHexahedron];
}

TEST(Cuts, MeshesHideCellsInPlace)
{
    const auto model = makeShownModel(withField(makeHexahedra(4, 1, 1), &_DREAL3::x));
    const MeshClass& mesh = *model->meshes[0];
    // Cube i spans x from i to i + 1, and all its corners must be in the range: the last one
    // reaches 4 and is hidden. A cut by range leaves the plane state at Whole.
    EXPECT_EQ(cutMeshesByRange(*model, ValueRange::between(0, 3)), errNone);
    EXPECT_THAT((*mesh.cellVisible)[cellHexahedron], ElementsAre(1, 1, 1, 0));
    EXPECT_EQ(model->viewFlags.planeCutState, PlaneCutState::Whole);

    // Cuts add up: cube 3 stays hidden from the range. Here the side that the normal points to is
    // kept, opposite to the cube sections below, and cube 1 goes because the plane passes through
    // it.
    EXPECT_EQ(cutMeshesByPlane(*model, {{1.5, 0, 0}, kAlongX}), errNone);
    EXPECT_THAT((*mesh.cellVisible)[cellHexahedron], ElementsAre(0, 0, 1, 0));
    EXPECT_EQ(mesh.triangles.size(), 12U);
    EXPECT_EQ(model->viewFlags.planeCutState, PlaneCutState::Cut);
}

TEST(CubeSection, APlaneKeepsTheSideOppositeToItsNormal)
{
    // The cells span x 0 to 1 and 1 to 2. The first flag also keeps cells with only some corners
    // on the kept side, and the second swaps the sides. A corner on the plane counts as kept: at x
    // = 1 cell 0 is whole, and cell 1 joins under the first flag through the corners it has there.
    const std::pair<PlaneCut, std::vector<double>> cases[] = {
        {{{0.5, 0, 0}, kAlongX}, {}},
        {{{0.5, 0, 0}, kAlongX, true}, {0}},
        {{{0.5, 0, 0}, kAlongX, false, true}, {1}},
        {{{1, 0, 0}, kAlongX}, {0}},
        {{{1, 0, 0}, kAlongX, true}, {0, 1}},
    };
    const auto source = gridSource(3, 2, 2);
    for (const auto& [cut, cells] : cases)
        EXPECT_EQ(cubesOf(setCubesIntersection(*source, cut)), cells);
    // The whole grid is on the kept side, but with one layer of points it has no hexahedra to
    // give.
    EXPECT_EQ(setCubesIntersection(*gridSource(3, 3, 1), {{9, 0, 0}, kAlongX}).status, errNoPoints);
}

TEST(CubeSection, ARangeTestsTheFunctionThatIsShown)
{
    const auto source = gridSource(5, 2, 2);
    // Cell i has vertex values from i to i + 6, so 1 to 8 admits cells 1 and 2. By cell function
    // the values are 0 to 3, and cell 3 passes too.
    EXPECT_THAT(cubesOf(setCubesIntersection(*source, ValueRange::between(1, 8))),
                ElementsAre(1, 2));
    source->functionMode = FunctionMode::Cell;
    EXPECT_THAT(cubesOf(setCubesIntersection(*source, ValueRange::between(1, 8))),
                ElementsAre(1, 2, 3));
}

TEST(CubeSection, CellsSharePointsAndTheResultFollowsItsSource)
{
    const auto source = gridSource(5, 2, 2);
    source->setFaceMode(FaceMode::Function);
    source->setOpacity(true, 0.5);
    // Set only to show that the result does not take over the slice, unlike the opacity.
    source->setSlice({1, -1, -1}, 0);

    const auto model = soundModel(setCubesIntersection(*source, {{2, 0, 0.125}, kAlongX}));
    const MeshClass& mesh = *model->meshes[0];
    // The second cube reuses points 3, 2, 7 and 6 of the first, so 12 points serve both. Their
    // shared face is not drawn, which leaves 10 quads, or 60 corners.
    EXPECT_THAT(mesh.cells[cellHexahedron],
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 3, 2, 8, 9, 7, 6, 10, 11));
    EXPECT_EQ(mesh.points[1], (_DREAL3{0, 0, 1}));
    for (int point = 0; point < mesh.CountOfVertices(); ++point)
        EXPECT_EQ(mesh.vertexFunctions[0][point], slope(mesh.points[point]));
    EXPECT_EQ(cornerCoordinates(mesh).size(), 60U);
    EXPECT_EQ(mesh.frontFaceColor.alpha, 0.5);
    EXPECT_THAT(model->materials, ElementsAre(0));
    EXPECT_EQ(model->name, "Intersect box");
    // Two decimals are written, and the tie in 0.125 goes up to 0.13.
    EXPECT_EQ(model->fileName, "Intersect p:(2.00,0.00,0.13) n:(1.00,0.00,0.00) box.vtk");
    // The pointers are compared: the result moves together with its source instead of having a
    // copy of the transform.
    EXPECT_EQ(model->transform, source->transform);
    EXPECT_EQ(model->center, source->center);
    EXPECT_EQ(model->sliceIJK(), kNoPlanes);
}

TEST(SmoothSection, HasTheAreaOfTheCutAndInterpolatesTheFunctions)
{
    // The grid is a cube of side 2. The diagonal plane cuts a 2 by 2√2 rectangle, and the plane
    // across the main diagonal a regular hexagon of side √2. The tilted one covers the full 2 x 2
    // in projection, so its area is 4 times √(1 + 0.01 + 0.04). The plane at x = 1 lies on a layer
    // of points and must not be counted from both sides. Normals need not have unit length.
    const struct {
        _DREAL3 point, normal;
        double area;
    } cases[] = {
        {{0.3, 0, 0}, kAlongX, 4},
        {{1, 0, 0}, kAlongX, 4},
        {{1, 1, 1}, {1, 1, 0}, 4 * std::sqrt(2)},
        {{1, 1, 1}, {-2, -2, -2}, 3 * std::sqrt(3)},
        {{1, 1, 0.9}, {0.1, 0.2, 1}, 4 * std::sqrt(1.05)},
    };
    const auto source = gridSource(3, 3, 3);
    for (const auto& [point, normal, area] : cases) {
        const auto model = soundModel(setSmoothIntersection(*source, point, normal, true));
        const MeshClass& mesh = *model->meshes[0];
        EXPECT_NEAR(areaOf(mesh), area, 1e-3);
        for (int index = 0; index < mesh.CountOfVertices(); ++index) {
            ASSERT_NEAR(dot(mesh.points[index] - point, normal), 0, 1e-5);
            ASSERT_NEAR(mesh.vertexFunctions[0][index], slope(mesh.points[index]), 1e-5);
        }
    }
}

TEST(SmoothSection, PolygonsCarryTheValuesOfTheirCell)
{
    const auto model =
        soundModel(setSmoothIntersection(*gridSource(4, 2, 2), {2.3, 0, 0}, kAlongX, true));
    // The plane at 2.3 passes through cell 2 only, so each polygon has the value 2.
    EXPECT_EQ(model->cellFunctionRanges[0], ValueRange::between(2, 2));
    EXPECT_EQ(model->name, "Sm. intersect box");
    EXPECT_EQ(model->fileName, "");
}

TEST(SmoothSection, APlaneWithinRoundingOfALayerStillCuts)
{
    auto grid = makeGrid(10, 2, 2);
    for (_DREAL3& point : grid->points)
        point.x *= 0.1;
    // 7 * 0.1 is slightly above 0.7 in double precision, so the plane misses the layer by one
    // rounding step. The section must neither vanish nor appear twice; its area is 1 x 1.
    ASSERT_GT(grid->points[7].x, 0.7);
    const auto source = makeShownModel(std::move(grid));
    const auto model = soundModel(setSmoothIntersection(*source, {0.7, 0, 0}, kAlongX, true));
    EXPECT_NEAR(areaOf(*model->meshes[0]), 1, 1e-3);
}

TEST(SmoothSection, TheKeptPartCanComeWithItsOuterFaces)
{
    const struct {
        double x;
        bool onlyPlane;
        int triangles, quads;
    } cases[] = {{0.5, true, 8, 0}, {0.5, false, 16, 8}, {0, true, 0, 1}, {2, false, 0, 6}};
    // A plane on a face of the cube gives that face as one quad. A plane beyond the cube gives all
    // 6 faces when the outer faces are asked for, although it cuts nothing.
    const auto cube = gridSource(2, 2, 2);
    for (const auto& [x, onlyPlane, triangles, quads] : cases) {
        const auto model = soundModel(setSmoothIntersection(*cube, {x, 0, 0}, kAlongX, onlyPlane));
        EXPECT_EQ(model->meshes[0]->cellCount(cellTriangle), triangles) << x;
        EXPECT_EQ(model->meshes[0]->cellCount(cellQuad), quads) << x;
        EXPECT_EQ(model->bboxMax.x, std::min(x, 1.0));
    }
    const auto whole =
        soundModel(setSmoothIntersection(*gridSource(4, 4, 4), {9, 0, 0}, kAlongX, false));
    // A cube of side 3 has 6 x 9 = 54 of surface.
    EXPECT_NEAR(areaOf(*whole->meshes[0]), 54, 1e-3);
    for (const auto& [a, b, c] : whole->meshes[0]->triangles) {
        const auto& p = whole->meshes[0]->points;
        // The corners must run so that the normal points away from the middle of the cube; a
        // reversed triangle gives a negative product.
        ASSERT_GT(dot(vecCross(p[b] - p[a], p[c] - p[a]), p[a] - _DREAL3{1.5, 1.5, 1.5}), 0);
    }
}

TEST(SmoothSection, PolygonsShareThePointsWhereTheyMeet)
{
    const auto source = gridSource(4, 4, 4);
    const _DREAL3 centre{1.4, 1.5, 1.6};
    const _DREAL3 normal{0.3, 0.5, 0.8};
    const auto section = soundModel(setSmoothIntersection(*source, centre, normal, true));
    // Border edges are those where no second polygon joins. If neighbours had points of their own,
    // such edges would appear inside the grid, so here they may lie only on its outer faces, where
    // a coordinate is 0 or 3.
    section->toggleBorderEdges();
    const MeshClass& mesh = *section->meshes[0];
    ASSERT_FALSE(mesh.boundaryEdges.empty());
    for (const auto& [a, b] : mesh.boundaryEdges)
        for (const _DREAL3& p : {mesh.points[a], mesh.points[b]})
            ASSERT_TRUE(std::min({p.x, p.y, p.z}) < 1e-6 || std::max({p.x, p.y, p.z}) > 3 - 1e-6)
                << p.x << ", " << p.y << ", " << p.z;
    ASSERT_EQ(mesh.vertexFunctions[0].size(), mesh.points.size());
    for (int index = 0; index < mesh.CountOfVertices(); ++index)
        ASSERT_NEAR(mesh.vertexFunctions[0][index], slope(mesh.points[index]), 1e-5);
}

TEST(SmoothSection, APlaneThatMissesGivesNoModel)
{
    const auto cube = gridSource(2, 2, 2);
    // The cube ends at x = 1. A plane outside gives nothing if only the plane is wanted, or if the
    // whole cube is on the side that is dropped. A normal of length zero and a point that is not a
    // number end the same way.
    EXPECT_EQ(setSmoothIntersection(*cube, {2, 0, 0}, kAlongX, true).status, errNoPoints);
    EXPECT_EQ(setSmoothIntersection(*cube, {-1, 0, 0}, kAlongX, false).status, errNoPoints);
    EXPECT_EQ(setSmoothIntersection(*cube, {}, {}, true).status, errNoPoints);
    EXPECT_EQ(setSmoothIntersection(*cube, {NAN, 0, 0}, kAlongX, true).status, errNoPoints);
}

/// A lattice of 9 x 9 x 9 points 0.01 apart from `corner`, with the distance from its middle.
std::unique_ptr<ModelClass> smallGridAt(const _DREAL3& corner)
{
    auto grid = makeGrid(9, 9, 9);
    for (_DREAL3& point : grid->points)
        point = corner + point * 0.01;
    // Point 4 of 9 on each axis, so the middle is itself a lattice point and the field is 0 there.
    const _DREAL3 middle = corner + _DREAL3{0.04, 0.04, 0.04};
    return makeShownModel(
        withField(std::move(grid), [middle](const _DREAL3& p) { return length(p - middle); }));
}

TEST(Sections, ThoseOfAGridFarFromTheOriginAreThoseAtTheOriginMoved)
{
    // Far out, single precision has steps of up to 0.125, larger than the cells.
    constexpr _DREAL3 kFar{1e6, 2e6, -5e5};
    using Derive = DerivedModel (*)(const ModelClass& source, const _DREAL3& corner);
    const std::pair<const char*, Derive> operations[] = {
        {"isosurface", [](const ModelClass& source,
                          const _DREAL3&) { return createIsosurfaces(source, {0.025F}); }},
        {"smooth section",
         [](const ModelClass& source, const _DREAL3& corner) {
             return setSmoothIntersection(source, corner + _DREAL3{0.033, 0.04, 0.04}, {1, 2, 3},
                                          false);
         }},
        {"cubes", [](const ModelClass& source, const _DREAL3& corner) {
             return setCubesIntersection(source, {corner + _DREAL3{0.033, 0.04, 0.04}, {1, 2, 3}});
         }}};
    for (const auto& [name, derive] : operations) {
        SCOPED_TRACE(name);
        // The source is gone at the end of this statement, so the result must not refer to its
        // points.
        const auto near = soundModel(derive(*smallGridAt({}), {}));
        const auto far = soundModel(derive(*smallGridAt(kFar), kFar));
        const std::vector<_DREAL3>& nearPoints = near->meshes[0]->points;
        const std::vector<_DREAL3>& farPoints = far->meshes[0]->points;
        // The loop below compares points by index, so both results must have as many, in the same
        // order.
        ASSERT_EQ(farPoints.size(), nearPoints.size());
        ASSERT_FALSE(nearPoints.empty());
        double worst = 0;
        for (std::size_t point = 0; point < nearPoints.size(); ++point)
            worst = std::max(worst, length(farPoints[point] - kFar - nearPoints[point]));
        // Doubles near 2e6 are about 2.3e-10 apart, so the limit allows some rounding in the sums
        // but no passage through single precision.
        EXPECT_LT(worst, 1e-8);
    }
}

} // namespace
