/*
 * Builds small models from meshes and grids and checks how ModelClass keeps its derived state in
 * step with its blocks: measures, modes, slices, edges, colours, materials, visibility and picks.
 * A test changes a setting or a block, and where the setting does not rebuild the picture by
 * itself it calls updateView before it reads triangles, edges or isolines. prepareData is the
 * stronger step: it measures the blocks again and drops the slice, while the chosen modes, colour
 * and opacity stay. The helpers in front give a block the field y or build a row of cubes with
 * materials.
 */
#include "base/ColorScaleTexture.h"
#include "support/ShownModel.h"
#include "support/TempFiles.h"

#include <QDir>

#include <gmock/gmock.h>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

template <typename Block>
std::unique_ptr<Block> withHeights(std::unique_ptr<Block> block)
{
    return withField(std::move(block), &_DREAL3::y);
}

/// A row of cubes, one for each material.
std::unique_ptr<MeshClass> makeRow(const std::vector<int>& materials)
{
    // makeHexahedra counts cells, whereas makeGrid counts points: makeGrid(3, 3, 3) has only 2 x 2
    // x 2 cells.
    return withMaterials(makeHexahedra(countOf(materials), 1, 1), materials);
}

const std::vector<int>& materialsOf(const ModelClass& model, int mesh)
{
    return (*model.meshes[mesh]->cellMaterials)[cellHexahedron];
}

TEST(Model, MeasuresAllBlocksThatHavePoints)
{
    // The first mesh has no points and must not pull the box towards the origin, yet it still
    // takes a zone number. The other three span x 2 to 6, y 1 to 4 and z 1 to 4.
    const auto model = makeShownModel(withHeights(std::make_unique<MeshClass>()),
                                      withHeights(shifted(makeHexahedra(1, 1, 1), {2, 2, 2})),
                                      withHeights(shifted(makeGrid(3, 4, 2), {4, 1, 1})),
                                      withHeights(shifted(makeGrid(2, 2, 3), {2, 2, 2})));
    EXPECT_EQ(model->bboxMin, (_DREAL3{2, 1, 1}));
    EXPECT_EQ(model->bboxMax, (_DREAL3{6, 4, 4}));
    // Each axis takes its own maximum over the two grids: 3 and 4 come from the 3 x 4 x 2 grid,
    // the last 3 from the 2 x 2 x 3 one.
    EXPECT_EQ(model->maxIJK, (Int3{3, 4, 3}));
    // The field is y, so its range is the y extent of the box.
    EXPECT_EQ(model->shownFunction().range, ValueRange::between(1, 4));
    EXPECT_EQ(model->intersectPlane.point, (_DREAL3{4, 2.5, 2.5}));
    EXPECT_EQ(countOf(model->intersectPlane.polygon), 4);
    // Meshes and grids share one numbering of zones: 0 and 1 are the meshes, 2 and 3 the grids.
    EXPECT_THAT(model->shownZones, ElementsAre(0, 1, 2, 3));
}

TEST(Model, ReportsABlockThatCannotBePrepared)
{
    ModelClass model;
    // The triangle names points 1 and 2, but the mesh has only point 0.
    model.meshes.push_back(makeMesh({{0, 0, 0}}, {{cellTriangle, {0, 1, 2}}}));
    EXPECT_EQ(model.prepareData(), errPointIndex);
}

TEST(Model, ModesFallBackToWhatTheModelHas)
{
    ModelClass model;
    model.cellFunctionNames << "p"
                            << "q"
                            << "r"
                            << "pressure";
    model.functionMode = FunctionMode::Cell;
    model.setCurrentFunction(3);
    // Index 3 is now past the end of a list of one name, and there is no vertex function for the
    // mode set below. The settled state is therefore cell function 0, and the face mode can stay
    // on Function.
    model.cellFunctionNames = QStringList{"pressure"};
    model.functionMode = FunctionMode::Vertex;
    model.setFaceMode(FaceMode::Function);
    model.settleModes();
    EXPECT_EQ(model.functionMode, FunctionMode::Cell);
    EXPECT_EQ(model.currentFunction(), 0);
    EXPECT_EQ(model.faceMode(), FaceMode::Function);

    model.cellFunctionNames.clear();
    // With neither functions nor blocks with materials left, both modes have nothing to show and
    // fall back to Normal.
    for (const FaceMode lost : {FaceMode::Function, FaceMode::Material}) {
        model.setFaceMode(lost);
        model.settleModes();
        EXPECT_EQ(model.faceMode(), FaceMode::Normal);
    }
}

