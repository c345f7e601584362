/*
 * Runs editing commands through the actions, panels and dialogs of the window, and checks the
 * outcome in the mesh data, in the texts of panels and messages, and in the pixels of the view.
 * The answer to a dialog is set up before the command that opens it, and the message is read
 * afterwards. Steps within a test build on each other: the selection, the active model and the
 * edited values carry over, so their order matters.
 */
#include "app/support/ToolTest.h"
#include "view/Feedback.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class EditingTest : public ToolTest {
protected:
    // Returns the text of the model information box. The box stays the last message, so a test can
    // read its title after this call.
    std::string report()
    {
        dialogs.answerMessage();
        trigger("actionModelInfo");
        return dialogs.lastMessage().text.toStdString();
    }
};

} // namespace

TEST_F(EditingTest, GrowsASelectionChangesItsMaterialAndExtractsIt)
{
    const MeshClass& mesh = *addSlab().meshes.front();
    dialogs.answerMessage();
    trigger("actionCloneSelectionIntoModel");
    EXPECT_EQ(dialogs.lastMessage().text, "There is no selected elements.");

    trigger("actionViewFacesMaterial");
    use("NeighboursControl");
    press("rbCurSel");
    pickCell(faceOf(0, 0));
    enter("spinBox_level_num", "1");
    // The slab has four cells to a row, so one level around the corner cell 0 adds 1 beside it and
    // 4 and 5 in the next row.
    EXPECT_THAT(selectedCells(), ElementsAre(0, 1, 4, 5));

    // The dialog takes the focus from the field, which must not grow the selection again.
    dialogs.enterValue("7");
    trigger("actionEditSelectMaterial");
    EXPECT_THAT((*mesh.cellMaterials)[cellHexahedron],
                ElementsAre(7, 7, 1, 1, 7, 7, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2));
    use("MaterialsControl");
    EXPECT_THAT(rows(), ElementsAre("1*", "2*", "7*"));

    trigger("actionCloneSelectionIntoModel");
    ASSERT_EQ(models().currentIndex(), 2);
    EXPECT_EQ(visibleCellCount(), 4);
    // Only the points in use are taken along: a block of 2 by 2 by 1 cells has 3 * 3 * 2 = 18,
    // while the slab has 50.
    EXPECT_EQ(model().meshes.front()->CountOfVertices(), 18);
    EXPECT_THAT(rows(), ElementsAre("7*"));
}

TEST_F(EditingTest, FindsNeighboursByNumberInMeshesAndGrids)
{
    add("large", makeShownModel(makeHexahedra(50, 50, 48)));
    use("NeighboursControl");
    EXPECT_EQ(textOf("label_j"), "Cell num (120000)");
    // The last valid number, as 50 * 50 * 48 = 120000 cells are counted from 0. The field must
    // have room for its six digits.
    enter("spinBox_j", "119999");
    EXPECT_THAT(selectedCells(), ElementsAre(119999));
    const auto& digits = child<QLineEdit>(input("spinBox_j"));
    EXPECT_GE(digits.width(), digits.fontMetrics().horizontalAdvance("888888") + 4);

    addSlab();
    press("checkBox_one_level");
    enter("spinBox_level_num", "2");
    // Only the ring itself is expected here: 1, 4 and 5 touch cell 0, which is not in the list.
    EXPECT_THAT(selectedCells(), ElementsAre(1, 4, 5));
    press("rbSelVertex");
    // The last of the 5 * 5 * 2 = 50 vertices, at the far corner of the slab. Cell 15 is the one
    // that has it as a corner.
    enter("spinBox_VertNum", "49");
    EXPECT_THAT(statusText().toStdString(), HasSubstr("Point: (4;4;1)"));
    press("rbSelByCurrVert");
    enter("spinBox_level_num", "1");
    EXPECT_THAT(selectedCells(), testing::Contains(15));

    runObjectsCommand("Delete");
    addGrid();
    const QColor plain = colorAt({1.5, 0.5, 4});
    press("rbCellByNum");
    EXPECT_EQ(textOf("label_i"), "I (0..3)");
    type("spinBox_i", "2");
    enter("spinBox_k", "3");
    EXPECT_TRUE(isNear(colorAt({2.5, 0.5, 4}), Qt::white, 30));
    EXPECT_EQ(colorAt({1.5, 0.5, 4}), plain);
}

