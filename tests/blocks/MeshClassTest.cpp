/*
 * Checks how a mesh block guards and copies its data: preparation refuses tables that don't fit
 * the cells, ranges cover the cell kinds together, and clones and extracted parts carry over the
 * right pieces. Cell data is kept per kind, with corners in one flat list, so a cell is named by
 * its kind and its number within that kind. Most tests build a small mesh, change its tables and
 * then prepare, clone or extract.
 */
#include "MeshFixtures.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MeshClass, RefusesCellsAndTablesThatDoNotFit)
{
    // Each entry spoils one thing in a valid mesh of two tetrahedra. Their corners fill a flat
    // list of eight, so dropping one leaves a broken cell, and a table with one entry is too short
    // for two cells.
    const struct {
        const char* name;
        void (*damage)(MeshClass&);
        errors status;
    } damages[]{
        {"point past the end", [](MeshClass& m) { m.cells[cellTetrahedron][7] = 5; },
         errPointIndex},
        {"negative point", [](MeshClass& m) { m.cells[cellTetrahedron][0] = -1; }, errPointIndex},
        {"part of a cell", [](MeshClass& m) { m.cells[cellTetrahedron].pop_back(); }, errUnknown},
        {"few materials", [](MeshClass& m) { setMaterials(m, cellTetrahedron, {1}); }, errUnknown},
        {"empty cell function", [](MeshClass& m) { m.cellFunctions.emplace_back(); }, errUnknown},
        {"short vertex function",
         [](MeshClass& m) {
             m.vertexFunctions.push_back({1, 2});
         },
         errUnknown},
        {"few flags", [](MeshClass& m) { m.cellVisible = flagsOf(cellTetrahedron, {1}); },
         errUnknown},
    };
    for (const auto& [name, damage, status] : damages) {
        SCOPED_TRACE(name);
        const auto mesh = makeTwoTetrahedra();
        // Shown first so that there are triangles, which the refusal must then clear.
        show(*mesh);
        damage(*mesh);
        EXPECT_EQ(mesh->prepare(), status);
        EXPECT_THAT(mesh->triangles, IsEmpty());
    }
}

TEST(MeshClass, CellFunctionRangesSpanAllKindsAndSkipValuesThatAreNotFinite)
{
    const auto mesh = makeTwoTetrahedra();
    // Four corners make two segments, to match the two values given for them below.
    mesh->addCell(cellSegment, std::array{0, 1, 1, 2});
    KindTable<_DREAL>& values = mesh->cellFunctions.emplace_back();
    values[cellSegment] = {kNotANumber, 7};
    values[cellTetrahedron] = {-2, HUGE_VAL};

    ASSERT_EQ(mesh->prepare(), errNone);
    // The lower end comes from the tetrahedra and the upper one from the segments; NaN and
    // infinity count for neither.
    EXPECT_THAT(mesh->cellFunctionRanges, ElementsAre(ValueRange::between(-2, 7)));
}

TEST(MeshClass, CloneDrawsAlikeButHasNoUndoFlagsOrOverlay)
{
    const auto mesh = makeTwoTetrahedra();
    show(*mesh);
    mesh->cellVisibleUndo = flagsOf(cellTetrahedron, {1, 0});
    // The selection is copied to the clone, while the overlay triangles made from it are not.
    mesh->setCellSelected({cellTetrahedron, 1}, true);
    mesh->constructSelectedTriangles();

    const auto copy = mesh->clone();
    EXPECT_EQ(copy->triangles, mesh->triangles);
    EXPECT_EQ(copy->triangleSource(5), mesh->triangleSource(5));
    EXPECT_EQ(copy->cellSelected, mesh->cellSelected);
    EXPECT_FALSE(copy->cellVisibleUndo);
    EXPECT_THAT(copy->selectedTriangles, IsEmpty());
}

TEST(MeshClass, ExtractsFlaggedCellsWithTheirDataAndOldNumbers)
{
    const auto mesh =
        makeMesh(scatteredPoints(6),
                 {{cellSegment, {0, 1}}, {cellTriangle, {0, 1, 3}}, {cellTriangle, {5, 2, 4}}});
    mesh->addVertexFunction({10, 11, 12, 13, 14, 15}, true);
    mesh->extrasPerVertex = 2;
    mesh->vertexExtras = {0, 0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5};
    setMaterials(*mesh, cellTriangle, {7, 8});
    mesh->cellFunctions.push_back(mesh->makeCellTable(0.0));
    mesh->cellFunctions[0][cellTriangle] = {0.5, 1.5};

    // Just the second triangle, 5, 2, 4, is flagged; a kind without flags, here the segment, is
    // left out. Its points keep their order as 2, 4, 5 and become 0, 1, 2, so the corners turn
    // into 2, 0, 1.
    const auto part = mesh->extractCells(flagsOf(cellTriangle, {0, 1}));
    ASSERT_EQ(part->prepare(), errNone);
    EXPECT_THAT(part->kinds(), ElementsAre(cellTriangle));
    EXPECT_THAT(part->cells[cellTriangle], ElementsAre(2, 0, 1));
    EXPECT_THAT(part->points, ElementsAre(mesh->points[2], mesh->points[4], mesh->points[5]));
    // The second function is added by the extraction and holds the old point numbers. The cell
    // functions gain one in the same way, with the old number of the cell.
    EXPECT_THAT(part->vertexFunctions, ElementsAre(ElementsAre(12, 14, 15), ElementsAre(2, 4, 5)));
    EXPECT_THAT(part->functionFlags, ElementsAre(1, 0));
    EXPECT_THAT(part->vertexExtras, ElementsAre(2, -2, 4, -4, 5, -5));
    EXPECT_EQ(part->material(cellTriangle, 0), 8);
    EXPECT_THAT(part->cellFunctions.at(0)[cellTriangle], ElementsAre(1.5));
    EXPECT_THAT(part->cellFunctions.at(1)[cellTriangle], ElementsAre(1));

    const auto nothing = mesh->extractCells({});
    // A part without cells or points is valid and must still prepare.
    EXPECT_EQ(nothing->prepare(), errNone);
    EXPECT_THAT(nothing->points, IsEmpty());
}

TEST(MeshClass, ListsTheMaterialsOfVisibleCellsAsFirstSeen)
{
    const auto mesh = makeHexahedra(5, 1, 1);
    EXPECT_THAT(mesh->materials(), IsEmpty());
    setMaterials(*mesh, cellHexahedron, {7, 3, 9, 7, -1});
    mesh->cellVisible = flagsOf(cellHexahedron, {1, 1, 0, 1, 1});
    // The 9 belongs to the hidden cell, the second 7 is a repeat, and -1 is listed like other
    // numbers.
    EXPECT_THAT(mesh->materials(), ElementsAre(7, 3, -1));
}
