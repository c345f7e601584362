/*
 * Derives new models from small built ones (clones, grids turned into cells, surfaces, merged
 * corners, extracted cells, corner functions) and compares the results with numbers that can be
 * worked out by hand. Each test builds a shown source, sets whatever view state, selection or cut
 * matters, and only then derives. Results pass through soundModel where a model is expected, while
 * refusals are read from the status of the DerivedModel. Several tests change the source between
 * two derivations, so the order of their steps matters.
 */
#include "model/Copies.h"

#include "model/CornerFunctions.h"
#include "model/Sections.h"
#include "support/DerivedModels.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Gives each coordinate its own decimal digit, so a value tells which point it came from as long
// as the coordinates are whole numbers from 0 to 9: (1, 2, 0) gives 21.
double slope(const _DREAL3& p)
{
    return p.x + 10 * p.y + 100 * p.z;
}

/// Two cubes of materials 4 and 5 and a grid, with a function of each kind.
std::unique_ptr<ModelClass> mixedSource()
{
    return makeShownModel(
        withMaterials(withCellNumbers(withField(makeHexahedra(2, 1, 1), slope)), {4, 5}),
        withCellNumbers(withField(makeGrid(3, 3, 3), slope)));
}

// Two triangles with one vertex function and count cell functions. Function f holds 10 * f on the
// first triangle and 10 * f + 1 on the second, so function 6 is 60 and 61, and a mixed-up function
// or cell shows in the value.
std::unique_ptr<MeshClass> trianglesWithCellFunctions(int count)
{
    auto mesh = withField(makeTriangles(1, 1), slope);
    for (int function = 0; function < count; ++function)
        mesh = withCellNumbers(std::move(mesh), 10 * function);
    return mesh;
}

TEST(Copies, AFullCloneShowsWhatItsSourceShows)
{
    const auto source = mixedSource();
    source->setFaceMode(FaceMode::Function);
    source->setEdgeMode(EdgeMode::Contour);
    source->setPlaneEdges(true);
    source->setSlice({1, -1, -1}, kAllZones);
    source->setShowIsolines(true);
    source->meshes[0]->setCellSelected({cellHexahedron, 1}, true);
    source->meshes[0]->constructSelectedTriangles();
    // Leaves 5 as the only selected material, which the clone must repeat below.
    source->rebuildFaces({5});
    source->transform->moveX(3);
    source->isFromFile = true;

    // The clone must match in what is built for display as well as in the settings, so both blocks
    // are compared, the mesh at position 0 and the grid at 1.
    const auto clone = soundModel(cloneFull(*source));
    for (int position = 0; position < 2; ++position) {
        const BasicClass& copied = *clone->blocks()[position];
        const BasicClass& shown = *source->blocks()[position];
        EXPECT_EQ(copied.triangles, shown.triangles);
        EXPECT_EQ(copied.edges, shown.edges);
        EXPECT_EQ(cornerCoordinates(copied), cornerCoordinates(shown));
        EXPECT_EQ(copied.selectedTriangles, shown.selectedTriangles);
    }
    EXPECT_EQ(clone->sliceIJK(), source->sliceIJK());
    EXPECT_THAT(clone->selectedMaterials, ElementsAre(5));
    // Two things are deliberately not the same: a clone doesn't count as read from a file, and it
    // has a transform object of its own with an equal matrix, so moving one model leaves the other
    // in place.
    EXPECT_FALSE(clone->isFromFile);
    EXPECT_NE(clone->transform, source->transform);
    EXPECT_EQ(clone->transform->M, source->transform->M);
}