TEST_F(EditingTest, MovesAVertexOnlyAlongWhatWasEdited)
{
    // These have more digits than the field shows, so reading an untouched field back would move
    // the point: 4.123456789 is shown as 4.12346.
    const _DREAL3 start{4.123456789, 4.000000123, 1};
    auto mesh = makeHexahedra(4, 4, 1);
    mesh->points.back() = start;
    const _DREAL3& corner =
        add("slab", makeShownModel(std::move(mesh))).meshes.front()->points.back();
    pickPoint(start);
    trigger("actionEditPoint");
    use("PointControl");
    EXPECT_EQ(textOf("lnEd_X"), "4.12346");
    press("pushButton");
    EXPECT_EQ(corner, start);
    // The sixth character of the name is the axis letter, so field[5] - 'X' gives the index 0, 1
    // or 2. Each field is mended before the next is spoilt, so that a message can only be about
    // one of them.
    for (const char* field : {"lnEd_X", "lnEd_Y", "lnEd_Z"}) {
        dialogs.answerMessage();
        enter(field, "3,5x");
        EXPECT_EQ(corner, start);
        EXPECT_EQ(dialogs.lastMessage().text,
                  QString("The %1 field is not a number.").arg(field[5]))
            << field;
        EXPECT_EQ(window().focusWidget(), &input(field)) << "ready to be mended";
        input(field).setProperty("text", numberText(start[field[5] - 'X']));
    }

    // Just outside the slab, whose edge runs at y = 4 here. With the corner raised to 4.5 the edge
    // passes x = 3.9 at about y = 4.4, and the point is covered.
    EXPECT_FALSE(showsModelAt({3.9, 4.15, 1}));
    enter("lnEd_Y", "4.5");
    EXPECT_EQ(corner, (_DREAL3{start.x, 4.5, 1}));
    EXPECT_TRUE(showsModelAt({3.9, 4.15, 1}));
}

TEST_F(EditingTest, SplicesAThinLayerWithoutCollapsingIt)
{
    // Two hexahedra side by side, a thousandth thick, each with points of its own.
    auto mesh = std::make_unique<MeshClass>();
    const auto cube = makeHexahedra(1, 1, 1);
    for (const int first : {0, 8}) {
        // The integer division gives 0 or 1, which shifts the second cube by its own width. Its
        // four points at x = 1 then coincide with four of the first.
        for (const _DREAL3& p : cube->points)
            mesh->points.push_back({p.x + first / 8, p.y, p.z / 1000});
        std::vector<int> corners{0, 1, 3, 2, 4, 5, 7, 6};
        for (int& corner : corners)
            corner += first;
        mesh->addCell(cellHexahedron, corners);
    }
    add("layer", makeShownModel(std::move(mesh)));
    dialogs.cancel();
    trigger("actionSplice");
    EXPECT_THAT(report(), HasSubstr("Count of points = 16\n"));

    dialogs.answer([](QDialog& dialog) {
        // The proposed distance is a quarter of the thickness of 0.001, so the four coinciding
        // pairs merge, 16 - 4 = 12, while top and bottom stay apart.
        EXPECT_DOUBLE_EQ(static_cast<QInputDialog&>(dialog).doubleValue(), 0.00025);
        dialog.accept();
    });
    EXPECT_GE(framesDrawnBy([&] { trigger("actionSplice"); }), 1);
    EXPECT_THAT(report(), HasSubstr("Count of points = 12\n"));
}

