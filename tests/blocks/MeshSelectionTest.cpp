/*
 * Selects cells of small meshes by a dragged box, by points and by levels of neighbours, and
 * checks both the flags and the returned counts. Box selection marks points first, and
 * selectCellsByPoints then turns them into cells and uses them up. Results are drawn as strings,
 * '#' for a selected cell, followed by the count, so one comparison covers both.
 */
#include "MeshFixtures.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

SelectionFrustum band(double left, double right, double bottom = -1, double top = 2)
{
    SelectionFrustum frustum;
    const std::array<_DREAL3, 4> corners{
        {{left, top, 5}, {right, top, 5}, {right, bottom, 5}, {left, bottom, 5}}};
    // Corners come in pairs, the even one at z = 5 and the odd one at z = -5. Corner 3, for
    // example, is the right top one moved back by 10.
    for (std::size_t corner = 0; corner < frustum.size(); ++corner)
        frustum[corner] = corners[corner / 2] - _DREAL3{0, 0, corner % 2 * 10.0};
    return frustum;
}

/// One character a hexahedron.
std::string selected(const MeshClass& row)
{
    std::string picture;
    for (const std::uint8_t flag : row.cellSelected.value()[cellHexahedron])
        picture += flag ? '#' : '.';
    return picture;
}

} // namespace

TEST(MeshSelection, ABandCatchesPointsOnItsSidesButNoneWithoutArea)
{
    const auto row = makeHexahedra(3, 1, 1);
    // Points at x = 1 and x = 2 are caught, four each, though x = 1 lies exactly on the side.
    // Raising the bottom to 0.5 leaves the upper half of them.
    EXPECT_EQ(row->selectPointsInBox(band(1, 2.5)), 8);
    EXPECT_EQ(row->selectPointsInBox(band(1, 2.5, 0.5)), 4);
    EXPECT_EQ(row->selectPointsInBox(band(1, 1)), 0);
    EXPECT_EQ(row->selectPointsInBox(band(0, 3, 1, 1)), 0);
    EXPECT_EQ(row->selectPointsInBox(band(0.5, 0.5, 0.5, 0.5)), 0);
}

TEST(MeshSelection, PointsTurnIntoCellsByTheRule)
{
    const auto row = makeHexahedra(5, 1, 1);
    row->addCell(cellSegment, std::array{1, 2});
    const auto drag = [&](double left, double right, const PointSelectionRule& rule) {
        row->selectPointsInBox(band(left, right));
        const int count = row->selectCellsByPoints(rule);
        return selected(*row) + std::to_string(count);
    };
    // Cells 0 and 2 have just one side among the points and count only when a single vertex is
    // enough. The segment has both its points caught, yet adds nothing to the count.
    EXPECT_EQ(drag(1, 2, {.allVertices = false}), "###..3");
    EXPECT_EQ(drag(1, 2, {}), ".#...1");

    row->massSelect = true;
    row->cellVisible = flagsOf(cellHexahedron, {1, 1, 1, 0, 1});
    // The count tells how many cells the points catch, not how many change. Cells 3 and 4 are
    // caught, so it is 2, though hidden cell 3 stays unselected. Likewise the deselecting drag
    // catches four cells but leaves the hidden one selected.
    EXPECT_EQ(drag(3, 5, {}), ".#..#2");
    EXPECT_EQ(drag(3, 5, {.visibleOnly = false}), ".#.##2");
    EXPECT_EQ(drag(0, 4, {.deselect = true}), "...##4");
    EXPECT_EQ(row->selectCellsByPoints({}), 0) << "the points are used up";
}

