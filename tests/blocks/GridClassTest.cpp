/*
 * Checks the lattice block from preparation to picking: the outer surface and its lines, index
 * planes, neighbour boxes, cell marks and function coordinates. Most tests start from
 * preparedGrid, whose fields make results easy to predict, since the vertex function equals x and
 * the cell function equals the cell number. They then change the flags or planes, update the draw
 * data and compare triangles, edges or marks with counts found by hand.
 */
#include "support/Blocks.h"

#include <gmock/gmock.h>

#include <set>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Its vertex function is x, and its cell function the number of the cell.
std::unique_ptr<GridClass> preparedGrid(const Int3& size)
{
    auto grid = withCellNumbers(withField(makeGrid(size.x, size.y, size.z), &_DREAL3::x));
    grid->viewFlags.faceMode = FaceMode::Function;
    EXPECT_EQ(grid->prepare(), errNone);
    return grid;
}

int edgeCount(GridClass& grid, EdgeMode mode)
{
    // The mode is just a flag; the edges follow it when the draw data is updated.
    grid.viewFlags.edgeMode = mode;
    EXPECT_EQ(grid.updateDrawData({}, false), errNone);
    return countOf(grid.edges);
}

std::set<int> pointsOf(const std::vector<Triangle>& triangles)
{
    // The set is sorted, so its first and last entries are the lowest and highest point numbers.
    std::set<int> points;
    for (const Triangle& triangle : triangles)
        points.insert(triangle.begin(), triangle.end());
    return points;
}

void expectTrianglesToKnowTheirCells(GridClass& grid)
{
    // With a default range the coordinates come out as the plain function values, here the cell
    // numbers. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(grid.updateDrawData({FunctionMode::Cell, 0, {}}, false), errNone);
    ASSERT_EQ(countOf(grid.funcCoords), grid.triangleVertexCount());
    for (int triangle = 0; triangle < countOf(grid.triangles); ++triangle) {
        const auto [i, j, k] = grid.findCellByFace(triangle);
        // The cell found for the triangle must be the one whose value the triangle carries; its
        // third corner stands for the whole triangle.
        EXPECT_EQ(grid.cornerCoordinate(3 * triangle + 2), grid.cellIndex(i, j, k));
        EXPECT_THAT(grid.triangles[triangle],
                    testing::IsSubsetOf(pointsOf(grid.cellTriangles(triangle))));
    }
}

} // namespace

TEST(Grid, ShowsItsOuterPointsFacesAndLines)
{
    // For 3 x 4 x 5 points, 60 less the 1 * 2 * 3 inner ones leaves 54. The sides have 2 * (6 + 8
    // + 12) = 52 squares, so 104 triangles, and the contour has 4 * (2 + 3 + 4) = 36 lines.
    // Surface lines are counted side by side, so contour lines come twice: 104 + 36 = 140.
    const struct {
        Int3 size;
        int points, triangles, contourLines, surfaceLines;
    } cases[] = {{{2, 2, 2}, 8, 12, 12, 24}, {{3, 4, 5}, 54, 104, 36, 140},
                 {{3, 3, 1}, 9, 8, 8, 12},   {{1, 3, 2}, 6, 4, 6, 7},
                 {{1, 1, 5}, 5, 0, 4, 0},    {{1, 1, 1}, 1, 0, 0, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.points);
        const auto grid = preparedGrid(expected.size);
        EXPECT_EQ(grid->viewPointCount(), expected.points);
        EXPECT_EQ(countOf(grid->triangles), expected.triangles);
        EXPECT_EQ(edgeCount(*grid, EdgeMode::Contour), expected.contourLines);
        EXPECT_EQ(edgeCount(*grid, EdgeMode::Surface), expected.surfaceLines);
        EXPECT_EQ(edgeCount(*grid, EdgeMode::Planes), expected.surfaceLines);
        EXPECT_EQ(edgeCount(*grid, EdgeMode::Off), 0);
    }
}

TEST(Grid, RefusesDataThatDoesNotFitItsDimensions)
{
    const std::function<void(GridClass&)> damages[] = {
        [](GridClass& grid) { grid.nk = 0; }, [](GridClass& grid) { grid.points.pop_back(); },
        [](GridClass& grid) { grid.vertexFunctions[0].pop_back(); },
        [](GridClass& grid) { grid.cellFunctions[0].pop_back(); }};
    for (const auto& damage : damages) {
        const auto grid = preparedGrid({3, 3, 3});
        damage(*grid);
        EXPECT_EQ(grid->prepare(), errUnknown);
        // The grid had triangles from its first preparation, so a refusal must also clear the old
        // ones.
        EXPECT_THAT(grid->triangles, IsEmpty());
    }
}

