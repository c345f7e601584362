/*
 * Builds isosurfaces of simple fields on small grids and checks them by area, position, border
 * edges and exact equality. Most grids have unit spacing from the origin, so the expected areas
 * follow from plane geometry. The later tests compare two ways to the same surface: many values at
 * once against one at a time, and a grid split into runs against a single walk. Those comparisons
 * are exact, so the order of points and cells counts as well.
 */
#include "model/Isosurfaces.h"

#include "support/DerivedModels.h"

#include <gmock/gmock.h>

#include <numbers>
#include <set>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Area of the surface for one value. The first argument counts points, so {3, 3, 3} is a block of
// 2 x 2 x 2 cells with sides of length 2.
double isoArea(const Int3& points, const Field& field, float value)
{
    const auto source = makeShownModel(withField(makeGrid(points.x, points.y, points.z), field));
    return areaOf(*soundModel(createIsosurfaces(*source, {value}))->meshes[0]);
}

TEST(Isosurfaces, ADistanceFieldGivesItsSphere)
{
    // The grid runs from 0 to 16, so a sphere of radius 6 about (8, 8, 8) lies wholly inside.
    // Points are placed by linear interpolation along a curved field, hence the tolerances.
    constexpr double kRadius = 6;
    const Field distance = [](const _DREAL3& p) { return length(p - _DREAL3{8, 8, 8}); };
    const auto source = makeShownModel(withField(makeGrid(17, 17, 17), distance));

    const auto model = soundModel(createIsosurfaces(*source, {kRadius}));
    const MeshClass& sphere = *model->meshes[0];
    for (const _DREAL3& point : sphere.points)
        ASSERT_NEAR(distance(point), kRadius, 0.06);
    EXPECT_NEAR(areaOf(sphere) / (4 * std::numbers::pi * kRadius * kRadius), 1, 0.02);
    // The winding turns each triangle towards positive z, on the lower half of the sphere too,
    // rather than outwards.
    for (const auto& [a, b, c] : sphere.triangles)
        ASSERT_GT(
            vecCross(sphere.points[b] - sphere.points[a], sphere.points[c] - sphere.points[a]).z,
            -1e-3);
}

int distinctPoints(const MeshClass& mesh)
{
    // The set compares x, then y, then z exactly, so points that differ only by rounding count as
    // two.
    return countOf(
        std::set(mesh.points.begin(), mesh.points.end(), [](const auto& a, const auto& b) {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        }));
}

/// Only where the surface leaves the grid.
void expectEdgesOnlyAtTheBox(ModelClass& model, const _DREAL3& low, const _DREAL3& high)
{
    // Fills boundaryEdges, which the loop below reads.
    model.toggleBorderEdges();
    const MeshClass& mesh = *model.meshes[0];
    // A point stored twice would leave a seam between polygons that meet there, and the seam would
    // pass for a border.
    EXPECT_EQ(distinctPoints(mesh), mesh.CountOfVertices());
    for (const auto& [a, b] : mesh.boundaryEdges)
        for (const _DREAL3& p : {mesh.points[a], mesh.points[b]})
            ASSERT_TRUE(p.x == low.x || p.y == low.y || p.z == low.z || p.x == high.x ||
                        p.y == high.y || p.z == high.z)
                << p.x << ", " << p.y << ", " << p.z;
}

TEST(Isosurfaces, PolygonsShareThePointsWhereTheyMeet)
{
    const Field distance = [](const _DREAL3& p) { return length(p - _DREAL3{4, 4, 4}); };
    const auto closed = soundModel(
        createIsosurfaces(*makeShownModel(withField(makeGrid(9, 9, 9), distance)), {2.5F}));
    // The sphere lies inside the grid, which runs from 0 to 8. The box given here is one step
    // larger, so an edge anywhere on the sphere would fail.
    expectEdgesOnlyAtTheBox(*closed, {-1, -1, -1}, {9, 9, 9});
    EXPECT_THAT(closed->meshes[0]->boundaryEdges, IsEmpty());

    const Field tilted = [](const _DREAL3& p) { return p.x + 0.3 * p.y + 0.7 * p.z; };
    const auto open = soundModel(
        createIsosurfaces(*makeShownModel(withField(makeGrid(5, 4, 3), tilted)), {2.2F}));
    // The grid of 5 x 4 x 3 points ends at (4, 3, 2), and the tilted plane does leave it.
    expectEdgesOnlyAtTheBox(*open, {0, 0, 0}, {4, 3, 2});
    EXPECT_FALSE(open->meshes[0]->boundaryEdges.empty());
}