TEST(Copies, GridsBecomeCellsThatKeepTheirValues)
{
    // The counts are points, not cells: 3 x 4 x 2 points make 2 * 3 * 1 = 6 hexahedra, and the
    // flat 3 x 1 x 3 grid makes 2 * 2 = 4 quads.
    const auto source =
        makeShownModel(withCellNumbers(makeTriangles(1, 1)), withCellNumbers(makeGrid(3, 4, 2)),
                       withCellNumbers(makeGrid(3, 1, 3)));
    // Only the triangle mesh is shown, yet both grids are converted and the mesh is left out of
    // the result.
    source->shownZones = {source->meshes[0]->zoneNumber};
    source->setPlaneEdges(true);
    source->setSlice({1, -1, -1}, 0);

    const auto model = soundModel(convertGridsToMeshes(*source));
    ASSERT_EQ(model->blockCount(), 2);
    EXPECT_EQ(model->meshes[0]->cellCount(cellHexahedron), 6);
    EXPECT_EQ(model->meshes[1]->cellCount(cellQuad), 4);
    for (int position = 0; position < 2; ++position) {
        const MeshClass& mesh = *model->meshes[position];
        const GridClass& grid = *source->grids[position];
        const CellKind kind = mesh.kinds().front();
        EXPECT_EQ(mesh.zoneNumber, grid.zoneNumber);
        for (int cell = 0; cell < mesh.cellCount(kind); ++cell) {
            // The lowest point number in a cell belongs to its low corner, and with unit spacing
            // the coordinates of that corner are the cell's i, j and k. This finds the grid cell
            // whose number the new cell must carry, in whatever order the cells come.
            const _DREAL3 low = mesh.points[std::ranges::min(mesh.cell(kind, cell))];
            EXPECT_EQ(mesh.cellFunctions[0][kind][cell], grid.cellIndex(low.x, low.y, low.z));
        }
    }
    EXPECT_EQ(model->sliceIJK(), kNoPlanes);
    EXPECT_FALSE(model->showsPlaneEdges());
    // The converted model has no grids left, so converting it again gives a status instead of an
    // empty model.
    EXPECT_EQ(convertGridsToMeshes(*model).status, errNoPoints);
}

TEST(Copies, ASurfaceIsClosedAndDropsWhatItCannotShow)
{
    for (const FaceMode mode : {FaceMode::Function, FaceMode::Material}) {
        const auto source = mixedSource();
        source->setFaceMode(mode);
        source->setShowIsolines(true);
        // The cut at x = 1 must not reach the result: two whole cubes in a row have an outside of
        // 4 * 2 + 2 * 1 = 10, without border edges.
        cutMeshesByPlane(*source, {{1, 0, 0}, {1, 0, 0}});

        const auto model = soundModel(createSurface(*source));
        EXPECT_NEAR(areaOf(*model->meshes[0]), 10, 1e-5);
        EXPECT_EQ(model->meshes[0]->countBorderEdges().edges, 0);
        EXPECT_EQ(model->grids.size(), 1U);
        // The surface mesh loses its functions, so the model has none, and the isolines and the
        // face mode that relied on them are reset. A model of grids alone keeps its functions, as
        // the last check shows.
        EXPECT_FALSE(model->hasFunctions());
        EXPECT_FALSE(model->showIsolines());
        EXPECT_EQ(model->faceMode(), FaceMode::Normal);
        EXPECT_EQ(model->viewFlags.planeCutState, PlaneCutState::Whole);
    }
    const auto onlyGrid = makeShownModel(withField(makeGrid(2, 2, 2), slope));
    EXPECT_TRUE(soundModel(createSurface(*onlyGrid))->hasFunctions());
}

TEST(Copies, CollapsedHexahedraBecomeTetrahedra)
{
    // The eight corners name only the points 0, 1, 2 and 4, so merging the repeated ones leaves a
    // tetrahedron.
    const auto source = makeShownModel(withField(
        makeMesh(makeGrid(2, 2, 2)->points, {{cellHexahedron, {0, 1, 2, 2, 4, 4, 4, 4}}}), slope));
    const auto model = soundModel(makeTopologyMergeVertices(*source));
    EXPECT_THAT(model->meshes[0]->kinds(), ElementsAre(cellTetrahedron));
    EXPECT_FALSE(model->hasFunctions());
}

TEST(Copies, ExtractionTakesTheFlaggedCellsWithTheirOldNumbers)
{
    const auto source = makeShownModel(makeTriangles(1, 1), makeHexahedra(3, 1, 1));
    // Nothing is selected and nothing is hidden yet, and both choices refuse with the same status.
    EXPECT_EQ(extractModel(*source, CellChoice::Selected).status, errNoPoints);
    EXPECT_EQ(extractModel(*source, CellChoice::Visible).status, errNoPoints);

    MeshClass& cubes = *source->meshes[1];
    cubes.setCellSelected({cellHexahedron, 2}, true);
    const auto selected = soundModel(extractModel(*source, CellChoice::Selected));
    EXPECT_EQ(selected->vertexFunctionNames, QStringList{"OldVrtIndx"});
    EXPECT_EQ(selected->cellFunctionNames, QStringList{"OldCllIndx"});
    // The triangle mesh has no selected cell but keeps its place as an empty block, so the cubes
    // stay at position 1. The third cube carries its old number 2 and starts at x = 2.
    EXPECT_THAT(selected->meshes[0]->points, IsEmpty());
    EXPECT_THAT(selected->meshes[1]->cellFunctions[0][cellHexahedron], ElementsAre(2));
    EXPECT_EQ(selected->bboxMin.x, 2);

    // The plane at x = 1 leaves two of the three cubes visible. The triangles are not cut and
    // count as visible in full.
    cubes.set_plane_intersect({{1, 0, 0}, {1, 0, 0}});
    const auto visible = soundModel(extractModel(*source, CellChoice::Visible));
    EXPECT_EQ(visible->meshes[0]->cellCount(cellTriangle), 2);
    EXPECT_EQ(visible->meshes[1]->cellCount(cellHexahedron), 2);

    // Takes back the only selected cell, so the choice is empty again although the cut is still
    // there.
    cubes.setCellSelected({cellHexahedron, 2}, false);
    const DerivedModel nothing = extractModel(*source, CellChoice::Selected);
    EXPECT_EQ(nothing.status, errNoPoints);
    EXPECT_EQ(nothing.model, nullptr);
}

