/*
 * Opens models and panels in the main window at several sizes and checks where the dock panels end
 * up: nothing overlaps, tab bars appear only where a side is too short, and tab titles can be read
 * whole. placedWidgets() gathers what is really on show, and the geometry checks work on that
 * list. The title check adds DrawnTexts, a paint device that records texts instead of pixels.
 * Tests size the window first, because the number of tab bars depends on its height.
 */
#include "app/Translations.h"
#include "app/support/Screen.h"
#include "app/support/WindowTest.h"
#include "view/DisplayCommands.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QScreen>
#include <QTabBar>
#include <QTest>

namespace {

/// The texts that a widget draws, where it draws them.
class DrawnTexts final : public QPaintDevice {
public:
    // Rendering happens once, here, so later changes to the widget do not show. m_size has to be
    // set before it, as render() asks metric() for the size.
    explicit DrawnTexts(QWidget& widget) : m_size(widget.size()) { widget.render(this); }

    struct Text {
        QPointF start;
        QString text;
    };
    const std::vector<Text>& texts() const { return m_engine.texts; }

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    // A ratio of 1 keeps device coordinates equal to the widget's own, so that recorded positions
    // can be compared with tabRect().
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    struct Engine final : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice* /*device*/) override { return true; }
        bool end() override { return true; }
        // Texts arrive in the painter's current coordinates, so the last transform is remembered.
        // Other state changes come here too and leave it alone.
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                transform = state.transform();
        }
        void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override
        {
        }
        void drawPath(const QPainterPath& /*path*/) override {}
        void drawPolygon(const QPointF* /*points*/, int /*count*/,
                         PolygonDrawMode /*mode*/) override
        {
        }
        // The start is the left end of the baseline. Under a translation by (80, 0), a text at (5,
        // 15) is recorded at (85, 15), where it is seen.
        void drawTextItem(const QPointF& start, const QTextItem& item) override
        {
            texts.push_back({transform.map(start), item.text()});
        }
        Type type() const override { return User; }

        QTransform transform;
        std::vector<Text> texts;
    };

    QSize m_size;
    mutable Engine m_engine;
};

class DockColumns : public WindowTest {
protected:
    // Asks for the size again on each poll, since the window system may apply a request late. The
    // maximised state has to end first, or the size would not hold. A failed wait ends only this
    // helper, not the test.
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
        // Direct children only, which leaves out tab bars inside the panels. A panel behind
        // another tab lies at a negative x, so the condition on x() keeps the front one.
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
        // The desktop is grabbed at the panel's place, with whatever lies over it, hence the wait.
        // Both images get one format because QImage compares formats as well as pixels.
        waitUntilUncovered(shown);
        const QPoint corner = shown.mapToGlobal(QPoint(0, 0));
        const QImage screen =
            QGuiApplication::primaryScreen()
                ->grabWindow(0, corner.x(), corner.y(), shown.width(), shown.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage drawn = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(screen == drawn) << qPrintable(name);
    }

    /// Each tab shows a title that it has room for, and the Objects panel has a place of its own.
    void expectTitlesWhole() const
    {
        EXPECT_TRUE(window().tabifiedDockWidgets(findPanel("ObjectsControl")).empty());
        for (QWidget* placed : placedWidgets()) {
            auto* tabBar = qobject_cast<QTabBar*>(placed);
            if (!tabBar)
                continue;
            const DrawnTexts drawn(*tabBar);
            for (int tab = 0; tab < tabBar->count(); ++tab) {
                const QRect place = tabBar->tabRect(tab);
                SCOPED_TRACE(tabBar->tabText(tab).toStdString());
                EXPECT_TRUE(tabBar->rect().contains(place));
                // A text belongs to the tab whose rectangle holds its start. The assertion below
                // also keeps front() from being called on an empty list.
                QStringList texts;
                for (const auto& [start, text] : drawn.texts())
                    if (place.contains(start.toPoint()))
                        texts << text;
                ASSERT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
                // U+2026 is the ellipsis that Qt puts into a shortened title. A title without it
                // can still be cut at the edge, so its width is measured too: a tab 80 wide takes
                // up to 76.
                EXPECT_FALSE(texts.front().contains(QChar(0x2026)));
                EXPECT_LE(tabBar->fontMetrics().horizontalAdvance(texts.front()),
                          place.width() - 4);
            }
        }
    }

    void expectNothingCovered() const
    {
        const QRect central = window().centralWidget()->geometry();
        // Panels may use the full width of the window but only the height of the central widget.
        // Rectangles that merely touch do not intersect, so neighbours may share a border.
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
    // No step has asked for this panel by name yet, so it must have come to the front when the
    // command showed it.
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
        // A tab bar may be gone from the layout and still be painted on the screen, so both places
        // and pixels are checked.
        expectNothingCovered();
        expectShownAsDrawn("IntersectControl");
        trigger("actionRemove");
        expectNothingCovered();
        expectShownAsDrawn("IntersectControl");
    }
}

class TabTitles : public DockColumns, public testing::WithParamInterface<Language> {
    // As a member it exists before SetUp() and the test body run, and it lives until after
    // TearDown().
    Translations m_translations{GetParam()};
};

TEST_P(TabTitles, AreReadWholeOnALaptopAndTheObjectsPanelIsNeverATab)
{
    resizeWindow({1366, 740});
    const std::vector<std::function<void()>> steps{
        [&] { open(samplePath("duct.dat")); },
        [&] { trigger("actionViewFacesFunction"); },
        [&] { trigger("actionViewTransparent"); },
        [&] { panel("NeighboursControl"); },
        [&] { changeShowIn3D(view()); },
        [&] { open(samplePath("bracket.mesh")); },
        [&] { trigger("actionViewFacesMaterial"); },
        [&] { panel("PrimitivesControl"); },
    };
    for (size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(step);
        steps[step]();
        settle();
        expectTitlesWhole();
        expectNothingCovered();
    }
    // Without a tab bar expectTitlesWhole() has no titles to look at, and the steps above would
    // prove nothing about them.
    EXPECT_GT(tabBarCount(), 0);

    resizeWindow({640, 480});
    expectNothingCovered();
    EXPECT_TRUE(window().tabifiedDockWidgets(findPanel("ObjectsControl")).empty());
}

INSTANTIATE_TEST_SUITE_P(, TabTitles, testing::Values(languageEnglish, languageRussian),
                         [](const auto& test) {
                             return test.param == languageRussian ? "Russian" : "English";
                         });

} // namespace