TEST(Grid, APointCountThatWouldWrapAroundIsOutOfMemory)
{
    GridClass grid;
    // 65536 * 65536 is 2 to the power 32, which wraps to 0 in 32 bits and would then match the
    // empty list of points.
    grid.ni = grid.nj = 65536;
    grid.nk = 1;
    EXPECT_EQ(grid.prepare(), errNoMemory);
}

TEST(Grid, PlanesComeInAFixedOrder)
{
    const auto grid = preparedGrid({2, 2, 2});
    // The triangles come for k = 1, then j = 0, then i = 1, while the view points below run the
    // other way, i, j, k, and repeat points that planes share.
    ASSERT_EQ(grid->intersectIJK({1, 0, 1}), errNone);
    EXPECT_EQ(
        grid->triangles,
        (std::vector<Triangle>{{4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4}, {1, 5, 7}, {1, 7, 3}}));
    EXPECT_EQ(grid->cornerNormal(grid->triangleVertexCount() - 1), (Float3{-1, 0, 0}));
    EXPECT_THAT(grid->normals, IsEmpty()); // Flat faces compute theirs.
    EXPECT_THAT(grid->viewPointIndices, ElementsAre(1, 5, 3, 7, 0, 4, 1, 5, 4, 6, 5, 7));
    // Two triangles make a square, so triangle 8 belongs to square 4. The first side has the
    // squares 0 to 3, which makes this the first square of the next side, in the upper layer of
    // cells.
    EXPECT_EQ(preparedGrid({3, 3, 3})->findCellByFace(8), (Int3{0, 0, 1}));

    // Plane 7 lies past the end and -1 asks for none. Neither is an error, but the triangles of
    // the previous planes must go.
    ASSERT_EQ(grid->intersectIJK({7, -1, -1}), errNone);
    EXPECT_THAT(grid->triangles, IsEmpty());
    EXPECT_THAT(grid->viewPointIndices, IsEmpty());
}

TEST(Grid, PlaneLinesAreAddedAndOutlastPreparing)
{
    const auto grid = preparedGrid({2, 2, 2});
    ASSERT_EQ(edgeCount(*grid, EdgeMode::Contour), 12);
    // Just k = 1 gives lines, the four around that plane, because -1 and 5 name no plane of this
    // grid.
    ASSERT_EQ(grid->constructIntersectEdges({-1, 5, 1}), errNone);
    grid->viewFlags.edgeMode = EdgeMode::Planes;
    ASSERT_EQ(grid->prepare(), errNone);
    ASSERT_EQ(countOf(grid->edges), 16);
    EXPECT_EQ(std::vector(grid->edges.begin() + 12, grid->edges.end()),
              (std::vector<Edge>{{4, 5}, {6, 7}, {4, 6}, {5, 7}}));
    EXPECT_EQ(edgeCount(*grid, EdgeMode::Contour), 12);
}

TEST(Grid, CellValuesAndPicksFollowTheTrianglesThatItHolds)
{
    // The last three sizes have a single layer in one direction each. The planes cover none, the
    // first, the last, and a mix of one past the end, an inner one and none.
    for (const Int3& size : {Int3{3, 4, 5}, {1, 4, 3}, {4, 1, 3}, {4, 3, 1}}) {
        const auto grid = preparedGrid(size);
        for (const Int3& planes : {kNoPlanes, {0, 0, 0}, size - Int3{1, 1, 1}, {9, 1, -1}}) {
            ASSERT_EQ(grid->intersectIJK(planes), errNone);
            expectTrianglesToKnowTheirCells(*grid);
        }
    }
}

TEST(Grid, FunctionCoordinatesAreRebuiltOnlyOnAChange)
{
    const auto grid = preparedGrid({2, 2, 1});
    const ShownFunction function{FunctionMode::Vertex, 0, ValueRange::between(-1, 3)};
    ASSERT_EQ(grid->updateDrawData(function, false), errNone);
    // x is 0 or 1 and the range -1 to 3, so the coordinates are 1 / 4 and 2 / 4.
    EXPECT_THAT(cornerCoordinates(*grid), ElementsAre(0.25, 0.5, 0.5, 0.25, 0.5, 0.25));
    EXPECT_THAT(grid->funcCoords, IsEmpty()); // Mapped from the points as they are needed.

    // The lines must outlast an update with the same function, and go once the faces no longer
    // show it.
    grid->generateLines({.levels = 9});
    ASSERT_EQ(grid->updateDrawData(function, false), errNone);
    EXPECT_TRUE(grid->hasIsolines());

    grid->viewFlags.faceMode = FaceMode::Normal;
    ASSERT_EQ(grid->updateDrawData(function, false), errNone);
    EXPECT_THAT(cornerCoordinates(*grid), IsEmpty());
    EXPECT_FALSE(grid->hasIsolines());
}