TEST(Copies, ABlockThatCannotBePreparedGivesAStatusAndNoModel)
{
    const auto source = mixedSource();
    // The grid now has one point fewer than its 3 x 3 x 3 size calls for, so preparing the block
    // fails.
    source->grids[0]->points.pop_back();
    const DerivedModel result = createSurface(*source);
    EXPECT_EQ(result.status, errUnknown);
    EXPECT_EQ(result.model, nullptr);
}

TEST(CornerFunctions, SixValuesOfATriangleBecomeTwoAtEachCorner)
{
    const auto source = makeShownModel(trianglesWithCellFunctions(7));
    MeshClass& shared = *source->meshes[0];
    // Two extra numbers for each of the four vertices: vertex 2 has 20 and 21. They must follow
    // their vertex when the corners are separated.
    shared.vertexExtras = {0, 1, 10, 11, 20, 21, 30, 31};
    shared.extrasPerVertex = 2;
    // The border edges and the shown cell function are set so that the test can see them replaced
    // in the result.
    source->toggleBorderEdges();
    source->functionMode = FunctionMode::Cell;
    source->setCurrentFunction(2);

    const auto model = soundModel(convert6CellFuncsTo2VertFuncs(*source));
    const MeshClass& mesh = *model->meshes[0];
    // Cell functions 0, 2 and 4 become CellFunc0 at the three corners, and 1, 3 and 5 become
    // CellFunc1. The first triangle thus gets 0, 20, 40 and 10, 30, 50. The seventh function stays
    // a cell function.
    EXPECT_EQ(model->vertexFunctionNames, (QStringList{"v0", "CellFunc0", "CellFunc1"}));
    EXPECT_EQ(model->cellFunctionNames, QStringList{"c6"});
    EXPECT_EQ(model->shownFunction(),
              (ShownFunction{FunctionMode::Vertex, 0, ValueRange::between(0, 11)}));
    EXPECT_EQ(mesh.points, separateTriangles(shared)->points);
    // Each triangle gets its own three points, since a shared point could hold only one value for
    // both triangles.
    EXPECT_THAT(mesh.cells[cellTriangle], ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(mesh.vertexFunctions,
                ElementsAre(ElementsAre(0, 1, 11, 0, 11, 10), ElementsAre(0, 20, 40, 1, 21, 41),
                            ElementsAre(10, 30, 50, 11, 31, 51)));
    EXPECT_THAT(mesh.cellFunctions[0][cellTriangle], ElementsAre(60, 61));
    EXPECT_THAT(mesh.vertexExtras, ElementsAre(0, 1, 10, 11, 30, 31, 0, 1, 30, 31, 20, 21));
    EXPECT_THAT(mesh.boundaryEdges, IsEmpty());
}

TEST(CornerFunctions, OtherModelsAreRefused)
{
    // Six cell functions are needed, so five are too few. The other two models have no functions
    // at all and are still refused for their cells, so that reason comes first.
    const std::pair<std::unique_ptr<ModelClass>, CornerRefusal> cases[] = {
        {makeShownModel(trianglesWithCellFunctions(5)), CornerRefusal::TooFewFunctions},
        {makeShownModel(makeTriangles(1, 1), makeHexahedra(1, 1, 1)), CornerRefusal::NotTriangles},
        {makeShownModel(makeTriangles(1, 1), makeGrid(2, 2, 2)), CornerRefusal::NotTriangles},
    };
    for (const auto& [model, refusal] : cases) {
        EXPECT_EQ(checkCornerFunctions(*model), refusal);
        EXPECT_EQ(convert6CellFuncsTo2VertFuncs(*model).status, errPrimitiveType);
    }
}

} // namespace
