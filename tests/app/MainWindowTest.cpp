/*
 * Checks the main window as a whole: how the view shares the room with docks and bars, and how
 * actions, the panel menu, icons and full screen state follow what happens. The expectations are
 * read from the widgets themselves after each step. Layout changes made directly on the window
 * need settle() before anything is measured.
 */
#include "app/support/WindowTest.h"

#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWindow>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class MainWindow : public WindowTest {
protected:
    // Reads the checked entries of the menu, not the docks themselves, and returns them in menu
    // order.
    QStringList shownPanels() const
    {
        QStringList titles;
        for (const QAction* entry : child<QMenu>(window(), "menuPanels").actions())
            if (entry->isChecked())
                titles << entry->text();
        return titles;
    }

    /// The view leaves no more than a splitter's width to the bars, the docks or the frame.
    void expectViewFillsTheRest(int left, int right)
    {
        // Both arguments are the widths taken by docks at that side, 0 for none. The area is in
        // window coordinates, so that it can be compared with the bars.
        const QRect area(view().mapTo(&window(), {}), view().size());
        EXPECT_NEAR(area.left(), left, 8);
        EXPECT_NEAR(area.right(), window().width() - right, 8);
        EXPECT_NEAR(area.top(), child<QToolBar>(window()).geometry().bottom(), 2);
        EXPECT_NEAR(area.bottom(), window().statusBar()->y(), 2);

        const QRect cube = drawnArea(frame(), background());
        // A cube seen from the front has to be drawn square; a camera that kept the aspect of an
        // earlier size would stretch it.
        EXPECT_NEAR(cube.width(), cube.height(), 2);
        EXPECT_LE((cube.center() - view().rect().center()).manhattanLength(), 2);
        EXPECT_NEAR(model().camera.aspect, 1.0 * area.width() / area.height(), 1e-5);
    }
};

TEST_F(MainWindow, TheViewFillsWhatDocksAndBarsLeave)
{
    open("cube.off", kCubeOff);
    QDockWidget& objects = panel("ObjectsControl");
    QDockWidget& intersection = panel("IntersectControl");
    expectViewFillsTheRest(objects.width(), intersection.width());

    intersection.close();
    settle();
    expectViewFillsTheRest(objects.width(), 0);

    window().addDockWidget(Qt::RightDockWidgetArea, &objects);
    settle();
    expectViewFillsTheRest(0, objects.width());
}

TEST_F(MainWindow, TheFullScreenActionFollowsTheWindow)
{
    const QAction& fullScreen = action("actionShowFullScreen");
    // Taken before the key is pressed, since growing beyond it is the sign that full screen has
    // been reached.
    const int height = window().height();
    pressKeys(view(), Qt::Key_F12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().height() > height; }));
    open("cube.off", kCubeOff);
    EXPECT_TRUE(window().isFullScreen());
    EXPECT_TRUE(fullScreen.isChecked());

    restart();
    // The action is looked up anew, as the reference above was taken before the restart.
    EXPECT_TRUE(QTest::qWaitFor([&] { return action("actionShowFullScreen").isChecked(); }));
    window().showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !action("actionShowFullScreen").isChecked(); }));
}

TEST_F(MainWindow, CommandsAndPanelsFollowTheActiveModel)
{
    // Joins the enabled ones in the order of the list, so one comparison covers the disabled ones
    // too: "Refresh" alone says that the other five are off.
    const auto enabled = [&] {
        QStringList names;
        for (const QString name :
             {"Refresh", "ModelInfo", "FMZCM", "MassSelect", "GridToMesh", "TransformAllAsActive"})
            if (action("action" + name).isEnabled())
                names << name;
        return names.join(' ');
    };
    EXPECT_EQ(enabled(), "");
    EXPECT_THAT(shownPanels(), ElementsAre("Objects"));

    open("cube.off", kCubeOff);
    EXPECT_EQ(enabled(), "Refresh ModelInfo FMZCM MassSelect");
    EXPECT_EQ(action("actionShowIn3D").isEnabled(), view().format().stereo());
    trigger("actionFMZCM");
    EXPECT_EQ(enabled(), "Refresh ModelInfo MassSelect");
    EXPECT_TRUE(action("actionViewFacesMaterial").isEnabled());

    open("grid.dat", kGridDat);
    trigger("actionViewFacesFunction");
    EXPECT_EQ(enabled(), "Refresh ModelInfo GridToMesh TransformAllAsActive");
    EXPECT_THAT(shownPanels(),
                UnorderedElementsAre("Objects", "Intersection", "IJK control", "Functions",
                                     "Isosurfaces control", "Color size control", "Gradient"));

    activateModel("cube.off");
    EXPECT_THAT(shownPanels(), ElementsAre("Objects", "Intersection"));
    // With this entry active the commands and panels are those of no particular model, though two
    // are open.
    activateModel("Scene");
    EXPECT_EQ(enabled(), "Refresh");
    EXPECT_THAT(shownPanels(), ElementsAre("Objects"));
}

TEST_F(MainWindow, TheProgramIconMarksTheWindowAndItsBoxes)
{
    const QIcon icon(":/norvexa");
    // A null icon would give empty images, and these could compare equal without any icon being
    // shown.
    ASSERT_FALSE(icon.isNull());
    const auto sameIcon = [&](const QIcon& shown) {
        return shown.pixmap(64).toImage() == icon.pixmap(64).toImage();
    };
    EXPECT_TRUE(sameIcon(window().windowIcon()));
    EXPECT_TRUE(sameIcon(window().windowHandle()->icon()));
    open("cube.off", kCubeOff);
    for (const char* command : {"actionAbout", "actionModelInfo", "actionPreferences"}) {
        SCOPED_TRACE(command);
        dialogs.answer([&](QDialog& dialog) {
            EXPECT_TRUE(sameIcon(dialog.windowIcon()));
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                EXPECT_EQ(box->iconPixmap().toImage(), icon.pixmap(64).toImage());
            }
            // Closes the dialog after the checks, so that the next command can open its own.
            dialog.accept();
        });
        trigger(command);
    }
}

TEST_F(MainWindow, AboutNamesTheProgramAndExitClosesIt)
{
    dialogs.answerMessage();
    trigger("actionAbout");
    EXPECT_EQ(dialogs.lastMessage().title, "About Norvexa v 1.1.0 local");
    // The expression has to match the whole text. The dots stand for the time and date of
    // compilation, which differ between builds, and fix only their widths: two characters for the
    // day fit " 7" as well as "17".
    EXPECT_THAT(dialogs.lastMessage().text.toStdString(),
                testing::MatchesRegex("The <b>Norvexa</b> is 3d viewer.<br/>Current version 1.1.0 "
                                      "local<br/>Compiled in ..:..:.. ... .. ....\\."));
    trigger("actionClose");
    EXPECT_FALSE(window().isVisible());
}

} // namespace
