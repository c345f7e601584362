#include "app/PanelManager.h"

#include "panels/GradientControl.h"
#include "panels/NeighboursControl.h"
#include "panels/ObjectsControl.h"
#include "panels/OpacityControl.h"
#include "panels/PrimitivesControl.h"
#include "panels/Stereo3DControl.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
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

} // namespace

PanelManager::PanelManager(QMainWindow& window, QMenu& menu, GLWidget& view)
    : m_window(window), m_menu(menu),
      m_view(view), m_columns{DockColumn(window, Qt::LeftDockWidgetArea),
                              DockColumn(window, Qt::RightDockWidgetArea)}
{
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
        column.fit({m_panels.begin(), m_panels.end()});

    const QList<QTabBar*> tabBars =
        m_window.findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    for (QTabBar* tabBar : tabBars) {
        // In the panels' small font more of each title fits on its tab.
        tabBar->setFont(m_panels.front()->font());
        // Qt leaves the bar of a place that is gone lying on the panels. The layout that is now
        // due gives only the bars in use their size again.
        tabBar->resize(0, 0);
    }
    m_window.layout()->invalidate();
    // A bar that the layout has moved may still show where it was, drawn over a panel.
    m_window.update();
}
