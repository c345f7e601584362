/*
 * Derives edges and new meshes from the cells of a mesh: border edges of its polygons, the outer
 * surface of its solids, and tetrahedra from collapsed hexahedra. The edge methods look at
 * polygons alone, whereas the surface is made of faces that no second solid shares, plus the
 * polygons. Expected lists are in a fixed order, so they check the sorting as well as the
 * contents.
 */
#include "MeshFixtures.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MeshBorders, AreTheEdgesThatOnePolygonAloneHas)
{
    const auto mesh = makeMesh(scatteredPoints(6), {{cellTriangle, {2, 1, 0, 1, 2, 3, 4, 2, 1}},
                                                    {cellTetrahedron, {0, 1, 2, 5}}});
    // Edge 1-2 belongs to three triangles and drops out. The tetrahedron does not count as a
    // neighbour, so edges 0-1 and 0-2 remain borders although it has them too.
    EXPECT_EQ(mesh->constructBorderEdges(), 6);
    EXPECT_EQ(mesh->boundaryEdges,
              (std::vector<Edge>{{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}}));

    const BorderCounts counts = mesh->countBorderEdges();
    EXPECT_EQ(counts.edges, 6);
    EXPECT_EQ(counts.points, 5);
    EXPECT_THAT(mesh->boundaryEdges, IsEmpty());

    EXPECT_EQ(mesh->constructMaterialBorderEdges(0), 0);
    setMaterials(*mesh, cellTriangle, {1, 2, 1});
    // Only triangle (1, 2, 3) has material 2, so its edge 1-2 is a border here even though
    // triangles of material 1 share it.
    EXPECT_EQ(mesh->constructMaterialBorderEdges(2), 3);
    EXPECT_EQ(mesh->boundaryEdges, (std::vector<Edge>{{1, 2}, {1, 3}, {2, 3}}));
}

TEST(MeshBorders, PolygonEdgesIncludeSharedAndHiddenOnes)
{
    const auto mesh = makeTriangles(2, 1);
    mesh->kindVisible[cellTriangle] = false;
    // Two squares have seven sides and two diagonals.
    EXPECT_EQ(mesh->polygonEdges().size(), 9U);
}

TEST(MeshConversion, TheBoundarySurfaceIgnoresFiltersAndDeclaresOnlyWhatItHolds)
{
    const auto block = makeHexahedra(2, 2, 2);
    block->addCell(cellQuad, std::array{0, 1, 4, 3});
    setMaterials(*block, cellHexahedron, {1, 2, 3, 4, 5, 6, 7, 8});
    block->cellVisible.emplace();
    block->cellFunctions.push_back(block->makeCellTable(1.0));
    addVertexField(*block, [](const _DREAL3& point) { return point.x; });
    ASSERT_EQ(block->prepare(), errNone);

    const auto surface = block->boundarySurface();
    // Materials differ across every inner face, yet only the 6 * 4 outer faces come out. The added
    // quadrilateral lies on one of them and is still kept as a cell of its own.
    EXPECT_EQ(surface->cellCount(cellQuad), 24 + 1);
    EXPECT_EQ(surface->points, block->points);
    EXPECT_FALSE(surface->cellMaterials);
    for (const auto& derived : {block->boundarySurface(), block->convertDegenerateHexahedra()}) {
        EXPECT_EQ(derived->CountOfCellFunctions() + derived->CountOfFunctions(), 0);
        EXPECT_THAT(derived->cellFunctionRanges, IsEmpty());
        EXPECT_THAT(derived->vertexFunctionRanges, IsEmpty());
    }
}

TEST(MeshConversion, CollapsedQuadrilateralsCountAsTriangles)
{
    // Face (1, 2, 3) is shared by the collapsed hexahedron and the first tetrahedron, so neither
    // shows it. In the last tetrahedron two faces shrink to edges and the other two are both (0,
    // 1, 5), which cancel each other; hence point 5 is absent below.
    const auto mesh = makeMesh(scatteredPoints(6), {{cellHexahedron, {1, 2, 3, 3, 4, 4, 4, 4}},
                                                    {cellTetrahedron, {1, 2, 3, 0}},
                                                    {cellTetrahedron, {5, 5, 0, 1}}});
    const auto surface = mesh->boundarySurface();
    EXPECT_THAT(surface->kinds(), ElementsAre(cellTriangle));
    EXPECT_THAT(surface->cells[cellTriangle],
                ElementsAre(1, 2, 0, 1, 0, 3, 2, 3, 0, 1, 2, 4, 1, 4, 3, 4, 2, 3));
}

TEST(MeshConversion, HexahedraOfTheTwoCollapsedPatternsBecomeTetrahedra)
{
    const auto mesh = makeMesh(scatteredPoints(8), {{cellHexahedron, {1, 1, 1, 1, 2, 3, 4, 4}},
                                                    {cellHexahedron, {0, 1, 2, 2, 4, 5, 6, 6}},
                                                    {cellHexahedron, {4, 5, 6, 6, 7, 7, 7, 7}},
                                                    {cellTetrahedron, {0, 2, 4, 6}}});
    const auto converted = mesh->convertDegenerateHexahedra();
    // The tetrahedron already present stays first and the converted ones follow in their order.
    // The second hexahedron, collapsed into a wedge, has six distinct points and stays as it is.
    EXPECT_THAT(converted->cells[cellTetrahedron], ElementsAre(0, 2, 4, 6, 1, 2, 3, 4, 4, 5, 6, 7));
    EXPECT_THAT(converted->cells[cellHexahedron], ElementsAre(0, 1, 2, 2, 4, 5, 6, 6));
}
