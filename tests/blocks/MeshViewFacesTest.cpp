/*
 * Checks which faces of a mesh are drawn, in what order, and how a drawn triangle leads back to
 * its cell. Drawing data needs prepare, constructViewFaces and updateDrawData in that order, which
 * show runs. Random meshes are compared with a simple map-based reference, and small meshes with
 * counts worked out by hand. Selection and border edges are tried as well on a polygon of the
 * largest kind.
 */
#include "MeshFixtures.h"

#include <map>
#include <numeric>
#include <random>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Crowded on few points, so that faces are shared often and one point starts hundreds of them.
std::unique_ptr<MeshClass> makeRandomCells(CellKind kind)
{
    // The kind is the seed, so a failure can be repeated, while each kind gets its own sequence.
    std::mt19937 random(kind);
    std::vector<int> numbers(14);
    std::iota(numbers.begin(), numbers.end(), 0);
    auto mesh = makeMesh(scatteredPoints(countOf(numbers)), {});
    std::vector<int> materials(300);
    for (int& material : materials) {
        std::ranges::shuffle(numbers, random);
        // Taking the first few of a shuffled list gives each cell distinct points, so no face is
        // collapsed.
        mesh->addCell(kind, std::span(numbers).first(cellVertexCount(kind)));
        // The remainder is made an int before subtracting, since an unsigned 0 - 1 would wrap
        // around. Materials are -1, 0 and 1.
        material = static_cast<int>(random() % 3) - 1;
    }
    setMaterials(*mesh, kind, materials);
    return mesh;
}

/// The plain, slow way to the drawn triangles: each as its cell and its points.
std::vector<std::pair<int, Triangle>> trianglesByMap(const MeshClass& mesh)
{
    using SizePointsMaterial = std::tuple<int, std::vector<int>, int>;
    // The key sets the expected order: triangles before quadrilaterals, then ascending points,
    // then material. With the material in the key, a face between two materials has two entries of
    // one copy each, and both are drawn.
    std::map<SizePointsMaterial, std::vector<std::pair<int, std::vector<int>>>> copiesOf;
    mesh.forEachCell([&](CellKind kind, int index) {
        for (const CellFace& face : cellFaces(kind)) {
            std::vector<int> points;
            for (int corner = 0; corner < face.size; ++corner)
                points.push_back(mesh.cell(kind, index)[face.corners[corner]]);
            std::vector<int> sorted = points;
            std::ranges::sort(sorted);
            copiesOf[{face.size, sorted, mesh.material(kind, index)}].emplace_back(index, points);
        }
    });
    std::vector<std::pair<int, Triangle>> triangles;
    for (const auto& [key, copies] : copiesOf) {
        if (copies.size() > 1 && !mesh.viewFlags.viewInnerEdges)
            continue;
        // Copies were added in cell order, so the first cell having the face supplies its source
        // and orientation. A quadrilateral a b c d is fanned into a b c and a c d.
        const auto& [index, points] = copies.front();
        for (std::size_t corner = 2; corner < points.size(); ++corner)
            triangles.push_back({index, {points[0], points[corner - 1], points[corner]}});
    }
    return triangles;
}

} // namespace

TEST(MeshViewFaces, ComeByPointsThenMaterialAndKeepTheirOrientation)
{
    for (const CellKind kind : {cellTetrahedron, cellPyramid, cellPrism, cellHexahedron}) {
        for (const bool inner : {false, true}) {
            const auto mesh = makeRandomCells(kind);
            mesh->viewFlags.viewInnerEdges = inner;
            show(*mesh);
            std::vector<std::pair<int, Triangle>> drawn;
            for (const Triangle& triangle : mesh->triangles)
                drawn.emplace_back(mesh->triangleSource(countOf(drawn)).index, triangle);
            EXPECT_EQ(drawn, trianglesByMap(*mesh)) << "kind " << kind << ", inner " << inner;
        }
    }
}

