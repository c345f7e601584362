/*
 * Uses the panels for materials, kinds of cells, zones, functions, opacity and stereo on models
 * built in memory, and checks both the panel and the picture. What a user chooses belongs to a
 * model, so activating another and coming back must restore the lists and the hidden cells. In the
 * lists a trailing star marks a chosen row. A panel reads its model when that model is activated,
 * which the tests use to refresh it after changing the model directly. Values asked for in dialogs
 * are lined up before the button that asks for them.
 */
#include "app/support/ToolTest.h"
#include "view/DisplayCommands.h"

#include <QSlider>

using testing::ElementsAre;

using DisplayPanelsTest = ToolTest;

TEST_F(DisplayPanelsTest, ChoosesAndRenumbersTheMaterialsOfEachModel)
{
    const MeshClass& mesh = *addSlab().meshes.front();
    // The two cells differ in material, which the faces do not show until the material mode is on.
    EXPECT_TRUE(isNear(colorAt(faceOf(1, 1)), colorAt(faceOf(2, 1)), 20));
    trigger("actionViewFacesMaterial");
    EXPECT_FALSE(isNear(colorAt(faceOf(1, 1)), colorAt(faceOf(2, 1)), 20));
    use("MaterialsControl");
    chooseRow(1);
    EXPECT_FALSE(showsModelAt(faceOf(1, 1)));
    EXPECT_TRUE(showsModelAt(faceOf(2, 1)));

    add("other", makeShownModel(withMaterials(makeHexahedra(1, 1, 2), {5, 6})));
    // The panel goes with the material mode, which the new model is not in yet.
    EXPECT_FALSE(showsPanel("MaterialsControl"));
    trigger("actionViewFacesMaterial");
    EXPECT_THAT(rows(), ElementsAre("5*", "6*"));
    runObjectsCommand("Delete");
    EXPECT_TRUE(showsPanel("MaterialsControl"));
    EXPECT_THAT(rows(), ElementsAre("1", "2*"));
    // The choice made for the slab has outlived the visit to the other model.
    EXPECT_FALSE(showsModelAt(faceOf(1, 1)));

    trigger("actionClearVizArr");
    EXPECT_TRUE(showsModelAt(faceOf(1, 1)));
    EXPECT_THAT(rows(), ElementsAre("1*", "2*")) << "the list tells what is drawn";

    chooseRow(1);
    trigger("actionMassSelect");
    // With material 2 chosen only the new number is asked for. Its cells, number 8 among them,
    // change from 2 to 9.
    dialogs.enterValue("9");
    press("pushButton_change");
    EXPECT_EQ(mesh.material(cellHexahedron, 8), 9);
    EXPECT_THAT(rows(), ElementsAre("1*", "9*"));
    press("pushButton_deselectAll");
    EXPECT_FALSE(input("pushButton_apply").isEnabled());
    // With no row chosen the old number is asked for first. Material 2 has just become 9, so it is
    // no longer found.
    dialogs.enterValue("2");
    dialogs.enterValue("3");
    dialogs.answerMessage();
    press("pushButton_change");
    EXPECT_EQ(dialogs.lastMessage().text, "Old material does not exist in original model!");

    activateModel("Scene");
    trigger("actionViewFacesMaterial");
    // The slab is already in material mode, so for it the command counts as a second click.
    EXPECT_EQ(drawnPixels(), 0) << "the mode that a model has turns its faces off";
}

