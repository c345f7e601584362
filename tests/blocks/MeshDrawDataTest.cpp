/*
 * Checks the arrays a mesh block hands over for drawing: triangles, edges, normals, function
 * coordinates and colours. The view faces decide the triangles, and updateDrawData derives the
 * rest from them, the view flags and the shown function. Normals and coordinates may be kept in
 * arrays or worked out on request, so the tests often read them through the corner accessors and
 * check separately whether the array is empty. The closing test pins down which changes cause a
 * rebuild.
 */
#include "MeshFixtures.h"
#include "blocks/SmoothNormals.h"

#include <numeric>
#include <utility>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::unique_ptr<MeshClass> makeTwoQuads()
{
    // Point 2 belongs to no cell, and the right-hand quad is listed first, so cell order and point
    // order differ.
    return makeMesh({{0, 0, 0}, {1, 0, 0}, {9, 9, 9}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}},
                    {{cellQuad, {1, 3, 6, 5, 0, 1, 5, 4}}});
}

} // namespace

TEST(MeshDrawData, HoldsFansDistinctEdgesAndUsedPoints)
{
    const auto mesh = makeTwoQuads();
    show(*mesh);
    // Each quad is split into a fan from its first corner: 1, 3, 6, 5 gives 1, 3, 6 and 1, 6, 5.
    EXPECT_EQ(mesh->triangles, (std::vector<Triangle>{{1, 3, 6}, {1, 6, 5}, {0, 1, 5}, {0, 5, 4}}));
    EXPECT_THAT(mesh->viewPointIndices, ElementsAre(0, 1, 3, 4, 5, 6));
    EXPECT_THAT(mesh->edges, IsEmpty());

    mesh->viewFlags.edgeMode = EdgeMode::Surface;
    mesh->updateDrawData({}, true);
    // Two quads have eight sides and share the one from 1 to 5, which leaves seven. The diagonals
    // of the fans are no edges.
    EXPECT_EQ(mesh->edges,
              (std::vector<Edge>{{0, 1}, {0, 4}, {1, 3}, {1, 5}, {3, 6}, {4, 5}, {5, 6}}));
}

TEST(MeshDrawData, SmoothNormalsAreWeightedByAngleAtAnyScale)
{
    for (const double scale : {1.0, 1e-12}) {
        const auto cube = makeHexahedra(1, 1, 1);
        // The unscaled corners are kept, so that the expected directions don't depend on the
        // scale.
        const std::vector<_DREAL3> corners = cube->points;
        for (_DREAL3& point : cube->points)
            point = point * scale;
        show(*cube);
        ASSERT_EQ(cube->normals.size(), 8U);
        for (int corner = 0; corner < 36; ++corner) {
            // At a cube corner a face adds 90 degrees, whether as one triangle or as two of 45, so
            // the normal points along the diagonal. This vector has length sqrt(3 / 4), hence the
            // factor sqrt(4 / 3) below.
            const _DREAL3 outward =
                corners[cube->triangles[corner / 3][corner % 3]] - _DREAL3{0.5, 0.5, 0.5};
            EXPECT_LT(length(toDouble(cube->cornerNormal(corner)) - outward * std::sqrt(4 / 3.0)),
                      1e-6);
        }
    }
}

TEST(MeshDrawData, SmoothNormalsWeighAcuteAndObtuseAnglesByTheirSize)
{
    // Two triangles meet at the origin, one across z with the angle `flat` there, one across x
    // with the angle `upright`.
    const std::vector<std::array<double, 2>> angles{{0.01, 3.1},         {0.3, 1.0}, {1.0, 2.0},
                                                    {1.5707963, 0.5236}, {2.2, 2.9}, {3.1, 0.002}};
    for (const auto& [flat, upright] : angles) {
        const auto mesh = makeMesh({{0, 0, 0},
                                    {1, 0, 0},
                                    {2 * std::cos(flat), 2 * std::sin(flat), 0},
                                    {0, 1, 0},
                                    {0, 0.5 * std::cos(upright), 0.5 * std::sin(upright)}},
                                   {{cellTriangle, {0, 1, 2, 0, 3, 4}}});
        show(*mesh);
        // The first triangle faces +z and the second +x, each weighted by its angle at the origin.
        // For 0.3 and 1.0 that is (1, 0, 0.3) / 1.044, about (0.958, 0, 0.287). The side lengths
        // differ, so weighting by area would give something else.
        const _DREAL3 expected = _DREAL3{upright, 0, flat} * (1 / std::hypot(flat, upright));
        // Within what single precision gives the normal of a thin triangle.
        EXPECT_LT(length(toDouble(mesh->normals[0]) - expected), 1e-5) << flat << " " << upright;
    }
}

