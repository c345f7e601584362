#include "app/DockColumn.h"

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QStyle>

namespace {

using Group = std::vector<QDockWidget*>;

int tallest(const Group& group)
{
    return std::ranges::max(group, {}, &QWidget::minimumHeight)->minimumHeight();
}

int placeHeight(const Group& group)
{
    const int tabBar = group.front()->fontMetrics().height() + 13;
    return tallest(group) + (group.size() > 1 ? tabBar : 0);
}

int heightOf(const std::vector<Group>& groups)
{
    const int separator = QApplication::style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
    int height = -separator;
    for (const Group& group : groups)
        height += placeHeight(group) + separator;
    return height;
}

/// Merges the two groups that give the fewest tabs and, among those, save the most height.
/// False when there are no two that may be merged.
bool mergeTwo(std::vector<Group>& groups, const QDockWidget* untabbed)
{
    std::vector<Group*> order;
    order.reserve(groups.size());
    for (Group& group : groups)
        if (std::ranges::find(group, untabbed) == group.end())
            order.push_back(&group);
    if (order.size() < 2)
        return false;
    std::ranges::stable_sort(
        order, {}, [](const Group* group) { return std::pair(group->size(), -tallest(*group)); });
    const auto [upper, lower] = std::minmax(order[0], order[1]);
    upper->insert(upper->end(), lower->begin(), lower->end());
    groups.erase(groups.begin() + (lower - groups.data()));
    return true;
}

std::vector<Group> groupsThatFit(const Group& panels, int height, const QDockWidget* untabbed)
{
    std::vector<Group> groups;
    for (QDockWidget* panel : panels)
        groups.push_back({panel});
    while (heightOf(groups) > height && mergeTwo(groups, untabbed)) {
    }
    return groups;
}

Group sorted(Group group)
{
    std::ranges::sort(group);
    return group;
}

/// The shown panels that share a place with this one, itself included.
Group tabsWith(const QMainWindow& window, QDockWidget* panel)
{
    Group group{panel};
    const QList<QDockWidget*> others = window.tabifiedDockWidgets(panel);
    std::ranges::remove_copy_if(others, std::back_inserter(group), &QWidget::isHidden);
    return sorted(group);
}

} // namespace

void DockColumn::fit(Group panels, QDockWidget* untabbed)
{
    std::erase_if(panels, [&](QDockWidget* panel) {
        return panel->isFloating() || m_window.dockWidgetArea(panel) != m_side;
    });
    Group shown = panels;
    std::erase_if(shown, std::mem_fn(&QWidget::isHidden));
    QDockWidget* alone = std::ranges::count(shown, untabbed) > 0 ? untabbed : nullptr;
    if (alone && m_aloneHeight == 0)
        m_aloneHeight = alone->minimumHeight();
    // As if the untabbed panel had all its height: growing it back in passing would move the
    // panels, and moving them asks for another fit.
    const int room = availableHeight() - (alone ? m_aloneHeight - alone->minimumHeight() : 0);
    int aloneHeight = m_aloneHeight;

    if (m_madeTabs || heightOf(arrangedGroups(shown)) > room) {
        const std::vector<Group> groups = groupsThatFit(shown, room, untabbed);
        const auto exists = [&](const Group& group) {
            return tabsWith(m_window, group.front()) == sorted(group);
        };
        if (!std::ranges::all_of(groups, exists))
            arrange(panels, groups);
        // The panel that may not be a tab gives up height instead.
        aloneHeight -= std::max(0, heightOf(groups) - room);
        m_madeTabs = groups.size() < shown.size();
    }
    if (alone)
        alone->setMinimumHeight(std::max(kSmallestAlone, aloneHeight));
    stackFromTop(shown);
    m_shownBefore.clear();
    for (const QDockWidget* panel : shown)
        m_shownBefore << panel->objectName();
}

int DockColumn::availableHeight() const
{
    // The sides are as tall as the view, which has no height of its own to ask for.
    return m_window.centralWidget()->height();
}

std::vector<Group> DockColumn::arrangedGroups(const Group& shown) const
{
    std::vector<Group> groups;
    for (QDockWidget* panel : shown)
        if (Group group = tabsWith(m_window, panel); group.front() == panel)
            groups.push_back(std::move(group));
    return groups;
}

/// Qt lets a place keep the size that it once had, too small or too large for its panels.
void DockColumn::stackFromTop(const Group& shown)
{
    QList<QDockWidget*> panels;
    QList<int> heights;
    for (const Group& group : arrangedGroups(shown)) {
        panels << group.front();
        heights << placeHeight(group);
    }
    m_window.resizeDocks(panels, heights, Qt::Vertical);
}

void DockColumn::arrange(const Group& all, const std::vector<Group>& groups)
{
    Group fronts;
    for (const Group& group : groups)
        fronts.push_back(frontOf(group));
    // Docking a panel again takes it out of its tabs.
    for (QDockWidget* panel : all)
        m_window.addDockWidget(m_side, panel);
    for (const Group& group : groups)
        for (auto tab = group.begin() + 1; tab != group.end(); ++tab)
            m_window.tabifyDockWidget(group.front(), *tab);
    for (QDockWidget* front : fronts)
        front->raise();
}

/// A panel that has just been opened comes to the front; otherwise one that is there stays.
QDockWidget* DockColumn::frontOf(const Group& group) const
{
    return std::ranges::min(group, {}, [&](const QDockWidget* panel) {
        const bool isBehindTabs = panel->x() < 0;
        return std::pair(m_shownBefore.contains(panel->objectName()), isBehindTabs);
    });
}
