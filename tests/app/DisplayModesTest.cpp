/*
 * Runs the display commands on small models opened from text and judges them by the pixels of the
 * frame and the check marks of the actions. The commands behave as toggles: a face mode chosen a
 * second time hides the faces, and other switches are taken back by the same command. A command
 * acts on the active model, or on all of them while the scene is active, so the tests choose the
 * model first. Check marks likewise tell about the active model alone.
 */
#include "app/support/WindowTest.h"

#include <QMenu>

namespace {

class DisplayModes : public WindowTest {
protected:
    // With faces shown by function, the isolines are what is black in the frame.
    int blackPixels() const { return countPixels(frame(), Qt::black, 30); }
    bool isChecked(const char* name) const { return action(name).isChecked(); }
};

bool isYellow(const QColor& color)
{
    return color.red() > 200 && color.green() > 200 && color.blue() < 150;
}

TEST_F(DisplayModes, FaceModesColourTheFacesAndASecondClickHidesThem)
{
    open("triangle.off", kTriangleOff);
    const _DREAL3 inside{1, 1, 0};
    EXPECT_PRED1(isYellow, colorAt(inside));
    // After this long sideways drag the front of the triangle has to face the viewer again, in its
    // yellow.
    drag(view(), {0, 0}, {360, 0});
    EXPECT_PRED1(isYellow, colorAt(inside));

    pressKeys(view(), QKeySequence("Alt+S"));
    EXPECT_GT(colorAt(inside).blue(), colorAt(inside).red() + 50); // The back.
    EXPECT_FALSE(isChecked("actionViewFacesNormal"));

    pressKeys(view(), QKeySequence("Alt+H"));
    EXPECT_EQ(colorAt(inside).saturation(), 0);

    // The same mode a second time: faces go altogether, and with no edges on, nothing is left to
    // draw.
    pressKeys(view(), QKeySequence("Alt+H"));
    EXPECT_EQ(drawnPixels(), 0);
    EXPECT_FALSE(isChecked("actionViewFacesHidden"));
}

TEST_F(DisplayModes, MaterialsAndFunctionsHaveColoursOfTheirOwn)
{
    open("two.mesh", kTwoMaterialsMesh);
    EXPECT_FALSE(action("actionViewFacesFunction").isEnabled());
    trigger("actionViewFacesMaterial");
    EXPECT_FALSE(isNear(colorAt({0.5, 0.5, 1}), colorAt({1.5, 0.5, 1}), 30));
    trigger("actionRemove");

    open("grid.dat", kGridDat);
    EXPECT_FALSE(action("actionViewFacesMaterial").isEnabled());
    trigger("actionViewFacesFunction");
    // Points close to either end of the grid take the colours of the two ends of the scale, blue
    // for low and red for high.
    EXPECT_PRED3(isNear, colorAt({0.05, 1, 1}), QColor(0, 0, 224), 3);
    EXPECT_PRED3(isNear, colorAt({1.95, 1, 1}), QColor(224, 0, 0), 3);
    trigger("actionViewColorLines");
    EXPECT_GT(blackPixels(), 1000);

    trigger("actionViewFacesNormal");
    EXPECT_EQ(blackPixels(), 0);
    // Isolines belong to the function mode, so leaving it also switches them off.
    EXPECT_FALSE(isChecked("actionViewColorLines"));
}

TEST_F(DisplayModes, EachToggleShowsAtOnceAndCanBeTakenBack)
{
    // Of one material, so that the face between the cells is an inner one.
    open("one.mesh", QByteArray(kTwoMaterialsMesh).replace(" 2\nEnd", " 1\nEnd").toStdString());
    // Turned aslant, so that edges and axes along the line of sight show too.
    drag(view(), {0, 0}, {50, 40});
    const auto expectToggles = [&](const char* command) {
        const QImage before = frame();
        trigger(command);
        EXPECT_GT(countDifferences(frame(), before), 50) << command;
        trigger(command);
        EXPECT_EQ(countDifferences(frame(), before), 0) << command;
    };
    for (const char* command : {"actionViewPoint", "actionViewSurfaceEdges", "actionShowAxes",
                                "actionViewBoundingBox", "actionViewTransparent"})
        expectToggles(command);
    // Inner edges lie behind the outer faces, so the faces stay transparent while this toggle is
    // tried.
    trigger("actionViewTransparent");
    expectToggles("actionViewInnerEdges");

    dialogs.chooseColor(Qt::darkGreen);
    trigger("actionChangeBackgroundColor");
    EXPECT_EQ(frame().pixelColor(0, 0), QColor(Qt::darkGreen));
}

TEST_F(DisplayModes, AGridShowsItsContourOrAllItsSurfaceEdges)
{
    open("grid.dat", kGridDat);
    // Normal faces are on at the start, so this hides them and the pixels counted below are those
    // of edges only.
    trigger("actionViewFacesNormal");
    trigger("actionViewContourEdges");
    const int contour = drawnPixels();
    EXPECT_GT(contour, 0);

    trigger("actionViewSurfaceEdges");
    EXPECT_GT(drawnPixels(), contour * 1.2);
    EXPECT_FALSE(isChecked("actionViewContourEdges"));

    trigger("actionViewSurfaceEdges");
    EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(DisplayModes, ACommandGoesToTheActiveModelOrFromTheSceneToAll)
{
    open("a.mesh", kTwoMaterialsMesh);
    open("b.off", kCubeOff);
    // The model opened last is the active one, so the points go to b.off and a.mesh stays without
    // them.
    trigger("actionViewPoint");
    activateModel("a.mesh");
    EXPECT_FALSE(isChecked("actionViewPoint"));

    activateModel("Scene");
    trigger("actionViewSurfaceEdges");
    trigger("actionViewFacesMaterial");
    for (const char* name : {"a.mesh", "b.off"}) {
        activateModel(name);
        EXPECT_TRUE(isChecked("actionViewSurfaceEdges")) << name;
        EXPECT_EQ(model().faceMode(), FaceMode::Material) << name;
    }
    // The loop ended with b.off active, so this mark is that model's, and the commands given to
    // all have left it alone.
    EXPECT_TRUE(isChecked("actionViewPoint"));
}

TEST_F(DisplayModes, EveryLightIsSwitchedByItself)
{
    open("cube.off", kCubeOff);
    const QList<QAction*> lights = child<QMenu>(window(), "menuLight").actions();
    const auto states = [&] {
        QString text;
        for (const QAction* light : lights)
            text += light->isChecked() ? '+' : '-';
        return text;
    };
    const auto brightness = [&] { return colorAt({0.5, 0.5, 1}).red(); };
    // Stops the test here if the lights differ, as the steps below rely on the first being off and
    // the second on.
    ASSERT_EQ(states(), "-++++");
    const int atStart = brightness();

    lights[1]->trigger();
    EXPECT_EQ(states(), "--+++");
    EXPECT_LT(brightness(), atStart - 50);
    lights[0]->trigger();
    EXPECT_EQ(states(), "+-+++");
    EXPECT_GE(brightness(), atStart);
}

} // namespace