TEST(MeshViewFaces, DifferentKindsShareFacesButPolygonsShareNone)
{
    const auto mesh = makeMesh(scatteredPoints(10), {{cellHexahedron, {0, 1, 2, 3, 4, 5, 6, 7}},
                                                     {cellPyramid, {4, 5, 6, 7, 8}},
                                                     {cellTetrahedron, {4, 5, 8, 9}},
                                                     {cellTriangle, {4, 5, 9, 4, 5, 9}}});
    show(*mesh);
    // The pyramid and the tetrahedron hide their common face, leaving three triangles each. Both
    // equal polygons are drawn, although the tetrahedron also has a face on the same points.
    EXPECT_EQ(mesh->viewFaceCount(3), 3 + 3 + 2);
    EXPECT_EQ(mesh->viewFaceCount(4), 5);
    EXPECT_EQ(mesh->triangleSource(7), (CellRef{cellTriangle, 1}));
    // Eight triangular faces take numbers 0 to 7, so number 8 is the first half of a
    // quadrilateral.
    EXPECT_EQ(mesh->triangleSource(8), (CellRef{cellHexahedron, 0}));
}

TEST(MeshViewFaces, FollowVisibilityKindAndMaterial)
{
    const auto mesh = makeHexahedra(3, 1, 1);
    const auto quadsOf = [&](const std::vector<int>& materials) {
        show(*mesh, materials);
        return mesh->viewFaceCount(4);
    };
    EXPECT_EQ(quadsOf({2}), 14) << "a block without materials ignores the list";
    setMaterials(*mesh, cellHexahedron, {1, 1, 2});
    // A row of three has 14 outer faces. The face between materials 1 and 2 is now drawn from both
    // sides, which makes 16.
    EXPECT_EQ(quadsOf({}), 16);
    EXPECT_EQ(quadsOf({1}), 10);
    mesh->cellVisible = flagsOf(cellHexahedron, {0, 1, 1});
    // With cell 0 hidden, cell 1 is the one cell left of material 1, and all six of its faces are
    // open.
    EXPECT_EQ(quadsOf({1}), 6);
    mesh->kindVisible[cellHexahedron] = false;
    EXPECT_EQ(quadsOf({}), 0);
    EXPECT_THAT(mesh->viewPointIndices, IsEmpty());
}

TEST(MeshViewFaces, InnerFacesFollowTheFlagAndKeepTheChosenMaterials)
{
    const auto mesh = makeHexahedra(3, 1, 1);
    setMaterials(*mesh, cellHexahedron, {1, 1, 2});
    show(*mesh, {1});
    mesh->viewFlags.viewInnerEdges = true;
    mesh->updateDrawData({}, true);
    // Material 1 covers two cells with ten outer faces and one between them. The new flag takes
    // effect without another constructViewFaces, and the list given earlier still holds.
    EXPECT_EQ(mesh->triangles.size(), 2U * 11);
}

TEST(MeshViewFaces, TheLargestPolygonIsLikeAnyOtherAndSegmentsAreNotDrawn)
{
    std::vector<int> outline(100);
    std::iota(outline.begin(), outline.end(), 0);
    const auto mesh =
        makeMesh(scatteredPoints(101), {{cellLargestPolygon, outline}, {cellSegment, {0, 100}}});
    show(*mesh);
    // A fan over 100 points has 98 triangles, and point 100, which only the segment has, is not
    // among the drawn points.
    ASSERT_EQ(mesh->triangles.size(), 98U);
    EXPECT_EQ(mesh->viewPointIndices, outline);
    EXPECT_EQ(mesh->cellTriangles(97), mesh->triangles);
    EXPECT_EQ(mesh->constructBorderEdges(), 100);
    EXPECT_THAT(mesh->boundarySurface()->kinds(), ElementsAre(cellLargestPolygon));
    mesh->selectAroundVertex(0, {});
    mesh->constructSelectedTriangles();
    EXPECT_EQ(mesh->selectedTriangles, mesh->triangles);
}

TEST(MeshViewFaces, ADrawnTriangleLeadsToItsWholeCell)
{
    const auto mesh = makeMesh(scatteredPoints(7), {{cellPrism, {1, 2, 3, 4, 5, 6}}});
    show(*mesh);
    const std::vector<Triangle> prism{{1, 2, 3}, {6, 5, 4}, {1, 3, 6}, {1, 6, 4},
                                      {3, 2, 5}, {3, 5, 6}, {2, 1, 4}, {2, 4, 5}};
    // The triangles come in the cell's own face order, not the sorted order of drawing. A prism
    // gives 2 + 3 * 2 = 8 of them, so number 7 is the last and number 8 leads to nothing.
    EXPECT_EQ(mesh->cellTriangles(7), prism);
    EXPECT_THAT(mesh->cellTriangles(8), IsEmpty());
}