TEST_F(EditingTest, DerivesModelsThatLookLikeTheirSource)
{
    addGrid();
    const QImage source = frame();
    for (const char* command : {"actionCloneFullModel", "actionGridToMesh",
                                "actionTopologyMergeVertices", "actionCreateSurface"}) {
        SCOPED_TRACE(command);
        // Each command works on the model that the one before derived. The earlier one is hidden,
        // or its picture would stand in for a result that draws nothing.
        ModelClass& earlier = model();
        trigger(command);
        ASSERT_NE(&model(), &earlier);
        earlier.setVisible(false);
        EXPECT_EQ(drawnArea(frame(), background()), drawnArea(source, background()));
    }
    // The surface of 4 by 4 by 4 cells has 6 * 16 = 96 squares.
    EXPECT_THAT(report(), HasSubstr("Count of 4 -gons = 96\n"));

    dialogs.answerMessage();
    trigger("action6CellFuncsTo2VertFuncs");
    EXPECT_EQ(dialogs.lastMessage().text, "This function is work only for triangles.");
}

TEST_F(EditingTest, JoinsMeshesButNotGridsAlone)
{
    const ModelClass& first = addGrid("first");
    addGrid("second");
    selectModel("first", Qt::ControlModifier);
    runObjectsCommand("Join models");
    EXPECT_EQ(models().count(), 3);
    EXPECT_TRUE(first.isVisible());
    runObjectsCommand("Delete");

    const ModelClass& slab = addSlab();
    add("tower", makeShownModel(makeHexahedra(1, 5, 1)));
    selectModel("slab", Qt::ControlModifier);
    runObjectsCommand("Join models");
    EXPECT_EQ(model().displayName(), "Joint model");
    EXPECT_FALSE(slab.isVisible());
    // The 16 cells of the slab and the 5 of the tower. The places checked below lie on the tower
    // alone, on the slab alone and on neither.
    EXPECT_EQ(visibleCellCount(), 21);
    EXPECT_TRUE(showsModelAt(faceOf(0, 4)));
    EXPECT_TRUE(showsModelAt(faceOf(3, 0)));
    EXPECT_FALSE(showsModelAt(faceOf(3, 4)));
}

TEST_F(EditingTest, TurnsMaterialsIntoAFunctionWithARange)
{
    open("two.mesh", kTwoMaterialsMesh);
    trigger("actionZone2Func");
    use("FunctionControl");
    if (input("checkBox_inCells").isEnabled())
        press("checkBox_inCells");
    EXPECT_EQ(input<QComboBox>("comboBox").currentText(), "Material");
    EXPECT_EQ(textOf("lineEdit_min"), "1");
    EXPECT_EQ(textOf("lineEdit_max"), "2");
    trigger("actionViewFacesFunction");
    EXPECT_FALSE(isNear(colorAt(faceOf(0, 0)), colorAt(faceOf(1, 0)), 100));
}

TEST_F(EditingTest, ReportsOnAFlatGridAndOnACutSurfaceAndShowsItsBorder)
{
    add("flat", makeShownModel(makeGrid(3, 3, 1)));
    EXPECT_THAT(report(), HasSubstr("outer vertices = 9\nCount of inner vertices = 0\n"));
    EXPECT_EQ(dialogs.lastMessage().title, "Model: flat");
    runObjectsCommand("Delete");

    add("sheet", makeShownModel(makeTriangles(4, 4)));
    EXPECT_EQ(countPixels(frame(), Qt::red, 60), 0);
    trigger("actionFindBorderEdges");
    const int whole = countPixels(frame(), Qt::red, 60);
    EXPECT_GT(whole, 100);
    trigger("actionFindBorderEdges");
    trigger("actionFMZCM");
    dialogs.enterValue("0");
    trigger("actionFindBorderMaterialEdges");
    EXPECT_EQ(countPixels(frame(), Qt::red, 60), whole);

    trigger("actionViewCubeIntersect");
    EXPECT_LT(visibleCellCount(), 32);
    // A surface in one piece without holes has the value 1, as a single triangle does: 3 - 3 + 1.
    EXPECT_THAT(report(), HasSubstr("Euler characteristic = 1\n"));
}