TEST(Isosurfaces, ASurfaceThroughGridPointsIsWhole)
{
    const Field diagonal = [](const _DREAL3& p) { return p.x + p.y; };
    // Here the value falls exactly on grid points, where a cell edge could count as crossed twice
    // or not at all. The plane x + y = 1 cuts the unit cube in a rectangle of sqrt(2) by 1, and x
    // + y = 3 gives 3 * sqrt(2) by 2.
    EXPECT_NEAR(isoArea({2, 2, 2}, diagonal, 1), std::sqrt(2), 1e-5);
    EXPECT_NEAR(isoArea({4, 4, 3}, diagonal, 3), 6 * std::sqrt(2), 1e-4);
    // The corners are (2, 0, 0), (0, 2, 0) and (0, 0, 2), a triangle with sides of 2 * sqrt(2) and
    // an area of 2 * sqrt(3).
    EXPECT_NEAR(isoArea(
                    {3, 3, 3}, [](const _DREAL3& p) { return p.x + p.y + p.z; }, 2),
                2 * std::sqrt(3), 1e-4);
    // The value is that of the top layer, which has cells on one side only.
    EXPECT_NEAR(isoArea({3, 3, 2}, &_DREAL3::z, 1), 4, 1e-5);
    // Here the layer is on the value only in single precision.
    EXPECT_NEAR(isoArea(
                    {3, 3, 3}, [](const _DREAL3& p) { return 0.1 * p.z; }, 0.1F),
                4, 1e-3);
}

TEST(Isosurfaces, AFaceOnTheValueBetweenTwoCellsComesOnce)
{
    // The middle layer of two cells lies on the value: rising through it, at a trough, at a peak.
    const std::pair<Field, float> cases[] = {
        {&_DREAL3::z, 1},
        {[](const _DREAL3& p) { return std::abs(p.z - 1); }, 0},
        {[](const _DREAL3& p) { return -std::abs(p.z - 1); }, 0},
    };
    for (const auto& [field, value] : cases)
        EXPECT_NEAR(isoArea({3, 3, 3}, field, value), 4, 1e-6) << field({0, 0, 0});
}

TEST(Isosurfaces, CellsWithoutFiniteValuesAreLeftOut)
{
    // The broken point is a corner of one of the four cells, so 3 of the area of 4 is left. An
    // infinite value drops its cell just as NAN does.
    for (const double broken : {NAN, INFINITY}) {
        const Field field = [&](const _DREAL3& p) { return p == _DREAL3{0, 0, 1} ? broken : p.z; };
        EXPECT_NEAR(isoArea({3, 3, 2}, field, 0.25), 3, 1e-4);
    }
}

TEST(Isosurfaces, EachValueThatIsReachedGivesANamedZone)
{
    // Both grids reach 0.5, with sections of 1 x 1 and 2 x 1, and their pieces share one zone with
    // an area of 3.
    const auto source = makeShownModel(withField(makeGrid(5, 2, 2), &_DREAL3::x),
                                       withField(makeGrid(2, 3, 2), &_DREAL3::x));
    source->setFaceMode(FaceMode::Function);
    source->setShowIsolines(true);
    source->setVisible(false);
    source->name = "box";
    source->fileName = "box.vtk";

    const auto model = soundModel(createIsosurfaces(*source, {4, NAN, -1, 0.5, 0}));
    // NAN and -1 give no surface. The zones of 0, 0.5 and 4 are numbered from 1, as number 0 goes
    // to a value without a surface. Meshes come in rising order of value, whatever the order asked
    // for, with colours from blue to red.
    ASSERT_EQ(model->meshes.size(), 3U);
    EXPECT_THAT(model->shownZones, ElementsAre(1, 2, 3));
    EXPECT_EQ(model->meshes[1]->name, "Iso(v0=0.5)");
    EXPECT_NEAR(areaOf(*model->meshes[1]), 3, 1e-5);
    EXPECT_EQ(model->meshes[0]->blockColor.rgb, (Rgb{0, 0, 1}));
    EXPECT_EQ(model->meshes[2]->blockColor.rgb, (Rgb{1, 0, 0}));
    EXPECT_EQ(model->name, "Isosurface box");
    EXPECT_EQ(model->fileName, "Isosurface box.vtk");
    // The very same transform object, so the surfaces move with the model they came from.
    EXPECT_EQ(model->transform, source->transform);
    EXPECT_EQ(model->faceMode(), FaceMode::Normal);
    EXPECT_TRUE(model->isIsosurface && model->isVisible());
    EXPECT_FALSE(model->hasFunctions() || model->showIsolines());

    // A value out of range and a model without functions both end in a status.
    EXPECT_EQ(createIsosurfaces(*source, {9}).status, errNoPoints);
    EXPECT_EQ(createIsosurfaces(*model, {1}).status, errNoPoints);
    EXPECT_THAT(uniformIsoValues(*model, 3), IsEmpty());
}

TEST(Isosurfaces, TheFirstVertexFunctionServesWhileACellFunctionIsShown)
{
    auto grid = withField(withField(makeGrid(5, 9, 2), &_DREAL3::x), &_DREAL3::y);
    const auto source = makeShownModel(withCellNumbers(withCellNumbers(std::move(grid))));
    source->setCurrentFunction(1);
    // The values split the range evenly and leave out its ends: y runs from 0 to 8, so three
    // values are 2, 4 and 6.
    EXPECT_THAT(uniformIsoValues(*source, 3), ElementsAre(2, 4, 6));
    EXPECT_EQ(soundModel(createIsosurfaces(*source, {1.5}))->bboxMin, (_DREAL3{0, 1.5, 0}));

    // Index 1 now means the second cell function. The isosurface takes vertex function 0 instead,
    // which is x from 0 to 4.
    source->functionMode = FunctionMode::Cell;
    EXPECT_THAT(uniformIsoValues(*source, 3), ElementsAre(1, 2, 3));
    EXPECT_EQ(soundModel(createIsosurfaces(*source, {1.5}))->bboxMin, (_DREAL3{1.5, 0, 0}));
}