TEST(Model, FunctionColoursAndIsolinesFollowTheSlice)
{
    const auto model =
        makeShownModel(withHeights(makeGrid(3, 3, 3)), withHeights(makeGrid(3, 3, 3)));
    // This reference is used across prepareData, so the grid object itself must stay in place
    // while its triangles and lines are rebuilt.
    const GridClass& grid = *model->grids[1];
    model->setFaceMode(FaceMode::Function);
    model->setShowIsolines(true);
    model->generateColorLines(ColorScaleTexture());
    model->updateView();
    const std::size_t outerIsolines = grid.isolineVertices.size();

    // Only k has a plane, at index 1, and only zone 1 shows it; -1 leaves an axis without one. The
    // grid of zone 0 then has nothing to draw.
    model->setSlice({-1, -1, 1}, 1);
    model->updateView();
    EXPECT_THAT(model->grids[0]->triangles, IsEmpty());
    // A layer of 3 x 3 points has 4 quads, so 8 triangles of 3 corners.
    EXPECT_EQ(cornerCoordinates(grid).size(), 8 * 3);
    ASSERT_FALSE(grid.isolineVertices.empty());
    EXPECT_THAT(grid.isolineVertices, Each(testing::Field(&_DREAL3::z, 1)));

    // Preparing drops the slice, so the outer faces return: 6 sides x 4 quads x 2 triangles = 48.
    // The isolines must follow and come back in their earlier number.
    model->prepareData();
    model->updateView();
    EXPECT_EQ(model->sliceIJK(), kNoPlanes);
    EXPECT_EQ(cornerCoordinates(*model->grids[0]).size(), 48 * 3);
    EXPECT_EQ(grid.isolineVertices.size(), outerIsolines);
}

TEST(Model, OnlyTheCommandForOneValueWritesTheIsolineFile)
{
    const TempFiles files;
    const QString previousFolder = QDir::currentPath();
    // The file is written under a relative name, so the working folder decides where it lands. It
    // belongs to the whole process and is put back at the end.
    QDir::setCurrent(files.path("."));
    // The field is 0 at the origin and 1 at the two far corners. The value 1/7 thus crosses the
    // edges at 1e7 / 7 = 1.42857e+06 and 6 / 7 = 0.857143, far apart in size to test the number
    // format. The one segment is stored as a face whose first index is repeated.
    const auto model = makeShownModel(
        withField(makeMesh({{0, 0, 0}, {1e7, 0, 0}, {0, 6, 0}}, {{cellTriangle, {0, 1, 2}}}),
                  [](const _DREAL3& p) { return p == _DREAL3{} ? 0 : 1; }));
    model->setFaceMode(FaceMode::Function);
    model->setShowIsolines(true);
    model->generateLinesAtValue(1 / 7.0);
    model->updateView();
    EXPECT_EQ(files.read("iso.off"), "OFF\n2 1 0\n1.42857e+06 0 0\n0 0.857143 0\n3 0 0 1\n");

    // Foreign content makes a rewrite visible: rebuilding the lines, or generating those of the
    // colour scale, must leave the file alone.
    files.write("iso.off", "mine");
    model->rebuildFaces();
    model->prepareData();
    model->updateView();
    EXPECT_FALSE(model->meshes[0]->isolineVertices.empty());
    model->generateColorLines(ColorScaleTexture());
    model->updateView();
    EXPECT_EQ(files.read("iso.off"), "mine");
    QDir::setCurrent(previousFolder);
}

