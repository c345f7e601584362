/*
 * Drives the panels that cut, filter, slice and take isosurfaces, through the same fields, buttons
 * and menu commands as a user, and checks the outcome in cell and triangle counts, surface areas
 * and pixels of the drawn frame. A mesh is cut in place by hiding cells, which can be undone,
 * while a section of a grid or an isosurface becomes a new model that is made active. Tests
 * therefore delete that model, or activate the source again, before the next step. An expected
 * message gets its answer lined up before the input that raises it.
 */
#include "app/support/ToolTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using testing::ElementsAre;

using CuttingTest = ToolTest;

TEST_F(CuttingTest, CutsAMeshAndUndoesIt)
{
    addSlab();
    use("FunctionControl");
    press("checkBox_inCells");
    trigger("actionViewFacesFunction");
    // Taken with the cell function shown, so that the later comparison also covers how colours are
    // matched to cells once some are hidden.
    const QImage whole = frame();

    use("IntersectControl");
    EXPECT_EQ(textOf("lineEdit_point"), "2;2;0.5");
    enter("lineEdit_point", "1.5;;0;0");
    // The plane x = 1.5 crosses the column of cells from 1 to 2, which goes along with the one
    // before it. Two columns of four remain.
    EXPECT_EQ(visibleCellCount(), 8);
    EXPECT_FALSE(showsModelAt(faceOf(1, 1)));
    EXPECT_TRUE(showsModelAt(faceOf(2, 1)));
    EXPECT_TRUE(action("actionViewCubeIntersect").isChecked());
    const QImage cut = frame();

    trigger("actionViewCubeIntersect");
    EXPECT_EQ(countDifferences(frame(), whole), 0) << "the colours of the cell function";
    // Undo goes back over the switch just made, so the cut returns; there is one step to take
    // back, and the action is then disabled.
    trigger("actionUndoVizArr");
    EXPECT_EQ(countDifferences(frame(), cut), 0);
    EXPECT_FALSE(action("actionUndoVizArr").isEnabled());
    trigger("actionClearVizArr");
    EXPECT_EQ(visibleCellCount(), 16);

    press("checkBox_include");
    press("checkBox_invert");
    enter("lineEdit_point", "3;3");
    // Two numbers make no point, so the plane stays at x = 1.5. The other side is now kept with
    // the crossed cells included: columns 0 and 1, or 8 cells.
    EXPECT_EQ(visibleCellCount(), 8);
    EXPECT_TRUE(showsModelAt(faceOf(1, 1)));
    trigger("actionCloneVisibleIntoModel");
    EXPECT_EQ(model().meshes.front()->cellCount(cellHexahedron), 8);
}

TEST_F(CuttingTest, DragsThePlaneAndCutsExactlyWhereItLies)
{
    // A reference, to follow the plane as the mouse moves it. The placement below is a copy, to
    // prove that the model itself stays put.
    const IntersectPlaneClass& plane = addSlab().intersectPlane;
    const Matrix4 placement = model().transform->M;
    use("IntersectControl");
    const QImage plain = frame();
    press("checkBox_clipping_r");
    drag(view(), positionOf({2, 2, 1}), positionOf({0.7, 2, 1}), Qt::RightButton);
    EXPECT_NEAR(plane.point.x, 0.7, 0.03);
    // The field shows a rounded number, hence the small tolerance.
    EXPECT_NEAR(textOf("lineEdit_point").section(';', 0, 0).toDouble(), plane.point.x, 1e-5);
    drag(view(), {100, 100}, {120, 100});
    EXPECT_NE(plane.normal.z, 0);
    EXPECT_GT(countDifferences(frame(), plain), 500);
    turnWheel(view(), 1);
    EXPECT_EQ(model().transform->M, placement);

    // A copy, as the button is to cut by the plane where it lies and not by the rounded text of
    // the fields.
    const IntersectPlaneClass dragged = plane;
    press("pushButton_OK");
    EXPECT_EQ(plane.point, dragged.point);
    EXPECT_EQ(plane.normal, dragged.normal);
    // Near x = 0.7 the plane crosses only the first column, so three columns of four cells remain.
    EXPECT_EQ(visibleCellCount(), 12);

    // Gives the mouse back to the model, so that the next click picks a point.
    press("checkBox_clipping_r");
    pickPoint({3, 1, 1});
    press("reloadSelectButton");
    EXPECT_EQ(textOf("lineEdit_point"), "3;1;1");
}

