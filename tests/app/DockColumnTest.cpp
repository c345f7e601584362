#include "app/support/WindowTest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTest>

namespace {

class DockColumns : public WindowTest {
protected:
    void resizeWindow(const QSize& size)
    {
        window().showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window().isMaximized(); }));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            window().resize(size);
            settle();
            return window().size() == size;
        }));
    }

    /// The panels that are in front, and the tab bars.
    std::vector<QWidget*> placedWidgets() const
    {
        std::vector<QWidget*> placed;
        for (QWidget* widget :
             window().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if ((qobject_cast<QDockWidget*>(widget) || qobject_cast<QTabBar*>(widget)) &&
                widget->isVisible() && widget->x() >= 0 && widget->width() > 0)
                placed.push_back(widget);
        return placed;
    }

    int tabBarCount() const
    {
        return static_cast<int>(std::ranges::count_if(
            placedWidgets(), [](QWidget* widget) { return widget->inherits("QTabBar"); }));
    }

    /// The screen shows the panel as it draws itself, with nothing left over from before.
    void expectShownAsDrawn(const QString& name)
    {
        QDockWidget& shown = panel(name);
        settle();
        const QPoint corner = shown.mapToGlobal(QPoint(0, 0));
        const QImage screen =
            QGuiApplication::primaryScreen()
                ->grabWindow(0, corner.x(), corner.y(), shown.width(), shown.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage drawn = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(screen == drawn) << qPrintable(name);
    }

    void expectNothingCovered() const
    {
        const QRect central = window().centralWidget()->geometry();
        const QRect room(0, central.top(), window().width(), central.height());
        const std::vector<QWidget*> placed = placedWidgets();
        for (QWidget* widget : placed) {
            SCOPED_TRACE(widget->metaObject()->className());
            EXPECT_TRUE(room.contains(widget->geometry()));
            for (QWidget* other : placed)
                EXPECT_TRUE(other == widget || !other->geometry().intersects(widget->geometry()))
                    << other->metaObject()->className();
        }
    }
};

TEST_F(DockColumns, PanelsShareTabsOnlyWhileTheirSideIsTooShort)
{
    resizeWindow({1366, 720});
    open("cube.off", kCubeOff);
    EXPECT_EQ(tabBarCount(), 0);

    open(samplePath("duct.dat"));
    trigger("actionViewFacesFunction");
    trigger("actionViewTransparent");
    for (const char* name : {"NeighboursControl", "GradientControl", "OpacityControl", "IJKControl",
                             "IntersectControl", "IsoControl", "FunctionControl", "ZonesControl",
                             "ColorSizeControl", "ObjectsControl"}) {
        SCOPED_TRACE(name);
        EXPECT_GE(panel(name).x(), 0);
        expectNothingCovered();
    }
    EXPECT_GT(tabBarCount(), 0);

    resizeWindow({640, 480});
    expectNothingCovered();

    resizeWindow({1366, 900});
    activateModel("cube.off");
    EXPECT_EQ(tabBarCount(), 0);
    expectNothingCovered();
}

TEST_F(DockColumns, ARefreshKeepsTheFrontTabAndANewPanelComesToTheFront)
{
    resizeWindow({1366, 560});
    open(samplePath("bracket.mesh"));
    trigger("actionViewFacesMaterial");
    EXPECT_GT(tabBarCount(), 0);
    EXPECT_GE(findPanel("MaterialsControl")->x(), 0);

    for (const char* name : {"IntersectControl", "FunctionControl", "MaterialsControl"}) {
        panel(name);
        trigger("actionClearVizArr");
        EXPECT_GE(findPanel(name)->x(), 0) << name;
        expectNothingCovered();
    }
}

TEST_F(DockColumns, NoTabBarStaysWhenAPlaceIsGone)
{
    resizeWindow({1366, 740});
    for (const char* file : {"duct.dat", "bracket.mesh"}) {
        SCOPED_TRACE(file);
        open(samplePath(file));
        trigger("actionViewFacesFunction");
        click(widget("IntersectControl", "pushButton_OK"));
        expectNothingCovered();
        expectShownAsDrawn("IntersectControl");
        trigger("actionRemove");
        expectNothingCovered();
        expectShownAsDrawn("IntersectControl");
    }
}

} // namespace