TEST(Isosurfaces, CellsWhoseCornersAllLieOnTheValueGiveNoSurface)
{
    const auto constant =
        makeShownModel(withField(makeGrid(4, 4, 4), [](const _DREAL3&) { return 0; }));
    EXPECT_THAT(uniformIsoValues(*constant, 3), IsEmpty());
    // The field is 0 up to x = 2 and rises after it, so only the 1 x 1 face at x = 2 remains.
    EXPECT_EQ(createIsosurfaces(*constant, {0}).status, errNoPoints);
    // A plateau on the value gives only its side that faces the rise.
    EXPECT_NEAR(isoArea(
                    {5, 2, 2}, [](const _DREAL3& p) { return std::max(0.0, p.x - 2); }, 0),
                1, 1e-6);
}

TEST(Isosurfaces, AnIndexThatNamesNoFunctionLeavesTheCurrentOne)
{
    const auto source = makeShownModel(withField(makeGrid(3, 3, 3), &_DREAL3::z));
    // Just past the end, negative and far too large: each is ignored, so function 0 with its range
    // from 0 to 2 stays in use.
    for (const int index : {1, -1, 1 << 30}) {
        source->setCurrentFunction(index);
        EXPECT_EQ(source->currentFunction(), 0);
        EXPECT_THAT(uniformIsoValues(*source, 3), ElementsAre(0.5, 1, 1.5));
        EXPECT_NEAR(areaOf(*soundModel(createIsosurfaces(*source, {0.5}))->meshes[0]), 4, 1e-5);
    }
}

TEST(Isosurfaces, ManyValuesGiveEachTheSurfaceThatItGivesAlone)
{
    const Field waves = [](const _DREAL3& p) { return std::sin(p.x) + std::cos(0.7 * p.y) + p.z; };
    const auto source = makeShownModel(withField(makeGrid(12, 10, 8), waves));
    // More values than threads, so that each thread builds several.
    std::vector<float> values;
    // The count is 3 even if the number of threads is unknown and given as 0. Beyond 40 the values
    // repeat, and each repeat still gets a mesh of its own.
    for (int value = 0; value < 4 * static_cast<int>(std::thread::hardware_concurrency()) + 3;
         ++value)
        values.push_back(-1.5F + 0.25F * static_cast<float>(value % 40));
    const auto together = soundModel(createIsosurfaces(*source, values));
    // The meshes come in rising order, so the values are sorted before they are matched by
    // position.
    std::ranges::sort(values);
    ASSERT_EQ(together->meshes.size(), values.size());
    for (std::size_t zone = 0; zone < values.size(); ++zone) {
        const MeshClass& mesh = *together->meshes[zone];
        const auto alone = soundModel(createIsosurfaces(*source, {values[zone]}));
        const MeshClass& single = *alone->meshes[0];
        EXPECT_EQ(mesh.zoneNumber, static_cast<int>(zone));
        ASSERT_EQ(mesh.points, single.points) << zone;
        ASSERT_EQ(mesh.cells, single.cells) << zone;
        ASSERT_EQ(mesh.triangles, single.triangles) << zone;
        ASSERT_EQ(mesh.normals, single.normals) << zone;
    }
}

TEST(Isosurfaces, RunsOfSlabsJoinIntoTheSurfaceOfOneWalk)
{
    // Across the faces where runs meet lie crossed edges, grid points and whole cell faces.
    const std::pair<Field, float> cases[] = {
        {[](const _DREAL3& p) {
             return length(p - _DREAL3{6.2, 3.1, 2.7});
         },
         4.5F},
        {&_DREAL3::x, 6},
        {[](const _DREAL3& p) { return p.x + p.y; }, 7},
        {[](const _DREAL3& p) { return std::abs(p.x - 4); }, 0},
    };
    for (const auto& [field, value] : cases) {
        const auto grid = withField(makeGrid(13, 5, 4), field);
        MeshClass walked;
        // The second pass appends to a mesh that already has points, so its cells must count on
        // from there.
        for (int twice = 0; twice < 2; ++twice)
            appendGridIsosurface(*grid, 0, value, 1, walked);
        ASSERT_FALSE(walked.points.empty()) << value;
        // The 13 points along x make 12 layers of cells, so 13 and 40 ask for more runs than there
        // are layers.
        for (const int runs : {2, 3, 5, 7, 12, 13, 40}) {
            MeshClass joined;
            for (int twice = 0; twice < 2; ++twice)
                appendGridIsosurface(*grid, 0, value, runs, joined);
            ASSERT_EQ(joined.points, walked.points) << value << " in " << runs;
            ASSERT_EQ(joined.cells, walked.cells) << value << " in " << runs;
        }
    }
}

} // namespace