TEST_F(CuttingTest, FiltersAMeshByRangeUpToItsExactEnds)
{
    addSlab();
    use("FunctionControl");
    EXPECT_EQ(textOf("lineEdit_min"), "0.123457");
    EXPECT_EQ(textOf("lineEdit_max"), "4.12345");
    press("checkBox_all");
    press("pushButton");
    // The fields show the ends rounded to six digits. Read back as they stand, they could shut out
    // the cells that hold the extreme values, so all 16 must remain.
    EXPECT_EQ(visibleCellCount(), 16);

    enter("lineEdit_max", "3.5");
    // A cell stays only if all its corners are in the range. The last column has corners at about
    // 3.12 and 4.12, so it goes and 12 cells remain.
    EXPECT_EQ(visibleCellCount(), 12);
    type("lineEdit_min", "2.5");
    // Ends given in the wrong order are swapped. From 1 to 2.5 only the column with corners at
    // about 1.12 and 2.12 fits, which is 4 cells.
    enter("lineEdit_max", "1");
    EXPECT_EQ(textOf("lineEdit_min"), "1");
    EXPECT_EQ(textOf("lineEdit_max"), "2.5");
    EXPECT_EQ(visibleCellCount(), 4);
    EXPECT_FALSE(showsModelAt(faceOf(0, 0)));
    EXPECT_TRUE(showsModelAt(faceOf(1, 0)));

    press("checkBox_all");
    press("pushButton");
    EXPECT_EQ(visibleCellCount(), 16);
    EXPECT_TRUE(showsModelAt(faceOf(0, 0)));
    trigger("actionUndoVizArr");
    EXPECT_EQ(visibleCellCount(), 4);
}

TEST_F(CuttingTest, SectionsAndFiltersAGridIntoNewModels)
{
    const ModelClass& grid = addGrid();
    use("IntersectControl");
    dialogs.answerMessage();
    enter("lineEdit_point", "-9;0;0");
    EXPECT_EQ(dialogs.lastMessage().text, "There is no points");
    // The scene and the grid: a section that meets nothing adds no model.
    EXPECT_EQ(models().count(), 2);

    enter("lineEdit_point", "1.5;0;0");
    EXPECT_EQ(model().displayName(), "Intersect grid");
    EXPECT_EQ(model().parentModel(), &grid);
    // For a grid the side below the plane is kept. The layer from x = 0 to 1 has 4 by 4 cells; the
    // next one is crossed by the plane and left out.
    EXPECT_EQ(visibleCellCount(), 16);
    EXPECT_TRUE(showsModelAt({0.5, 2, 4}));
    EXPECT_FALSE(showsModelAt({3.5, 2, 4}));
    runObjectsCommand("Delete");

    press("checkBox_smooth");
    type("lineEdit_point", "0;0;1.5");
    enter("lineEdit_normal", "0;0;1");
    EXPECT_EQ(model().displayName(), "Sm. intersect grid");
    // A smooth section is the flat cut itself, 4 by 4 units, and not a layer of whole cells.
    EXPECT_NEAR(areaOf(*model().meshes.front()), 16, 1e-6);
    EXPECT_TRUE(showsModelAt({3.5, 2, 1.5}));
    runObjectsCommand("Delete");

    use("FunctionControl");
    press("checkBox_all");
    enter("lineEdit_min", "2");
    EXPECT_EQ(visibleCellCount(), 32);
    EXPECT_FALSE(showsModelAt({1.5, 2, 4}));
    EXPECT_TRUE(showsModelAt({2.5, 2, 4}));
}

