#include "app/support/WindowTest.h"

#include <QEvent>
#include <QTreeWidget>

#include <map>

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
};

TEST_F(ObjectsPanel, ActivatesAndRenames)
{
    EXPECT_TRUE(isBold("triangle.off"));
    selectModel("cube.off");
    EXPECT_EQ(model().displayName(), "triangle.off");
    selectModel("Scene", Qt::ControlModifier);
    runObjectsCommand("Set active");
    EXPECT_TRUE(isBold("cube.off"));
    EXPECT_FALSE(isBold("triangle.off"));
    EXPECT_TRUE(isSelected("Scene"));
    EXPECT_EQ(statusText(), "X in [0;1]; Y in [0;1]; Z in [0;1]");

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
    EXPECT_EQ(colorAt({1, 1, 0}).hue(), 0);

    clickItem(tree(), rowOf("cube.off", kEyeColumn));
    EXPECT_EQ(drawnPixels(), both);
    EXPECT_TRUE(model().isVisible());
    dialogs.chooseColor(Qt::green);
    QWidget& swatch = *tree().indexWidget(rowOf("cube.off", kSwatchColumn));
    click(swatch);
    EXPECT_EQ(colorAt({1, 1, 0}).hue(), 120);
    EXPECT_EQ(swatch.grab().toImage().pixelColor(9, 9), QColor(Qt::green));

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
    selectModel("Scene");
    runObjectsCommand("Delete");
    EXPECT_EQ(models().count(), 6);
    EXPECT_EQ(model().displayName(), "last.off");

    selectModel("cube.off");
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

/// Counts the events of each type that reach a widget.
class EventCount : public QObject {
public:
    explicit EventCount(QWidget& watched) { watched.installEventFilter(this); }
    int operator[](QEvent::Type type) const
    {
        return m_counts.contains(type) ? m_counts.at(type) : 0;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        ++m_counts[event->type()];
        return false;
    }

private:
    std::map<QEvent::Type, int> m_counts;
};

// Restyling and re-iconing every row for each model added made a long list take minutes.
TEST_F(ObjectsPanel, AddingAModelLeavesTheOtherRowsAlone)
{
    QTreeWidgetItem& cube = *tree().topLevelItem(0)->child(0);
    ASSERT_EQ(cube.text(0), "cube.off");
    const EventCount swatch(*tree().itemWidget(&cube, kSwatchColumn));
    const qint64 eye = cube.icon(kEyeColumn).cacheKey();
    for (const char* name : {"a.off", "b.off", "c.off"})
        open(name, kTriangleOff);
    EXPECT_EQ(swatch[QEvent::StyleChange], 0);
    EXPECT_EQ(cube.icon(kEyeColumn).cacheKey(), eye);

    clickItem(tree(), rowOf("cube.off", kEyeColumn));
    EXPECT_NE(cube.icon(kEyeColumn).cacheKey(), eye) << "a hidden model shows another eye";
    dialogs.chooseColor(Qt::red);
    activateModel("cube.off");
    runObjectsCommand("Change color");
    EXPECT_EQ(swatch[QEvent::StyleChange], 1);
}

} // namespace