TEST(MeshSelection, GrowsByLevelsOfNeighbours)
{
    const auto row = makeHexahedra(7, 1, 1);
    row->addCell(cellSegment, std::array{3, 7});
    EXPECT_EQ(row->growSelection({}), 0);
    EXPECT_FALSE(row->cellSelected);

    const auto result = [&](int count) { return selected(*row) + std::to_string(count); };
    EXPECT_EQ(result(row->selectAroundVertex(3, {1, true})), "..##...2");
    // Level 1 is the cells at the point, and each level is counted with those before it: 2 cells,
    // then 4, make 6. With the second member true, just the outermost level is selected and
    // counted.
    EXPECT_EQ(result(row->selectAroundVertex(3, {2, false})), ".####..6");
    EXPECT_EQ(result(row->selectAroundVertex(3, {2, true})), ".#..#..2");
    EXPECT_EQ(result(row->selectAroundCell({cellHexahedron, 3}, {3, true})), ".#...#.2");
    EXPECT_EQ(result(row->selectAroundCell({cellHexahedron, 7}, {3, false})), ".......0");
    EXPECT_EQ(result(row->selectAroundCell({cellSegment, 0}, {3, false})), ".......0");
    EXPECT_EQ(result(row->selectAroundCell({cellHexahedron, 0}, {1, true})), "#......1");
    EXPECT_EQ(result(row->growSelection({0, true})), "#......0");
    EXPECT_EQ(result(row->growSelection({2, false})), "###....5");
    // Starting from three cells, the seven levels hold 4, 5, 6, 7, 7, 7 and 7 cells, which add up
    // to 43. Levels that find nothing new still count, so a huge number of them has to stop at the
    // largest int instead of overflowing.
    EXPECT_EQ(result(row->growSelection({7, false})), "#######43");
    EXPECT_EQ(row->growSelection({2'000'000'000, false}), std::numeric_limits<int>::max());
    EXPECT_EQ(result(row->growSelection({1, true})), ".......0");
}

TEST(MeshSelection, GrowsAcrossCellsOfEveryKindButSegments)
{
    // Three hexahedra in a row, then a tetrahedron on the far side of the last, a triangle on its
    // tip, and a second tetrahedron on a corner of the triangle. The segment would be a short cut.
    const auto mesh = makeHexahedra(3, 1, 1);
    for (int point = 0; point < 6; ++point)
        mesh->points.push_back({4.0 + point, point * 0.5, 1});
    mesh->addCell(cellTetrahedron, std::array{3, 7, 11, 16});
    mesh->addCell(cellTriangle, std::array{16, 17, 18});
    mesh->addCell(cellTetrahedron, std::array{17, 19, 20, 21});
    mesh->addCell(cellSegment, std::array{0, 21});
    const auto result = [&](int count) {
        std::string picture;
        for (const CellKind kind : {cellTriangle, cellTetrahedron, cellHexahedron}) {
            for (const std::uint8_t flag : mesh->cellSelected.value()[kind])
                picture += flag ? '#' : '.';
            picture += ' ';
        }
        return picture + std::to_string(count);
    };

    const struct {
        // The six cells form a chain, so each level adds one cell from either end. Four levels
        // count 1 + 2 + 3 + 4 = 10, and nine count 21 + 3 * 6 = 39. Level 7 alone is empty.
        NeighbourLevels reach;
        const char* fromTheFirstHexahedron;
        const char* fromTheLastPoint;
    } cases[] = {
        {{1, true}, ". .. #.. 1", ". .# ... 1"},    {{3, true}, ". .. ..# 1", ". #. ... 1"},
        {{4, true}, ". #. ... 1", ". .. ..# 1"},    {{5, true}, "# .. ... 1", ". .. .#. 1"},
        {{6, true}, ". .# ... 1", ". .. #.. 1"},    {{7, true}, ". .. ... 0", ". .. ... 0"},
        {{4, false}, ". #. ### 10", "# ## ..# 10"}, {{9, false}, "# ## ### 39", "# ## ### 39"},
    };
    for (const auto& [reach, fromTheFirstHexahedron, fromTheLastPoint] : cases) {
        EXPECT_EQ(result(mesh->selectAroundCell({cellHexahedron, 0}, reach)),
                  fromTheFirstHexahedron)
            << reach.levels;
        EXPECT_EQ(result(mesh->selectAroundVertex(21, reach)), fromTheLastPoint) << reach.levels;
    }
}

TEST(MeshSelection, TheOverlayHasASharedFaceOnceWhateverIsShown)
{
    const auto mesh = makeTwoTetrahedra();
    setMaterials(*mesh, cellTetrahedron, {1, 2});
    mesh->cellVisible = flagsOf(cellTetrahedron, {0, 0});
    mesh->selectAroundVertex(1, {});
    ASSERT_EQ(mesh->constructSelectedTriangles(), errNone);
    // Two tetrahedra have eight faces, and the shared one is taken once despite the different
    // materials and both cells being hidden.
    EXPECT_EQ(mesh->selectedTriangles.size(), 7U);

    mesh->setCellSelected({cellTetrahedron, 1}, false);
    mesh->constructSelectedTriangles();
    EXPECT_THAT(mesh->selectedTriangles, ElementsAre(Triangle{0, 2, 1}, Triangle{0, 1, 3},
                                                     Triangle{0, 3, 2}, Triangle{1, 2, 3}));
    mesh->clearSelection();
    EXPECT_THAT(mesh->selectedTriangles, IsEmpty());
    EXPECT_FALSE(mesh->cellSelected);
}
