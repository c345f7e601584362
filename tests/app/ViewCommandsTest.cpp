/*
 * Drives actions, keys and picks through the window and checks what is left: the models, the
 * selection, the title, the status text or the drawn pixels. Answers to dialogs are queued before
 * the step that opens them. The two memory tests hold a limit in an inner scope, look at the
 * failure inside it, and after it ends wait for the view to draw again without a further command.
 */
#include "app/support/Screen.h"
#include "app/support/ToolTest.h"
#include "base/MemoryGuard.h"
#include "support/MemoryLimit.h"

#include <QAbstractButton>
#include <QTest>

#include <functional>
#include <numbers>

using testing::ElementsAre;
using ViewCommands = ToolTest;

TEST_F(ViewCommands, CloseTakesTheDeleteKeyAloneAndNoKeyOfAFocusedField)
{
    addSlab();
    EXPECT_EQ(action("actionRemove").shortcuts(), QList{QKeySequence(Qt::Key_Delete)});

    use("IntersectControl");
    // Two models are open here. A count that stays at 2 shows that the field kept the key; the
    // same Delete on the view then brings it to 1.
    for (const char* keys : {"Ctrl+D", "Del"}) {
        SCOPED_TRACE(keys);
        pressKeys(input("lineEdit_point"), QKeySequence(keys));
        EXPECT_EQ(models().count(), 2);
    }
    pressKeys(view(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(models().count(), 1);
}

TEST_F(ViewCommands, FacesByMaterialStartsOnACleanSelectionAndLeavesItAsItIs)
{
    addSlab();
    trigger("actionMassSelectCheck");
    pickCell(faceOf(1, 0));
    trigger("actionViewFacesMaterial");
    EXPECT_FALSE(model().hasSelectedCells());

    pickCell(faceOf(2, 0));
    pickCell(faceOf(3, 0));
    trigger("actionViewFacesNormal");
    EXPECT_THAT(selectedCells(), ElementsAre(8, 12)) << "for another mode";

    // Entering from the normals mode drops 8 and 12, so the cell picked next, 4, is alone in the
    // selection. The trigger after that finds the mode already on and keeps it.
    trigger("actionViewFacesMaterial");
    pickCell(faceOf(1, 0));
    trigger("actionViewFacesMaterial");
    EXPECT_THAT(selectedCells(), ElementsAre(4)) << "by a second click";
}

TEST_F(ViewCommands, AFailedRefreshLeavesTheTitleOfTheModelThatStays)
{
    open("first.off", kCubeOff);
    const QString title = window().windowTitle();
    ASSERT_TRUE(title.startsWith(files.path("first.off")));
    // The header promises three points and a face that do not follow, so the reload fails and
    // shows the message answered below.
    files.write("first.off", "OFF\n3 1 0\n");
    dialogs.answerMessage();
    trigger("actionRefresh");
    EXPECT_EQ(window().windowTitle(), title);
}

namespace {

/// One polygon of each size from 3 to 60 points, side by side.
std::string polygonsOff()
{
    std::string points;
    std::string faces;
    int count = 0;
    // Makes 58 polygons, the count written in the header, with 1827 points that no two of them
    // share.
    for (int size = 3; size <= 60; ++size) {
        faces += std::to_string(size);
        for (int corner = 0; corner < size; ++corner) {
            const double angle = 2 * std::numbers::pi * corner / size;
            // Circles of radius 1 around x = 3 * size stay apart: the triangle is centred on 9
            // with points 0 to 2, the square on 12 with points 3 to 6.
            points += std::to_string(size * 3 + std::cos(angle)) + ' ' +
                      std::to_string(std::sin(angle)) + " 0\n";
            faces += ' ' + std::to_string(count++);
        }
        faces += '\n';
    }
    return "OFF\n" + std::to_string(count) + " 58 0\n" + points + faces;
}

} // namespace

TEST_F(ViewCommands, TheModelReportScrollsWhereItWouldNotFitTheScreen)
{
    for (const bool isLong : {false, true}) {
        SCOPED_TRACE(isLong ? "long" : "short");
        if (isLong)
            open("polygons.off", polygonsOff());
        else
            addSlab();
        dialogs.answer([&](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            expectWithinScreen(box, isLong);
            box.button(QMessageBox::Ok)->click();
        });
        trigger("actionModelInfo");
        EXPECT_THAT(dialogs.lastMessage().text.toStdString(), testing::HasSubstr("Count of"));
    }
}

TEST_F(ViewCommands, AModelWhoseBuffersOpenGlRefusesStaysAndIsDrawnOnceItCan)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The address sanitizer has an allocator of its own, which ends the program "
                    "when the address space runs out.";
#endif
    addSlab("stays");
    add("grid", makeShownModel(makeGrid(142, 142, 142)));
    {
        // Its points show from a buffer of 34 MB, which no allocator takes from memory that it
        // keeps.
        const AddressSpaceLimit limit(4e6);
        trigger("actionViewPoint");
        EXPECT_EQ(statusText(), "There is no memory to draw grid.");
    }
    EXPECT_THAT(modelNames(), ElementsAre("stays", "grid"));
    // The wait just runs the event loop, so the new attempt to draw has to come from the program
    // itself.
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return statusText() != "There is no memory to draw grid."; }));
    EXPECT_GT(drawnPixels(), 0);
}

TEST_F(ViewCommands, UnderMemoryPressureTheShownModelsStayAndANewOneIsRefused)
{
    // Each has more triangles than the renderer is sent at once.
    add("first", makeShownModel(makeTriangles(100, 100)));
    add("second", makeShownModel(makeTriangles(100, 100)));
    // Written before memory is bound, so that what fails below is the loading and not the making
    // of the file.
    const QString third = files.write("third.off", squareLatticeOff(100));
    {
        const FreeMemoryBound low(1e6);
        trigger("actionZoomIn");
        EXPECT_EQ(statusText(), "There is no memory to draw first, second.");
        EXPECT_EQ(drawnPixels(), 0);
        dialogs.answerMessage();
        open(third);
        EXPECT_EQ(dialogs.lastMessage().text, third + ": Error: there is no memory.");
        EXPECT_THAT(modelNames(), ElementsAre("first", "second"));
    }
    // Nothing but the memory has changed.
    EXPECT_TRUE(QTest::qWaitFor([this] { return drawnPixels() > 0; }));
    EXPECT_THAT(modelNames(), ElementsAre("first", "second"));
    // The same file now opens, which shows that the memory and not its contents had it refused.
    open(third);
    EXPECT_EQ(modelNames().size(), 3);
}