TEST_F(DisplayPanelsTest, ChoosesKindsAndZonesEvenOfTheSameName)
{
    auto mesh = makeHexahedra(1, 1, 1);
    // The box has 8 points, so this is number 8. The triangle runs from the box's edge at x = 1 to
    // x = 3 in the plane of its top face, where it can be seen beside the box.
    mesh->points.push_back({3, 0, 1});
    mesh->addCell(cellTriangle, std::array{5, 8, 7});
    add("mixed", makeShownModel(std::move(mesh)));
    use("PrimitivesControl");
    EXPECT_THAT(rows(), ElementsAre("3*", "Hexahedron*"));
    chooseRow(0);
    EXPECT_FALSE(showsModelAt({0.5, 0.5, 1}));
    EXPECT_TRUE(showsModelAt({1.5, 0.3, 1}));
    for (const char* other : {"Scene", "mixed"})
        activateModel(other);
    trigger("actionViewPoint");
    EXPECT_THAT(rows(), ElementsAre("3*", "Hexahedron")) << "a refresh keeps the choice";
    press("pushButton_apply");
    EXPECT_FALSE(showsModelAt({0.5, 0.5, 1}));
    trigger("actionViewPoint");
    runObjectsCommand("Delete");

    open("twins.dat", R"(VARIABLES = "X", "Y", "Z"
ZONE T="Twin", I=2, J=2, K=1, F=POINT
0 0 0
1 0 0
0 1 0
1 1 0
ZONE T="Twin", I=2, J=2, K=1, F=POINT
2 0 0
3 0 0
2 1 0
3 1 0
)");
    // Kept now, as the next file opened becomes the active model.
    const QString twins = model().displayName();
    use("ZonesControl");
    chooseRow(1);
    // Two zones share a name, so the choice must go by row: the first is hidden and the second
    // stays.
    EXPECT_FALSE(showsModelAt({0.5, 0.5, 0}));
    EXPECT_TRUE(showsModelAt({2.5, 0.5, 0}));

    open(samplePath("duct.dat"));
    EXPECT_THAT(rows(), ElementsAre("Inlet*", "Elbow*", "Diffuser*"));
    // Empties the choice for the duct alone; the twins must come back with theirs.
    press("pushButton_deselectAll");
    press("pushButton_apply");
    activateModel(twins);
    EXPECT_THAT(rows(), ElementsAre("Twin", "Twin*"));
    EXPECT_FALSE(showsModelAt({0.5, 0.5, 0}));
}

TEST_F(DisplayPanelsTest, ShowsFunctionsWithTheirLegendAndIsolines)
{
    addSlab();
    trigger("actionViewFacesFunction");
    const QColor low = colorAt({0.05, 1.5, 1});
    const QColor high = colorAt({3.95, 1.5, 1});
    const QImage legend = panel("GradientControl").grab().toImage();
    // Rows of the image count downward, so row 223 is near the low end of the legend and row 27
    // near the high end.
    const auto hueAt = [&](int y) { return legend.pixelColor(15, y).hue(); };
    EXPECT_NEAR(low.hue(), hueAt(223), 15);
    EXPECT_NEAR(high.hue(), hueAt(27), 15);
    EXPECT_GT(std::abs(low.hue() - high.hue()), 100);

    use("ColorSizeControl");
    trigger("actionViewColorLines");
    type("spinBox_palette_size", "4");
    const auto showsLineAt = [&](double x) { return isNear(colorAt({x, 1.5, 1}), Qt::black, 30); };
    // Four colours over a slab 4 units long change at x = 1, 2 and 3, so there is a line at 1 and
    // none at 1.5.
    EXPECT_TRUE(showsLineAt(1));
    EXPECT_FALSE(showsLineAt(1.5));
    press("checkBox_exact");
    // An exact list replaces the even levels: the line moves to where the function takes this
    // value.
    enter("lineEdit_exact", QString::number(slabValue(1.5)));
    EXPECT_FALSE(showsLineAt(1));
    EXPECT_TRUE(showsLineAt(1.5));

    press("checkBox_color");
    EXPECT_LT(colorAt({0.05, 1.5, 1}).saturation(), 10);
    EXPECT_FALSE(showsPanel("GradientControl"));
    press("checkBox_color");
    trigger("actionViewColorLines");
    EXPECT_FALSE(showsLineAt(1.5));

    use("FunctionControl");
    press("checkBox_inCells");
    // The cell function has a range of its own, and the field follows when the panel changes over
    // to it.
    EXPECT_EQ(textOf("lineEdit_max"), "115");
    EXPECT_FALSE(isNear(colorAt(faceOf(0, 0)), colorAt(faceOf(0, 3)), 50));
}

TEST_F(DisplayPanelsTest, TransparencyLetsTheBackgroundThrough)
{
    addSlab();
    for (const char* mode :
         {"actionViewFacesMaterial", "actionViewFacesFunction", "actionViewFacesNormal"}) {
        SCOPED_TRACE(mode);
        trigger(mode);
        const QColor opaque = colorAt(faceOf(1, 1));
        trigger("actionViewTransparent");
        auto& slider = widget<QSlider>("OpacityControl", "horizontalSlider");
        EXPECT_EQ(slider.value(), 128);
        const QColor half = colorAt(faceOf(1, 1));
        EXPECT_FALSE(isNear(half, opaque, 10));
        // Home takes the slider to its lowest value, where a face may add nothing to the
        // background, not even a highlight.
        pressKeys(slider, Qt::Key_Home);
        EXPECT_LT(colorAt(faceOf(1, 1)).value(), half.value());
        EXPECT_LE(colorAt(faceOf(1, 1)).value(), background().value()) << "no light of its own";
        trigger("actionViewTransparent");
        EXPECT_EQ(colorAt(faceOf(1, 1)), opaque);
        EXPECT_FALSE(showsPanel("OpacityControl"));
    }
}

