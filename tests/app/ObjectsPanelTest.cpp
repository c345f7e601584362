/*
 * Drives the objects tree of the running window and checks what rows, drawing, title and status
 * line show afterwards. The fixture opens a cube and then a triangle, so each test starts with
 * triangle.off active. Selection and activation are separate states, and the tests depend on which
 * of the two a helper changes. Answers to dialogs are queued before the command that asks for
 * them.
 */
#include "app/support/WindowTest.h"

#include <QTreeWidget>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kEyeColumn = 1;
constexpr int kSwatchColumn = 2;

class ObjectsPanel : public WindowTest {
protected:
    void SetUp() override
    {
        start();
        open("cube.off", kCubeOff);
        open("triangle.off", kTriangleOff);
    }

    QTreeWidget& tree() { return widget<QTreeWidget>("ObjectsControl", "treeWidget_objects"); }
    bool isBold(const char* name) { return rowOf(name).data(Qt::FontRole).value<QFont>().bold(); }
    bool isSelected(const char* name) { return tree().selectionModel()->isSelected(rowOf(name)); }
    // visualRect() and grab() both use viewport coordinates, so pixel (9, 9) is counted from the
    // corner of the cell and has to fall on the swatch.
    QColor swatchColor(const char* name)
    {
        const QRect cell = tree().visualRect(rowOf(name, kSwatchColumn));
        return tree().viewport()->grab(cell).toImage().pixelColor(9, 9);
    }
};

TEST_F(ObjectsPanel, ActivatesAndRenames)
{
    EXPECT_TRUE(isBold("triangle.off"));
    // Selecting a row does not activate its model; the triangle stays the active one.
    selectModel("cube.off");
    EXPECT_EQ(model().displayName(), "triangle.off");
    selectModel("Scene", Qt::ControlModifier);
    runObjectsCommand("Set active");
    EXPECT_TRUE(isBold("cube.off"));
    EXPECT_FALSE(isBold("triangle.off"));
    EXPECT_TRUE(isSelected("Scene"));
    EXPECT_EQ(statusText(), "X in [0;1]; Y in [0;1]; Z in [0;1]");

    // The empty name comes second and must leave "box" in place.
    for (const char* name : {"box", ""}) {
        dialogs.enterValue(name);
        runObjectsCommand("Change name");
    }
    EXPECT_TRUE(isBold("box"));
    EXPECT_TRUE(window().windowTitle().contains("cube.off ( box )"));

    open("third.off", kCubeOff);
    EXPECT_TRUE(isSelected("third.off"));
    EXPECT_EQ(tree().selectedItems().size(), 1);
    activateModel("Scene");
    EXPECT_EQ(window().windowTitle(), " ( Scene ) - Norvexa v1.1.0 local");
}

TEST_F(ObjectsPanel, ShowsHidesAndColours)
{
    const int both = drawnPixels();
    clickItem(tree(), rowOf("cube.off", kEyeColumn));
    EXPECT_LT(drawnPixels(), both);

    dialogs.chooseColor(Qt::red);
    runObjectsCommand("Change color");
    // The hue stays 0 for red and 120 for green however much the lighting darkens the face.
    EXPECT_EQ(colorAt({1, 1, 0}).hue(), 0);

    clickItem(tree(), rowOf("cube.off", kEyeColumn));
    EXPECT_EQ(drawnPixels(), both);
    EXPECT_TRUE(model().isVisible());
    dialogs.chooseColor(Qt::green);
    clickItem(tree(), rowOf("cube.off", kSwatchColumn));
    EXPECT_EQ(colorAt({1, 1, 0}).hue(), 120);
    EXPECT_EQ(swatchColor("cube.off"), QColor(Qt::green));

    selectModel("Scene");
    runObjectsCommand("Show/Hide");
    EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(ObjectsPanel, DeletesTheSelectedModelsWithTheirResults)
{
    activateModel("cube.off");
    addResult("section");
    addResult("part of it");
    open("last.off", kCubeOff);
    // Deleting the Scene row removes nothing: the six are Scene, two fixture models, two results
    // and last.off.
    selectModel("Scene");
    runObjectsCommand("Delete");
    EXPECT_EQ(models().count(), 6);
    EXPECT_EQ(model().displayName(), "last.off");

    selectModel("cube.off");
    // One selected row is a result of the other, so deleting the cube must not trip over its
    // already removed result.
    selectModel("section", Qt::ControlModifier);
    runObjectsCommand("Delete");
    EXPECT_THAT(modelNames(), ElementsAre("triangle.off", "last.off"));
    EXPECT_EQ(tree().topLevelItem(0)->childCount(), 2);
    EXPECT_TRUE(isBold("Scene"));

    selectModel("last.off");
    pressKeys(view(), Qt::Key_Delete);
    EXPECT_TRUE(isBold("triangle.off"));
    trigger("actionRemove");
    EXPECT_THAT(modelNames(), IsEmpty());
    EXPECT_EQ(drawnPixels(), 0);
    EXPECT_EQ(window().windowTitle(), "Norvexa v1.1.0 local");
}

// Restyling and re-iconing every row for each model added made a long list take minutes.
TEST_F(ObjectsPanel, AddingAModelLeavesTheOtherRowsAlone)
{
    // A persistent index follows its row when others are inserted.
    const QPersistentModelIndex cube = rowOf("cube.off");
    int cubeChanges = 0;
    QObject::connect(tree().model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         // Adds 1 when the changed range covers the cube's row under the same
                         // parent; rows 0 to 2 cover row 0, rows 1 to 2 do not.
                         cubeChanges += from.parent() == cube.parent() &&
                                        from.row() <= cube.row() && cube.row() <= to.row();
                     });
    for (const char* name : {"a.off", "b.off", "c.off"})
        open(name, kTriangleOff);
    EXPECT_EQ(cubeChanges, 0);

    const qint64 eye =
        rowOf("cube.off", kEyeColumn).data(Qt::DecorationRole).value<QIcon>().cacheKey();
    clickItem(tree(), rowOf("cube.off", kEyeColumn));
    EXPECT_NE(rowOf("cube.off", kEyeColumn).data(Qt::DecorationRole).value<QIcon>().cacheKey(), eye)
        << "a hidden model shows another eye";
    dialogs.chooseColor(Qt::red);
    activateModel("cube.off");
    runObjectsCommand("Change color");
    // Shows that the counter does see changes of the cube's row, so the zero above means
    // something.
    EXPECT_GT(cubeChanges, 0);
    EXPECT_EQ(swatchColor("cube.off"), QColor(Qt::red));
}

} // namespace