TEST(MeshDrawData, TrianglesWithoutAreaLeaveTheNormalsOfTheirNeighboursAlone)
{
    // After the plain triangle come one that repeats a point, one whose points lie on a line
    // through the origin, and one with a NaN. Each touches points of the first and must not
    // disturb their normals.
    const auto mesh = makeMesh(
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-0.1, -0.7, -0.3}, {0.3, 2.1, 0.9}, {kNotANumber, 0, 0}},
        {{cellTriangle, {0, 1, 2, 0, 0, 1, 3, 0, 4, 1, 2, 5}}});
    show(*mesh);
    EXPECT_THAT(std::span(mesh->normals).first(3), Each(Float3{0, 0, 1}));
    EXPECT_TRUE(std::ranges::all_of(mesh->normals, isFinite<float>));
}

TEST(MeshDrawData, PointsOfOneTriangleTakeItsNormal)
{
    // Each triangle has points of its own, as in a file that stores every triangle apart, except
    // the last two, which share their first point.
    const std::vector<_DREAL3> points{
        {0, 0, 0},     {1, 0, 0},         {0, 1, 0},         // plain
        {0, 0, 0},     {1, 0, 1e-4},      {2, 1e-4, 0},      // thin and slanted
        {1e6, 1e6, 0}, {1e6 + 1, 1e6, 3}, {1e6, 1e6 + 2, 5}, // far out
        {0, 0, 0},     {1e-12, 0, 0},     {0, 0, 2e-12},     // tiny
        {0, 0, 0},     {1, 1, 1},         {2, 2, 2},         // on a line
        {0, 0, 0},     {1, 0, 0},         {kNotANumber, 0, 0},
        {5, 5, 5},     {6, 5, 5},         {5, 6, 5}, // with the next one at (5, 5, 5)
        {5, 5, 6},     {5, 4, 5}};
    std::vector<int> corners(points.size() - 2);
    std::iota(corners.begin(), corners.end(), 0);
    // The numbering stops before the last two points, so the final triangle takes 18 from the one
    // before it and adds 21 and 22.
    corners.insert(corners.end(), {18, 21, 22});
    const auto mesh = makeMesh(points, {{cellTriangle, corners}});
    show(*mesh);
    ASSERT_EQ(mesh->normals.size(), points.size());

    const std::vector<std::array<int, 3>> lone{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}};
    for (const auto& [a, b, c] : lone) {
        // Worked out in double precision from the original points, so that the far triangle is
        // held to the same tolerance as the others.
        const _DREAL3 cross = vecCross(points[b] - points[a], points[c] - points[a]);
        const _DREAL3 expected = cross * (1 / length(cross));
        EXPECT_LT(length(toDouble(mesh->normals[a]) - expected), 1e-7) << a;
        EXPECT_EQ(mesh->normals[b], mesh->normals[a]) << a;
        EXPECT_EQ(mesh->normals[c], mesh->normals[a]) << a;
    }
    // The triangle on a line and the one with a NaN have no direction, so their six points get
    // zero normals.
    EXPECT_THAT(std::span(mesh->normals).subspan(12, 6), Each(Float3{}));
    // Beside the shared point, each takes the normal of its own triangle.
    EXPECT_EQ(mesh->normals[19], (Float3{0, 0, 1}));
    EXPECT_EQ(mesh->normals[20], (Float3{0, 0, 1}));
    EXPECT_EQ(mesh->normals[21], (Float3{1, 0, 0}));
    EXPECT_EQ(mesh->normals[22], (Float3{1, 0, 0}));
    // Both triangles have a right angle at the shared point, so (0, 0, 1) and (1, 0, 0) count
    // equally.
    EXPECT_LT(length(toDouble(mesh->normals[18]) - _DREAL3{1, 0, 1} * std::sqrt(0.5)), 1e-7);

    // As flat faces have them, so that such a surface looks the same either way. The normal of a
    // tiny flat face stays short.
    const std::vector<Float3> smooth = mesh->normals;
    ASSERT_EQ(mesh->updateDrawData({}, false), errNone);
    // Stops before the fourth triangle, the tiny one, where the two ways differ.
    for (int triangle = 0; triangle < 3; ++triangle)
        EXPECT_EQ(mesh->cornerNormal(3 * triangle), smooth[3 * triangle]) << triangle;
}

TEST(MeshDrawData, SeparateTrianglesGiveTheirNormalsWithoutKeepingThem)
{
    // Triangle t takes the points 3t to 3t + 2, as a file of separate triangles has them: plain,
    // far out, without area, and with a point that is not a number. One point follows unused.
    const std::vector<_DREAL3> points{
        {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1e6, 1e6, 0}, {1e6 + 1, 1e6, 3}, {1e6, 1e6 + 2, 5},
        {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0},     {1, 0, 0},         {kNotANumber, 0, 0}};
    std::vector<int> corners(points.size());
    std::iota(corners.begin(), corners.end(), 0);
    const auto mesh = makeMesh(points, {{cellTriangle, corners}});
    mesh->points.push_back({7, 7, 7});
    show(*mesh);
    // The unused point 12 must not be among the view points.
    EXPECT_EQ(mesh->viewPointIndices, corners);
    EXPECT_THAT(mesh->normals, IsEmpty());
    // Corner c uses point c in this mesh, so normals per point can be compared by corner number.
    const std::vector<Float3> expected = smoothNormals(mesh->points, mesh->triangles);
    for (int corner = 0; corner < mesh->triangleVertexCount(); ++corner)
        EXPECT_EQ(mesh->cornerNormal(corner), expected[corner]) << corner;
}

