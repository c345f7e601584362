#include "app/PanelManager.h"

#include "panels/GradientControl.h"
#include "panels/NeighboursControl.h"
#include "panels/ObjectsControl.h"
#include "panels/OpacityControl.h"
#include "panels/PrimitivesControl.h"
#include "panels/Stereo3DControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>

namespace {

template <typename... Panels>
bool isOneOf(const ToolPanel* panel)
{
    return (qobject_cast<const Panels*>(panel) || ...);
}

Qt::DockWidgetArea homeOf(const ToolPanel* panel)
{
    const bool left = isOneOf<ObjectsControl, GradientControl, OpacityControl, Stereo3DControl,
                              NeighboursControl>(panel);
    return left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
}

struct ShortTitle {
    struct Text {
        const char* source;
        const char* disambiguation;
    };
    const char* panelClass;
    Text text;
};

/// Tab texts for the titles that take too much of a tab, from the panels' own translations. With
/// four tabs on a side they still fit.
constexpr std::array<ShortTitle, 7> kShortTitles{{
    {"ColorSizeControl", {QT_TRANSLATE_NOOP("ColorSizeControl", "Color size"), nullptr}},
    {"IJKControl", {QT_TRANSLATE_NOOP("IJKControl", "IJK"), nullptr}},
    {"IsoControl", {QT_TRANSLATE_NOOP("IsoControl", "Isosurfaces"), nullptr}},
    {"NeighboursControl", {QT_TRANSLATE_NOOP("NeighboursControl", "Neighbours"), nullptr}},
    {"OpacityControl", QT_TRANSLATE_NOOP3("OpacityControl", "Opacity", "tab")},
    {"PointControl", {QT_TRANSLATE_NOOP("PointControl", "Point"), nullptr}},
    {"Stereo3DControl", {QT_TRANSLATE_NOOP("Stereo3DControl", "Stereo"), nullptr}},
}};

QString tabTitleOf(const ToolPanel* panel)
{
    const QLatin1String name(panel->metaObject()->className());
    for (const auto& [panelClass, text] : kShortTitles)
        if (name == QLatin1String(panelClass))
            return QCoreApplication::translate(panelClass, text.source, text.disambiguation);
    return panel->windowTitle();
}

} // namespace

/// Gives each tab the short title of its panel, and the tabs less room around their texts, so that
/// the titles are read whole wherever a panel's width has room for them.
class PanelManager::TabStyle final : public QProxyStyle {
public:
    QHash<QString, QString> tabTitles; ///< By window title.

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        return metric == PM_TabBarTabHSpace ? kTabSpace
                                            : QProxyStyle::pixelMetric(metric, option, widget);
    }

    /// Where the tabs are too many for their bar, the widest give up width, so that none leaves it.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        const auto* tabBar = qobject_cast<const QTabBar*>(widget);
        if (!tab || !tabBar || type != CT_TabBarTab || tabBar->count() == 0)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        QSize contents = size;
        // A few pixels more, as the text is measured in a different way when it is drawn.
        contents.rwidth() += tab->fontMetrics.horizontalAdvance(tabTitle(tab->text)) -
                             tab->fontMetrics.horizontalAdvance(tab->text) + kTextSlack;
        QSize tabSize = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const int frame = tabSize.width() - tab->fontMetrics.horizontalAdvance(tabTitle(tab->text));
        tabSize.setWidth(std::min(tabSize.width(), widestTab(*tabBar, frame)));
        return tabSize;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (!tab || element != CE_TabBarTabLabel) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionTab shortened = *tab;
        shortened.text = tabTitle(tab->text);
        const int room = subElementRect(SE_TabBarTabText, &shortened, widget).width();
        shortened.text = tab->fontMetrics.elidedText(shortened.text, Qt::ElideRight, room);
        QProxyStyle::drawControl(element, &shortened, painter, widget);
    }

