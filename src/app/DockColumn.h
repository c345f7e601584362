#pragma once

#include <QStringList>

#include <vector>

class QDockWidget;
class QMainWindow;

/// The panels on one side of the window. Their heights are fixed, so where the side is too short
/// for them they share places as tabs.
class DockColumn {
public:
    DockColumn(QMainWindow& window, Qt::DockWidgetArea side) : m_window(window), m_side(side) {}

    /// Takes those of the panels that are docked on this side. While they fit, it leaves the
    /// arrangement to the user.
    void fit(std::vector<QDockWidget*> panels);

private:
    using Group = std::vector<QDockWidget*>;

    int availableHeight() const;
    std::vector<Group> arrangedGroups(const Group& shown) const;
    void stackFromTop(const Group& shown);
    void arrange(const Group& all, const std::vector<Group>& groups);
    QDockWidget* frontOf(const Group& group) const;

    QMainWindow& m_window;
    Qt::DockWidgetArea m_side;
    bool m_madeTabs = false;
    QStringList m_shownBefore; ///< By name, as a panel may be gone by the next time.
};