TEST(MeshDrawData, FunctionCoordinatesFollowTheShownFunction)
{
    const auto mesh = makeTwoQuads();
    addVertexField(*mesh, [](const _DREAL3& point) { return point.x; });
    mesh->cellFunctions.emplace_back()[cellQuad] = {3, 5};
    mesh->viewFlags.faceMode = FaceMode::Function;
    show(*mesh);
    const auto coordinates = [&](FunctionMode mode, int index, float min, float max) {
        EXPECT_EQ(mesh->updateDrawData({mode, index, ValueRange::between(min, max)}, true),
                  errNone);
        return cornerCoordinates(*mesh);
    };
    // The coordinate is (x - 1) / 0.5, so x = 0, 1, 2 gives -2, 0, 2. Values outside the range are
    // not clamped.
    EXPECT_THAT(coordinates(FunctionMode::Vertex, 0, 1, 1.5),
                ElementsAre(0, 2, 2, 0, 2, 0, -2, 0, 0, -2, 0, -2));
    EXPECT_THAT(mesh->funcCoords, IsEmpty()); // Mapped from the points as they are needed.
    // An operation may take the functions away before the draw data follows.
    const auto functions = std::exchange(mesh->vertexFunctions, {});
    EXPECT_FALSE(mesh->hasFunctionCoordinates());
    // Two values for seven points: a function of the wrong length counts as missing.
    mesh->vertexFunctions = {std::vector<_DREAL>(2)};
    EXPECT_FALSE(mesh->hasFunctionCoordinates());
    mesh->vertexFunctions = functions;
    // A range without width must not divide by zero; the coordinate is then the value less the
    // minimum, 3 - 3 = 0 and 5 - 3 = 2.
    EXPECT_THAT(coordinates(FunctionMode::Cell, 0, 3, 3),
                ElementsAre(0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2));
    // There is no second cell function. The update still succeeds, but without coordinates.
    EXPECT_THAT(coordinates(FunctionMode::Cell, 1, 0, 1), IsEmpty());
    mesh->viewFlags.faceMode = FaceMode::Normal;
    EXPECT_THAT(coordinates(FunctionMode::Vertex, 0, 0, 1), IsEmpty());
}

TEST(MeshDrawData, MaterialColoursFollowTheOpacity)
{
    constexpr int kLargest = std::numeric_limits<int>::max();
    const auto mesh = makeTwoQuads();
    // The colour is looked up by the material number plus one, so the largest int shows that the
    // sum is made in a wider type.
    setMaterials(*mesh, cellQuad, {1, kLargest});
    mesh->viewFlags.faceMode = FaceMode::Material;
    show(*mesh);
    mesh->viewFlags.opacity = 0.5;
    mesh->updateDrawData({}, true);
    ASSERT_EQ(mesh->vertexColors.size(), 12U);
    // Colours are held per triangle corner: each quad has two triangles and so six entries.
    EXPECT_THAT(std::span(mesh->vertexColors).first(6), Each(materialColor(2, 0.5F)));
    EXPECT_THAT(std::span(mesh->vertexColors).last(6), Each(materialColor(kLargest + 1LL, 0.5F)));
}

TEST(MeshDrawData, RebuildsOnlyWhatAChangeTouches)
{
    const auto cube = makeHexahedra(1, 1, 1);
    addVertexField(*cube, [](const _DREAL3& point) { return point.x; });
    cube->viewFlags.faceMode = FaceMode::Function;
    const ShownFunction function{FunctionMode::Vertex, 0, ValueRange::between(0, 1)};
    show(*cube);
    cube->updateDrawData(function, true);
    cube->generateLines(IsolineLevels{.levels = 4});
    const unsigned revision = cube->triangleRevision();

    // Edges, opacity and flat shading leave the triangles as they are, so their revision and the
    // isolines must survive.
    cube->viewFlags.edgeMode = EdgeMode::Surface;
    cube->viewFlags.opacity = 0.5;
    cube->updateDrawData(function, false);
    EXPECT_EQ(cube->cornerNormal(5), (Float3{0, 0, -1}));
    EXPECT_EQ(cube->triangleRevision(), revision);
    EXPECT_TRUE(cube->hasIsolines());

    // Choosing the faces anew counts as a change even though the same faces result: the revision
    // moves on and the isolines go.
    cube->constructViewFaces({});
    cube->updateDrawData(function, false);
    EXPECT_NE(cube->triangleRevision(), revision);
    EXPECT_FALSE(cube->hasIsolines());
    EXPECT_EQ(cornerCoordinates(*cube).size(), 36U);
    // Flat faces keep no normals, whereas the coordinates and edges are there again for the new
    // triangles.
    EXPECT_THAT(cube->normals, IsEmpty());
    EXPECT_EQ(cube->edges.size(), 12U);
}