TEST(Model, PlaneEdgesComeOnTopOfTheEdgeMode)
{
    const auto model = makeShownModel(makeGrid(3, 3, 3));
    // The edges are rebuilt by updateView, so each count refreshes the view first.
    const auto edgeCount = [&] {
        model->updateView();
        return countOf(model->grids[0]->edges);
    };
    model->setPlaneEdges(true);
    EXPECT_EQ(edgeCount(), 0);
    model->setSlice({1, -1, -1}, kAllZones);
    // One plane of 3 x 3 points has 3 rows of 2 edges in each of two directions, 12 in all.
    EXPECT_EQ(edgeCount(), 12);
    model->setEdgeMode(EdgeMode::Contour);
    // The contour has the 12 edges of the box in 2 pieces each, 24, and the plane adds its 12. A
    // second plane adds 12 more, with the line where the planes cross counted for both.
    EXPECT_EQ(edgeCount(), 24 + 12);
    model->setSlice({1, 1, -1}, kAllZones);
    EXPECT_EQ(edgeCount(), 24 + 24);
    // A second refresh with nothing changed must not append the plane edges again.
    EXPECT_EQ(edgeCount(), 24 + 24);
    model->prepareData();
    EXPECT_EQ(edgeCount(), 24);
    EXPECT_EQ(model->edgeMode(), EdgeMode::Contour);
}

TEST(Model, OpacityIsClampedAndSurvivesNewColours)
{
    const auto model = makeShownModel(makeRow({1}));
    const MeshClass& mesh = *model->meshes[0];
    // Without transparency the given value is ignored and alpha is 1. The last row leaves 0.5 in
    // place, which the check of the back colour below relies on.
    for (const auto& [transparent, given, stored] :
         {std::tuple{false, 0.3, 1.0}, {true, 1.7, 1.0}, {true, -0.2, 0.0}, {true, 0.5, 0.5}}) {
        model->setOpacity(transparent, given);
        EXPECT_EQ(mesh.frontFaceColor.alpha, stored);
    }
    model->applyColors({});
    model->setColor(255, 0, 0);
    model->prepareData();
    EXPECT_EQ(mesh.backFaceColor, (Rgba{{1, 0, 0}, 0.5F}));

    model->setFaceMode(FaceMode::Material);
    model->updateView();
    model->setOpacity(true, 0.2);
    // Alpha 0.2 of 255 is 51, and the colours already built for the vertices have to take it
    // without another updateView.
    EXPECT_NEAR(mesh.vertexColors.at(0).a, 51, 1);
}

TEST(Model, EditsAndCollectsMaterials)
{
    const auto model = makeShownModel(makeRow({3, 1, 1}), makeRow({2, 3}), makeHexahedra(1, 1, 1));
    // The 3 in the first row is replaced too, which shows in the next check of mesh 0.
    model->replaceMaterial(std::array{2, 3}, 5);
    EXPECT_THAT(materialsOf(*model, 1), ElementsAre(5, 5));

    model->meshes[0]->setCellSelected({cellHexahedron, 0}, true);
    model->meshes[0]->setCellSelected({cellHexahedron, 1}, true);
    // Only cells that are both selected and of material 1 change: cell 0 is selected but has 5 by
    // now, and cell 2 has 1 but is not selected.
    model->replaceSelectedMaterial(1, 7);
    EXPECT_THAT(materialsOf(*model, 0), ElementsAre(5, 7, 1));
    model->setSelectedMaterial(9);
    EXPECT_THAT(materialsOf(*model, 0), ElementsAre(9, 9, 1));

    model->collectMaterials();
    // The numbers come sorted and without repeats, and the third block adds none. With only zone 1
    // shown, 5 alone remains.
    EXPECT_THAT(model->materials, ElementsAre(1, 5, 9));
    model->shownZones = {1};
    model->collectMaterials();
    EXPECT_THAT(model->materials, ElementsAre(5));
}

TEST(Model, ClearedVisibilityCanBeUndone)
{
    const auto model = makeShownModel(makeHexahedra(2, 1, 1));
    MeshClass& mesh = *model->meshes[0];
    mesh.cellVisible.emplace()[cellHexahedron] = {1, 0};
    model->clearVisibility();
    // Two joined cubes have 10 outer quads, so 20 triangles. With the second cube hidden again,
    // the first has all 6 faces, so 12.
    EXPECT_EQ(mesh.triangles.size(), 20);
    EXPECT_TRUE(model->hasSavedVisibility());
    model->undoVisibility();
    EXPECT_EQ(mesh.triangles.size(), 12);
    EXPECT_FALSE(model->hasSavedVisibility());
}