TEST_F(DisplayPanelsTest, TheOpacitySliderTakesTheOpacityCutTowardZero)
{
    ModelClass& slab = addSlab();
    trigger("actionViewTransparent");
    // Opacity times 255 is cut and not rounded: 0.98 gives 249.9 and so 249, 0.5 gives 127.5 and
    // so 127. The last pair checks that a whole 200 does not slip to 199 through division.
    for (const auto& [opacity, alpha] : {std::pair{0.98, 249}, {0.5, 127}, {200 / 255.0, 200}}) {
        SCOPED_TRACE(opacity);
        slab.setOpacity(true, opacity);
        activateModel("Scene");
        activateModel("slab");
        EXPECT_EQ(widget<QSlider>("OpacityControl", "horizontalSlider").value(), alpha);
    }
}

TEST_F(DisplayPanelsTest, APanelInputRebuildsTheModelAtMostOnce)
{
    add("two", makeShownModel(withMaterials(withCellNumbers(makeHexahedra(2, 1, 1)), {1, 2}),
                              withCellNumbers(makeHexahedra(1, 2, 1))));
    trigger("actionViewFacesMaterial");
    // Counts the rebuilds of the first mesh during a step. The step must keep that mesh alive, as
    // the reference is read again afterwards.
    const auto revisionsBy = [&](const auto& step) {
        const MeshClass& mesh = *model().meshes.front();
        const unsigned before = mesh.triangleRevision();
        step();
        return mesh.triangleRevision() - before;
    };
    // The cost of one rebuild is measured and not assumed, and must not be zero, or the limit
    // below would mean nothing.
    const unsigned once = revisionsBy([&] { model().rebuildFaces({1}); });
    ASSERT_GT(once, 0U);
    for (const auto& [panelName, button] : {std::pair{"ZonesControl", "pushButton_apply"},
                                            {"PrimitivesControl", "pushButton_apply"},
                                            {"MaterialsControl", "pushButton_apply"},
                                            {"FunctionControl", "pushButton"},
                                            {"IntersectControl", "pushButton_OK"}}) {
        // The panel is fetched and the faces rebuilt before counting starts, so that only the
        // click is measured.
        QWidget& apply = widget(panelName, button);
        model().rebuildFaces({1});
        EXPECT_LE(revisionsBy([&] { click(apply); }), once) << panelName;
    }
}

TEST_F(DisplayPanelsTest, TheStereoPanelSetsTheCameraWithoutAStereoDisplay)
{
    const StereoCamera& camera = addSlab().camera;
    EXPECT_FALSE(action("actionShowIn3D").isEnabled());
    // The action is disabled without a stereo display, so the mode is switched directly.
    changeShowIn3D(view());
    use("Stereo3DControl");
    type("set_eye_x", "2");
    type("set_eye_z", "3");
    type("set_focus_z", "4");
    press("rb_frustrum");
    press("checkBox_invertChanel");
    // In this projection the field has another meaning, and its label changes with it.
    EXPECT_EQ(textOf("label_eye_x"), "Near");
    EXPECT_FALSE(camera.orthoProjection);
    EXPECT_TRUE(camera.swapEyes);
    EXPECT_DOUBLE_EQ(camera.nearPlane, 0.02);
    EXPECT_DOUBLE_EQ(camera.focusDistance, 45);
    EXPECT_DOUBLE_EQ(camera.farPlane, 2000);
    pickPoint({0, 0, 1});
    // In stereo mode a click picks nothing, so the pick is still the empty one.
    EXPECT_EQ(model().currentPick(), Pick());

    changeShowIn3D(view());
    EXPECT_FALSE(showsPanel("Stereo3DControl"));
    // Leaving stereo restores the parallel projection, although the panel had chosen the other.
    EXPECT_TRUE(camera.orthoProjection);
    EXPECT_TRUE(showsModelAt(faceOf(0, 0)));
}