private:
    static constexpr int kTabSpace = 8;
    static constexpr int kTextSlack = 4;

    /// The narrow tabs keep their widths, and the wide ones share what is left.
    int widestTab(const QTabBar& tabBar, int frame) const
    {
        std::vector<int> widths;
        widths.reserve(tabBar.count());
        for (int index = 0; index < tabBar.count(); ++index)
            widths.push_back(
                tabBar.fontMetrics().horizontalAdvance(tabTitle(tabBar.tabText(index))) + frame);
        std::ranges::sort(widths);
        int left = tabBar.width();
        for (auto width = widths.begin(); width != widths.end(); ++width) {
            const int share = left / static_cast<int>(widths.end() - width);
            if (*width > share)
                return share;
            left -= *width;
        }
        return tabBar.width();
    }

    QString tabTitle(const QString& title) const { return tabTitles.value(title, title); }
};

PanelManager::PanelManager(QMainWindow& window, QMenu& menu, GLWidget& view)
    : m_window(window), m_menu(menu), m_view(view),
      m_tabStyle(new TabStyle), m_columns{DockColumn(window, Qt::LeftDockWidgetArea),
                                          DockColumn(window, Qt::RightDockWidgetArea)}
{
    m_tabStyle->setParent(this);
    m_fitTimer.setSingleShot(true);
    connect(&m_fitTimer, &QTimer::timeout, this, &PanelManager::fitColumns);
    window.installEventFilter(this);
}

PanelManager::~PanelManager()
{
    // The panels refer to the view, so they must not wait for the window to delete them. Hiding
    // lets a field that has the focus finish while its panel is whole.
    const QList<QDockWidget*> panels = m_window.findChildren<QDockWidget*>();
    for (QDockWidget* panel : panels)
        panel->hide();
    m_panels.clear();
    qDeleteAll(panels);
    const QList<QTabBar*> tabBars = m_window.findChildren<QTabBar*>();
    for (QTabBar* tabBar : tabBars)
        if (tabBar->style() == m_tabStyle)
            tabBar->setStyle(nullptr);
}

void PanelManager::refillAll() const
{
    for (ToolPanel* panel : m_panels)
        panel->initFields();
}

bool PanelManager::eventFilter(QObject* /*watched*/, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::ShowToParent || type == QEvent::HideToParent)
        m_fitTimer.start();
    return false;
}

ToolPanel* PanelManager::find(const QMetaObject& panelClass) const
{
    const auto found = std::ranges::find(m_panels, &panelClass, &ToolPanel::metaObject);
    return found == m_panels.end() ? nullptr : *found;
}

void PanelManager::dock(ToolPanel* panel)
{
    m_panels.push_back(panel);
    m_menu.addAction(panel->toggleViewAction());
    panel->installEventFilter(this);
    connect(panel, &QDockWidget::dockLocationChanged, &m_fitTimer, qOverload<>(&QTimer::start));
    m_window.addDockWidget(homeOf(panel), panel);
    panel->setVisible(!isOneOf<PrimitivesControl, NeighboursControl>(panel));
}

void PanelManager::undock(ToolPanel* panel)
{
    if (!panel)
        return;
    std::erase(m_panels, panel);
    m_menu.removeAction(panel->toggleViewAction());
    m_window.removeDockWidget(panel);
    panel->deleteLater();
    m_fitTimer.start();
}

void PanelManager::fitColumns()
{
    for (DockColumn& column : m_columns)
        column.fit({m_panels.begin(), m_panels.end()}, find<ObjectsControl>());

    m_tabStyle->tabTitles.clear();
    for (const ToolPanel* panel : m_panels)
        m_tabStyle->tabTitles.insert(panel->windowTitle(), tabTitleOf(panel));

    const QList<QTabBar*> tabBars =
        m_window.findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    for (QTabBar* tabBar : tabBars) {
        // In the panels' small font more of each title fits on its tab.
        tabBar->setFont(m_panels.front()->font());
        // Setting the style again would lay the bar out anew, which may change its front tab.
        if (tabBar->style() != m_tabStyle) {
            tabBar->setStyle(m_tabStyle);
            // The style shortens the titles itself, and needs them whole.
            tabBar->setElideMode(Qt::ElideNone);
            tabBar->setUsesScrollButtons(false);
        }
        // Qt leaves the bar of a place that is gone lying on the panels. The layout that is now
        // due gives only the bars in use their size again.
        tabBar->resize(0, 0);
    }
    m_window.layout()->invalidate();
    // A bar that the layout has moved may still show where it was, drawn over a panel.
    m_window.update();
}