TEST_F(CuttingTest, SlicesEachGridByItsOwnPlanes)
{
    addGrid();
    trigger("actionViewFacesFunction");
    trigger("actionViewColorLines");
    trigger("actionSetPlaneYZ");
    use("IJKControl");
    type("set_i", "0");
    EXPECT_FALSE(action("actionViewColorLines").isEnabled());
    // One plane of 4 by 4 faces, with two triangles each.
    EXPECT_EQ(countOf(model().grids.front()->triangles), 32);
    const QColor first = colorAt({0, 1.5, 1.5});
    EXPECT_EQ(framesDrawnBy([&] { pressKeys(input("set_i"), Qt::Key_PageUp); }), 1);
    // Page up goes to the last plane, 4, within a single redraw; -1 stands for no plane in that
    // direction.
    EXPECT_EQ(model().sliceIJK(), (Int3{4, -1, -1}));
    EXPECT_FALSE(isNear(colorAt({4, 1.5, 1.5}), first, 100));
    const QImage sliced = frame();
    press("checkBox_edges");
    EXPECT_GT(countDifferences(frame(), sliced), 500);
    press("checkBox_edges");
    EXPECT_EQ(countDifferences(frame(), sliced), 0);

    add("blocks", makeShownModel(makeGrid(2, 3, 9), makeGrid(3, 2, 2)));
    // The range covers both grids: the second has 3 points along I, hence 0 to 2, and the first
    // has 9 along K, hence 8 below.
    EXPECT_EQ(textOf("label_i"), "I [0:2]");
    EXPECT_EQ(textOf("set_i"), "-1");
    EXPECT_EQ(model().sliceIJK(), kNoPlanes);
    type("set_k", "8");
    type("set_z", "1");
    // Choosing the second grid brings K from 8 down to that grid's last plane, 1. The plane has 2
    // by 1 faces, which make 4 triangles, and the first grid shows nothing.
    EXPECT_EQ(model().sliceIJK(), (Int3{-1, -1, 1}));
    EXPECT_EQ(countOf(model().grids[0]->triangles), 0);
    EXPECT_EQ(countOf(model().grids[1]->triangles), 4);

    activateModel("grid");
    EXPECT_EQ(textOf("label_k"), "K [0:4]");
    // Each model keeps its own planes, and the panel reads them again when the model becomes
    // active.
    EXPECT_EQ(textOf("set_i"), "4");
    EXPECT_EQ(textOf("set_z"), "-1");
    press("radioButton_boundary");
    EXPECT_EQ(countOf(model().grids.front()->triangles), 6 * 32);
    EXPECT_TRUE(action("actionViewColorLines").isEnabled());
}

TEST_F(CuttingTest, TakesIsosurfacesOfTheModelsThatHaveFunctions)
{
    add("bare", makeShownModel(makeGrid(2, 2, 2)));
    use("IsoControl");
    EXPECT_FALSE(input("spinBox_count").isEnabled());
    runObjectsCommand("Show/Hide");
    addGrid();
    trigger("actionViewFacesFunction");
    trigger("actionViewColorLines");
    trigger("actionRotateY");
    const int solid = drawnPixels();
    enter("spinBox_count", "2");
    EXPECT_EQ(model().displayName(), "Isosurface grid");
    ASSERT_EQ(model().meshes.size(), 2U);
    EXPECT_NEAR(areaOf(*model().meshes.front()), 16, 1e-4);
    EXPECT_NEAR(drawnPixels(), solid * 2 / 3, solid / 20);
    EXPECT_FALSE(action("actionViewColorLines").isEnabled());
    EXPECT_FALSE(model().showIsolines());
    runObjectsCommand("Delete");

    press("checkBox_uniformity");
    dialogs.answerMessage();
    enter("lineEdit_count", "9");
    EXPECT_EQ(dialogs.lastMessage().text, "There is no points");
    activateModel("Scene");
    // From the scene the command goes to all models, and the empty parts of the list are skipped.
    // Only the grid has a function, so one model is added, and its surfaces come in ascending
    // order.
    enter("lineEdit_count", "2.5;;0.5;");
    EXPECT_EQ(models().currentIndex(), 0);
    ASSERT_EQ(models().count(), 4);
    activateModel("Isosurface grid");
    use("ZonesControl");
    EXPECT_THAT(rows(), ElementsAre("Iso(v0=0.5)*", "Iso(v0=2.5)*"));
}

