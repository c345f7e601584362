/*
 * Saves a model, loads the file again with this program's own reader and checks what has survived.
 * `reopened` makes the trip, and the other helpers reduce a model to what can be compared: cell
 * counts by kind, points over all blocks, and a function that can be recomputed from the points.
 * Formats that cannot hold a kind of cell split or drop it, so many expected counts differ from
 * those of the model saved.
 */
#include "SavedModels.h"
#include "support/Blocks.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>

namespace {

std::unique_ptr<ModelClass> reopened(const ModelClass& model, SaveFormat format,
                                     const QString& suffix, const DrawSettings& settings = {})
{
    const TempFiles folder;
    const QString path = folder.path("saved" + suffix);
    EXPECT_EQ(saveFile(model, format, path, settings), errNone);
    LoadResult result = loadAndPrepare(path, settings);
    EXPECT_EQ(result.status, errNone) << qPrintable(suffix);
    // The move is needed: a member of a local is not moved on return by itself, and a `unique_ptr`
    // cannot be copied.
    return std::move(result.model);
}

using CellCounts = std::map<int, int>;

// Only meshes are counted. A grid adds to the counts only if the format brings it back as cells of
// a mesh.
CellCounts cellCounts(const ModelClass& model)
{
    CellCounts counts;
    for (const auto& mesh : model.meshes)
        for (const CellKind kind : mesh->kinds())
            counts[kind] += mesh->cellCount(kind);
    return counts;
}

std::vector<_DREAL3> allPoints(const ModelClass& model)
{
    std::vector<_DREAL3> points;
    for (const BasicClass* block : model.blocks())
        points.insert(points.end(), block->points.begin(), block->points.end());
    return points;
}

void expectHeat(const ModelClass& model)
{
    ASSERT_EQ(model.vertexFunctionNames.size(), 1);
    // Heat is x + 2y + 4z, so point (3, 1, 1) has 9. It is computed from the block's own points,
    // so values that went to the wrong point show up.
    for (const BasicClass* block : model.blocks())
        for (int point = 0; point < block->CountOfVertices(); ++point)
            EXPECT_EQ(block->vertexFunctions[0][point], dot(block->points[point], {1, 2, 4}));
}

} // namespace

TEST(RoundTrip, SurfaceFormatsKeepEveryFace)
{
    const auto model = everyKindModel();
    for (const auto& [format, suffix] : {std::pair{SaveFormat::OFF, ".off"},
                                         {SaveFormat::OBJ, ".obj"},
                                         {SaveFormat::PLY, ".ply"}}) {
        const auto copy = reopened(*model, format, suffix);
        EXPECT_EQ(allPoints(*copy), allPoints(*model));
        // Solids are saved as their faces. Triangles: 1, and 4 of the tetrahedron, 4 of the
        // pyramid and 2 of the prism make 11. Quadrilaterals: 1, and 1 of the pyramid, 3 of the
        // prism and 6 each of the hexahedron and the grid's cell make 17.
        EXPECT_EQ(cellCounts(*copy), (CellCounts{{2, 1}, {3, 11}, {4, 17}, {5, 1}}));
    }
    // Each face takes the material of its solid: the model's own triangle has 2, then come four
    // faces of 5, four of 6 and two of 7.
    EXPECT_THAT(reopened(*model, SaveFormat::OFF, ".off")->meshes.at(0)->cellMaterials.value()[3],
                testing::ElementsAre(2, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7));
}

TEST(RoundTrip, StlKeepsEveryFacet)
{
    for (const SaveFormat format : {SaveFormat::BinarySTL, SaveFormat::TextSTL}) {
        const auto copy = reopened(*everyKindModel(), format, ".stl");
        // The copy holds nothing but triangles, so its cells cannot be compared with the model's.
        // Saving both as binary STL compares the facets themselves.
        EXPECT_EQ(savedBytes(*copy, SaveFormat::BinarySTL, ".stl"),
                  savedBytes(*everyKindModel(), SaveFormat::BinarySTL, ".stl"));
    }
}

