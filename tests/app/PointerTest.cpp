// These run a second time on a screen scaled by 2.

#include "app/support/ToolTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

using PointerTest = ToolTest;

TEST_F(PointerTest, PicksPointsAndCellsAndMeasuresADistance)
{
    addSlab();
    const QString box = "X in [0;4]; Y in [0;4]; Z in [0;1]";
    const QImage plain = frame();
    click(view(), positionOf({1, 1, 1}));
    EXPECT_EQ(statusText(), box);

    // The numbers follow 4 * i + j for faceOf(i, j): 4 * 3 + 1 = 13 here, and later 6 for (1, 2)
    // and 10 for (2, 2).
    pickCell(faceOf(3, 1));
    EXPECT_EQ(statusText(), box + " ; Hexahedron # 13; Material # 2");
    EXPECT_TRUE(isNear(colorAt(faceOf(3, 1)), Qt::white, 30));
    EXPECT_THAT(selectedCells(), IsEmpty());
    EXPECT_FALSE(action("actionEditPoint").isEnabled());

    // The click lands 5 pixels right of and above the corner, so the pick has to reach for a
    // vertex nearby.
    click(view(), positionOf({0, 0, 1}) + QPoint(5, -5), Qt::ShiftModifier);
    EXPECT_EQ(statusText(), box + "; Point: (0;0;1); (Zone number=0; Vertex number=25)");
    EXPECT_TRUE(isNear(colorAt({0, 0, 1}), Qt::white, 30));
    EXPECT_TRUE(action("actionEditPoint").isEnabled());

    // The ruler starts from the point already picked, so one more pick completes the measurement.
    trigger("actionRuler");
    pickPoint({3, 4, 1});
    EXPECT_EQ(statusText(), box);
    EXPECT_EQ(model().pointOf(model().prevPick()), (_DREAL3{0, 0, 1}));
    EXPECT_EQ(model().pointOf(model().currentPick()), (_DREAL3{3, 4, 1}));
    const qreal ratio = view().devicePixelRatioF();
    // The label stands beside the middle of the line from (0, 0, 1) to (3, 4, 1). Frames are in
    // device pixels, so on the scaled screen the 50 by 16 area becomes 100 by 32.
    const QRect label((positionOf({1.5, 2, 1}) + QPoint(20, -16)) * ratio, QSize(50, 16) * ratio);
    EXPECT_GT(countDifferences(frame().copy(label), plain.copy(label)), 30) << "the distance";

    trigger("actionRuler");
    EXPECT_EQ(countDifferences(frame(), plain), 0);
}

TEST_F(PointerTest, SelectsByBandAndByClick)
{
    ModelClass& slab = addSlab();
    const QColor unselected = colorAt(faceOf(1, 1));
    trigger("actionMassSelect");
    const QPoint from = positionOf({0.8, 3.2, 1});
    const QPoint to = positionOf({3.2, 1.8, 1});
    const QImage plain = frame();
    pressMouse(view(), from);

    // A frame of the models would now be empty.
    slab.setVisible(false);
    // If the move redrew the models, the hidden slab would vanish from the frame and far more than
    // the band would change.
    moveMouse(view(), to);
    const QImage banded = frame();
    slab.setVisible(true);
    const qreal ratio = view().devicePixelRatioF();
    const QRect band(from * ratio, to * ratio);
    const auto changedIn = [&](const QRect& area) {
        return countDifferences(banded.copy(area), plain.copy(area));
    };
    // More than one width but less than a quarter of the area means an outline, not a filled band.
    // The equal count in the wider area shows that nothing changed further out.
    const int changed = changedIn(band.adjusted(-2, -2, 2, 2));
    EXPECT_GT(changed, band.width());
    EXPECT_LT(changed, band.width() * band.height() / 4);
    EXPECT_EQ(changedIn(band.adjusted(-40, -40, 40, 40)), changed);

    releaseMouse(view(), to);
    // Only cells wholly inside the band count: it reaches down to Y = 1.8, yet the cell at (1, 1),
    // which ends at Y = 2, stays out.
    EXPECT_THAT(selectedCells(), ElementsAre(6, 10));
    EXPECT_TRUE(isNear(colorAt(faceOf(1, 2)), Qt::white, 30));
    EXPECT_EQ(colorAt(faceOf(1, 1)), unselected);
    // The right button takes cells away; this band encloses cell 6 but not 10.
    drag(view(), positionOf({2.2, 1.8, 1}), from, Qt::RightButton);
    EXPECT_THAT(selectedCells(), ElementsAre(10));
    drag(view(), {2, 2}, {9, 9});
    EXPECT_FALSE(action("actionMassSelect").isChecked()) << "an empty band ends the mode";

    // Single clicks continue with the selection that the band left.
    trigger("actionMassSelectCheck");
    pickCell(faceOf(3, 0));
    EXPECT_THAT(selectedCells(), ElementsAre(10, 12));
    pickCell(faceOf(2, 2), Qt::RightButton);
    EXPECT_THAT(selectedCells(), ElementsAre(12));

    trigger("actionMassSelectClean");
    EXPECT_EQ(countDifferences(frame(), plain), 0);
    EXPECT_FALSE(action("actionEditSelectMaterial").isEnabled());
}

TEST_F(PointerTest, AHiddenModelIsNeitherPickedNorSelected)
{
    addSlab();
    runObjectsCommand("Show/Hide");
    ASSERT_FALSE(model().isVisible());
    pickCell(faceOf(1, 1));
    EXPECT_EQ(model().currentPick(), Pick{});
    pickPoint({1, 1, 1});
    EXPECT_EQ(model().currentPick(), Pick{});
    trigger("actionMassSelect");
    // On a visible slab this same band selects cells 6 and 10.
    drag(view(), positionOf({0.8, 3.2, 1}), positionOf({3.2, 1.8, 1}));
    EXPECT_THAT(selectedCells(), IsEmpty());
    EXPECT_FALSE(action("actionMassSelect").isChecked()) << "the band caught nothing";
}

TEST_F(PointerTest, APickedPointFarFromTheOriginIsMarkedWhereItLies)
{
    // Points 0.1 apart, where single precision has steps of up to 0.125.
    open("far.obj", "v 1000000 2000000 -500000\nv 1000000.4 2000000 -500000\n"
                    "v 1000000.4 2000000.4 -500000\nv 1000000 2000000.4 -500000\n"
                    "v 1000000.1 2000000.3 -500000\n");
    for (const _DREAL3& point :
         {_DREAL3{1000000.1, 2000000.3, -500000}, _DREAL3{1000000.4, 2000000, -500000}}) {
        pickPoint(point);
        // In single precision 2000000.3 would come back as 2000000.25, so this exact comparison
        // needs coordinates kept in double precision.
        ASSERT_EQ(model().pointOf(model().currentPick()), point);
        EXPECT_TRUE(isNear(colorAt(point), Qt::white, 30));
    }
}

TEST_F(PointerTest, APointCloudIsPickedByItsPoints)
{
    open("cloud.obj", "v 0 0 0\nv 2 0 0\nv 2 2 0\nv 0 2 0\nv 1 1 0\n");
    pickPoint({2, 2, 0});
    EXPECT_EQ(model().pointOf(model().currentPick()), (_DREAL3{2, 2, 0}));
    pickPoint({1, 1, 0});
    EXPECT_EQ(model().pointOf(model().currentPick()), (_DREAL3{1, 1, 0}));
    // There is no cell to hit between the points, and the miss also drops the point picked just
    // before.
    pickCell({1.5, 1.5, 0});
    EXPECT_EQ(model().currentPick(), Pick{});
}