TEST(Grid, NeighbourBoxesStopAtItsSides)
{
    const auto grid = preparedGrid({6, 6, 6});
    const auto overlay = [&](errors status) {
        EXPECT_EQ(status, errNone);
        const std::set<int> points = pointsOf(grid->selectedTriangles);
        // Point numbers rise with i, then j, then k, so the lowest and highest number in the box
        // are its opposite corners.
        return std::tuple(countOf(grid->selectedTriangles), grid->points.at(*points.begin()),
                          grid->points.at(*points.rbegin()));
    };
    EXPECT_EQ(overlay(grid->constructNeighbourBox({1, 2, 3}, 1)),
              std::tuple(12, _DREAL3{1, 2, 3}, _DREAL3{2, 3, 4}));
    // A size of 3 reaches two cells to either side. Cut off at the grid, that leaves 3 x 3 x 3
    // cells, whose surface has 6 * 9 * 2 = 108 triangles.
    EXPECT_EQ(overlay(grid->constructNeighbourBox({0, 0, 4}, 3)),
              std::tuple(108, _DREAL3{0, 0, 2}, _DREAL3{3, 3, 5}));
    // Around a point, size 1 takes the 2 x 2 x 2 cells that meet there: 6 * 4 * 2 = 48 triangles.
    EXPECT_EQ(overlay(grid->constructNeighbourBoxAtVertex(grid->pointIndex(1, 2, 3), 1)),
              std::tuple(48, _DREAL3{0, 1, 2}, _DREAL3{2, 3, 4}));
    EXPECT_THAT(grid->clone()->selectedTriangles, IsEmpty());

    ASSERT_EQ(grid->constructNeighbourBox({20, 0, 0}, 2), errNone);
    EXPECT_THAT(grid->selectedTriangles, IsEmpty());
}

TEST(Grid, MarksCellsAgainstAPlane)
{
    using enum PlaneMark;
    const auto grid = preparedGrid({5, 2, 2});
    // The four cells lie side by side along x, and the side behind the normal is kept. Both middle
    // cells have points on x = 2: the one on the kept side counts as touching, the one on the
    // other side as crossed.
    EXPECT_THAT(grid->markCellsByPlane({{2, 0, 0}, {1, 0, 0}}),
                ElementsAre(Kept, Touching, Crossed, Dropped));
    EXPECT_THAT(grid->markCellsByPlane({{2.5, 0, 0}, {1, 0, 0}, false, true}),
                ElementsAre(Dropped, Dropped, Crossed, Kept));
    EXPECT_THAT(grid->markCellsByPlane({}), Each(Crossed));
    EXPECT_THAT(preparedGrid({2, 3, 3})->markCellsByPlane({{0, 0, 2.0 / 3}, {0, 0, 1}}),
                ElementsAre(Crossed, Crossed, Dropped, Dropped));
    EXPECT_THAT(preparedGrid({3, 1, 3})->markCellsByPlane({}), IsEmpty());
}

TEST(Grid, MarksCellsInARangeAsFloats)
{
    const auto grid = preparedGrid({5, 2, 2});
    // A cell needs its points inside the range: the first spans x from 0 to 1 and is left out
    // although it reaches 1.
    EXPECT_THAT(grid->markCellsByFuncRange({FunctionMode::Vertex, 0, ValueRange::between(1, 3)}),
                ElementsAre(0, 1, 1, 0));
    // As a float, 0.1 is slightly more than the double and 0.7 slightly less. Compared as doubles,
    // the cells that set the range's ends would fall outside it.
    grid->cellFunctions[0] = {0.1, NAN, 0.7, 0.3};
    ASSERT_EQ(grid->computeCellsFuncs(), errNone);
    EXPECT_THAT(grid->markCellsByFuncRange({FunctionMode::Cell, 0, grid->cellFunctionRanges[0]}),
                ElementsAre(1, 0, 1, 1));
}