TEST(RoundTrip, VtkKeepsCellsMaterialsAndFunctions)
{
    DrawSettings settings;
    // With this off, the saved materials come back in `cellMaterials`, where the comparison below
    // looks for them.
    settings.loadAsCellFunc = false;
    const auto model = everyKindModel();
    const auto copy = reopened(*model, SaveFormat::VTK, ".vtk", settings);

    // This refers into `model`, so it may be changed only now that the copy has been saved and
    // read.
    MeshClass& expected = *model->meshes[0];
    // The grid returns as one more hexahedron, without a material. Its points follow the mesh's
    // eight, so they are 8 to 15 with x running fastest: 12, 13, 9, 8 go round the side y = 0, and
    // 14, 15, 11, 10 lie opposite them.
    expected.addCell(cellHexahedron, std::array{12, 13, 9, 8, 14, 15, 11, 10});
    (*expected.cellMaterials)[cellHexahedron].push_back(0);
    EXPECT_EQ(allPoints(*copy), allPoints(*model));
    EXPECT_EQ(copy->meshes.at(0)->cells, expected.cells);
    EXPECT_EQ(copy->meshes.at(0)->cellMaterials, expected.cellMaterials);
    expectHeat(*copy);
}

TEST(RoundTrip, VtkNamesSettleAfterOneRoundTrip)
{
    const auto model = everyKindModel();
    model->vertexFunctionNames << "heat_0"
                               << ""
                               << " two  words ";
    // Starts at 1 because function 0, the heat, already has its values.
    for (BasicClass* block : model->blocks())
        for (int function = 1; function < model->vertexFunctionNames.size(); ++function)
            addVertexField(*block, [&](const _DREAL3&) { return function; });

    const auto names = [](const ModelClass& reopened) {
        return reopened.vertexFunctionNames.join('|').toStdString();
    };
    const auto once = reopened(*model, SaveFormat::VTK, ".vtk");
    // Outer blanks are dropped and each inner one becomes an underscore, while an empty name is
    // replaced by one made from its index, 2. Saving "heat 0" again must not add a second number,
    // and "heat_0" must stay distinct from it.
    EXPECT_EQ(names(*once), "heat 0|heat_0 0|VertexFunc2 0|two__words 0");
    EXPECT_EQ(names(*reopened(*once, SaveFormat::VTK, ".vtk")), names(*once));
}

TEST(RoundTrip, VtkOfAModelWithABlankName)
{
    const auto model = everyKindModel();
    model->name = " ";
    EXPECT_EQ(reopened(*model, SaveFormat::VTK, ".vtk")->name, "vtk output");
}

TEST(RoundTrip, MeshKeepsReferencesApartFromFunctions)
{
    const auto model = everyKindModel();
    model->vertexFunctionNames << "Material";
    model->meshes[0]->addVertexFunction(std::vector<_DREAL>(8, 3), true);
    model->grids[0]->addVertexFunction(std::vector<_DREAL>(8, 4), true);

    const auto copy = reopened(*model, SaveFormat::MESH, ".mesh");
    // The function called "Material" travels as the references of the points and gets its name
    // back. The heat loses its name and returns as "Variable0".
    EXPECT_EQ(copy->vertexFunctionNames, (QStringList{"Material", "Variable0"}));
    // The pentagon is split into three triangles, and the pyramid and the prism into their faces:
    // 1 + 3 + 4 + 2 = 10 triangles and 1 + 1 + 3 = 5 quadrilaterals. The tetrahedron and both
    // hexahedra stay whole.
    EXPECT_EQ(cellCounts(*copy), (CellCounts{{2, 1}, {3, 10}, {4, 5}, {101, 1}, {108, 2}}));
    for (const char* suffix : {".mesh", ".bb"})
        EXPECT_EQ(savedBytes(*copy, SaveFormat::MESH, suffix),
                  savedBytes(*model, SaveFormat::MESH, suffix));
}