TEST(Model, CopiedSettingsHaveATransformOfTheirOwn)
{
    const auto source = makeShownModel(makeGrid(2, 2, 2));
    source->transform->scale(2);
    source->setEdgeMode(EdgeMode::Contour);
    ModelClass copy;
    source->copySettingsTo(copy);
    // The source is now scaled by 4 in total; a shared transform would show that in the copy as
    // well.
    source->transform->scale(2);
    EXPECT_EQ(copy.transform->scaleFactor, 2);
    EXPECT_EQ(copy.edgeMode(), EdgeMode::Contour);
}

TEST(ModelPick, LastsAsLongAsItsNumberMeansTheSame)
{
    const auto model =
        makeShownModel(withHeights(makeTriangles(2, 2)), withHeights(makeGrid(3, 3, 3)));
    for (const PickKind kind : {PickKind::Mesh, PickKind::Grid}) {
        // The number of a cell pick counts drawn triangles, not cells. A change of face mode keeps
        // the triangles and so the pick, but a slice makes new ones and the number would mean
        // something else.
        const Pick cell{kind, 0, 1, PickType::Cell};
        model->setPick(cell);
        model->setFaceMode(kind == PickKind::Mesh ? FaceMode::Function : FaceMode::Surface);
        model->updateView();
        EXPECT_EQ(model->currentPick(), cell);
    }
    model->setSlice({1, -1, -1}, kAllZones);
    EXPECT_EQ(model->currentPick(), Pick{});

    const Pick point{PickKind::Grid, 0, 1, PickType::Point};
    model->setPick(point, {PickKind::Mesh, 0, 2, PickType::Point});
    // The smaller mesh still has a point 2, but not the one that was picked, so being in range is
    // not enough to keep it. The pick in the untouched grid stays.
    model->meshes[0] = withHeights(makeTriangles(1, 1));
    model->prepareData();
    EXPECT_EQ(model->currentPick(), point);
    EXPECT_EQ(model->prevPick(), Pick{});

    // A 3 x 3 x 3 grid has points 0 to 26, so 27 selects nothing.
    model->setPick({PickKind::Grid, 0, 27, PickType::Point});
    EXPECT_EQ(model->currentPick(), Pick{});
}

TEST(ModelPick, DescribesAMeshCell)
{
    auto row = makeRow({4});
    row->cellFunctions.emplace_back()[cellHexahedron] = {1.23456789};
    auto quad = makeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{cellQuad, {0, 1, 2, 3}}});
    quad->cellFunctions.push_back(quad->makeCellTable(0.0));
    const auto model = makeShownModel(std::move(row), std::move(quad));

    // Triangle 1 is the second half of the only quad. The mesh has no materials, hence -1, and the
    // function is left out until the face mode shows it.
    model->setPick({PickKind::Mesh, 1, 1, PickType::Cell});
    EXPECT_EQ(model->pickDescription().toStdString(), "; Mesh #1; 4-gon # 0");
    EXPECT_EQ(model->pickedMaterial(), -1);

    model->setFaceMode(FaceMode::Function);
    // Triangle 11 is the last of the 12 that one cube is drawn with.
    model->setPick({PickKind::Mesh, 0, 11, PickType::Cell});
    EXPECT_EQ(model->pickDescription().toStdString(),
              "; Mesh #0; Hexahedron # 0; Material # 4; c0 = 1.23457");
    EXPECT_EQ(model->pickedMaterial(), 4);
}

TEST(ModelPick, DescribesTheCellOfAFlatGrid)
{
    auto grid = makeGrid(1, 3, 3);
    grid->cellFunctions = {{10, 11, 12, 13}};
    const auto model = makeShownModel(std::move(grid));
    model->setFaceMode(FaceMode::Function);
    // The 2 x 2 cells are drawn as 8 triangles, so triangle 7 belongs to the last cell, whose
    // value is 13.
    model->setPick({PickKind::Grid, 0, 7, PickType::Cell});
    EXPECT_EQ(model->pickDescription().toStdString(), "; IJK=(0;1;1); c0 = 13");
}

} // namespace