TEST_F(CuttingTest, IsosurfacesFollowTheOnlyFunctionWhateverTheComboHandsOver)
{
    addGrid();
    use("FunctionControl");
    input<QComboBox>("comboBox").setCurrentIndex(1);
    // The grid has a single function, so index 1 must not get through to the model.
    EXPECT_EQ(model().currentFunction(), 0);
    use("IsoControl");
    enter("spinBox_count", "1");
    EXPECT_EQ(model().displayName(), "Isosurface grid");
    ASSERT_EQ(model().meshes.size(), 1U);
    EXPECT_EQ(model().meshes.front()->name, "Iso(v0=2)");
}

TEST_F(CuttingTest, BuildsIsosurfacesOnceTheUserHasChosenTheirCount)
{
    addGrid();
    use("IsoControl");
    const int before = models().count();
    type("spinBox_count", "12");
    EXPECT_EQ(models().count(), before + 1) << "not once a digit";
    EXPECT_EQ(model().meshes.size(), 12U);

    // The new isosurface model became active, so the grid has to be chosen again as the source.
    activateModel("grid");
    auto& count = input<QSpinBox>("spinBox_count");
    for (int step = 0; step < 3; ++step)
        pressKeys(count, Qt::Key_Up);
    // Steps wait for a pause before anything is built; three of them from 12 then give one model
    // with 15 surfaces.
    EXPECT_EQ(models().count(), before + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return models().count() > before + 1; }));
    // Leaves time for a surplus build to show up before the models are counted.
    settle();
    EXPECT_EQ(models().count(), before + 2) << "not once a step";
    EXPECT_EQ(model().meshes.size(), 15U);
}

TEST_F(CuttingTest, TheIntersectionFieldsShowTheirNumbersWhole)
{
    ModelClass& slab = addSlab();
    use("IntersectControl");
    for (const _DREAL3& numbers :
         {_DREAL3{-0.123457, 12345.7, -0.000123457}, {-1.23457e-05, -123457, -0.000123457}}) {
        slab.intersectPlane.point = slab.intersectPlane.normal = numbers;
        // The plane was changed directly in the model, so leaving the model and coming back makes
        // the panel read it again.
        activateModel("Scene");
        activateModel("slab");
        for (const char* name : {"lineEdit_point", "lineEdit_normal"}) {
            auto& field = input<QLineEdit>(name);
            SCOPED_TRACE(field.text().toStdString());
            // A text wider than its field scrolls when the cursor goes from its start to its end.
            field.setCursorPosition(0);
            const QImage start = field.grab().toImage();
            field.setCursorPosition(static_cast<int>(field.text().size()));
            EXPECT_TRUE(field.grab().toImage() == start) << name;
        }
    }
}

TEST_F(CuttingTest, AConstantFunctionHasNoIsosurfaces)
{
    add("flat", makeShownModel(withField(makeGrid(4, 4, 4), [](const _DREAL3&) { return 0; })));
    use("IsoControl");
    dialogs.answerMessage();
    enter("spinBox_count", "2");
    EXPECT_EQ(dialogs.lastMessage().text, "There is no points");
    EXPECT_EQ(models().count(), 2);
}