TEST(RoundTrip, TecplotKeepsZonesButForSegments)
{
    const auto model = everyKindModel();
    const auto copy = reopened(*model, SaveFormat::DAT, ".dat");
    // The pentagon adds three triangles to the one there was. Pyramid and prism return as
    // hexahedra beside the real one, the segment is gone, and the grid stays a grid and is not
    // counted.
    EXPECT_EQ(cellCounts(*copy), (CellCounts{{3, 4}, {4, 1}, {101, 1}, {108, 3}}));
    EXPECT_EQ(copy->grids.at(0)->points, model->grids[0]->points);
    EXPECT_EQ(copy->grids.at(0)->name, "core");
    EXPECT_EQ(copy->meshes.at(0)->name, "wall");
    EXPECT_EQ(copy->vertexFunctionNames, model->vertexFunctionNames);
    expectHeat(*copy);
}

TEST(RoundTrip, TecplotKeepsPointsWithoutCells)
{
    const auto model = modelToSave(makeMesh({{1, 2, 3}, {4, 5, 6}}, {}), makeMesh({{7, 8, 9}}, {}));
    EXPECT_EQ(allPoints(*reopened(*model, SaveFormat::DAT, ".dat")), allPoints(*model));
}

TEST(RoundTrip, StarCdKeepsHexahedraUntwisted)
{
    const auto model = everyKindModel();
    // The mesh is reduced to a single hexahedron, as the StarCD reader refuses tetrahedra, for
    // one.
    model->meshes[0] =
        makeMesh(model->meshes[0]->points, {{cellHexahedron, {0, 1, 2, 3, 4, 5, 6, 7}}});
    const auto copy = reopened(*model, SaveFormat::StarCD, ".vrt");
    EXPECT_EQ(allPoints(*copy), allPoints(*model));
    EXPECT_THAT(copy->meshes.at(0)->cells[cellHexahedron],
                testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 9, 8, 14, 15, 11, 10));
}

TEST(RoundTrip, LargestPolygonInASecondMesh)
{
    std::vector<int> corners(cellLargestPolygon);
    std::iota(corners.begin(), corners.end(), 0);
    const auto model = modelToSave(
        makeTriangles(1, 1), makeMesh(makeGrid(50, 2, 1)->points, {{cellLargestPolygon, corners}}));
    // The first mesh has four points, so in the joined file the polygon's corners 0 to 99 become 4
    // to 103.
    std::iota(corners.begin(), corners.end(), 4);

    for (const auto& [format, suffix] : {std::pair{SaveFormat::OFF, ".off"},
                                         {SaveFormat::OBJ, ".obj"},
                                         {SaveFormat::PLY, ".ply"},
                                         {SaveFormat::VTK, ".vtk"}})
        EXPECT_EQ(reopened(*model, format, suffix)->meshes.at(0)->cells[cellLargestPolygon],
                  corners);
    // These formats cut the polygon into triangles: 100 corners give 98, beside the two of the
    // first mesh.
    for (const auto& [format, suffix] : {std::pair{SaveFormat::MESH, ".mesh"},
                                         {SaveFormat::DAT, ".dat"},
                                         {SaveFormat::BinarySTL, ".stl"}})
        EXPECT_EQ(cellCounts(*reopened(*model, format, suffix)), (CellCounts{{3, 2 + 98}}));
}

TEST(RoundTrip, FileLargerThanTheBuffer)
{
    // This format keeps tetrahedra whole, so the cells can be compared directly.
    const auto model = modelToSave(makeTetrahedra(15, 15, 15));
    const auto copy = reopened(*model, SaveFormat::MESH, ".mesh");
    EXPECT_TRUE(allPoints(*copy) == allPoints(*model));
    EXPECT_TRUE(copy->meshes.at(0)->cells == model->meshes[0]->cells);
}
