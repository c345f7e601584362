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
    /// arrangement to the user. The `untabbed` panel, if any, keeps a place of its own.
    /// It gives up height, down to a few rows, where the side is too short.
    void fit(std::vector<QDockWidget*> panels, QDockWidget* untabbed = nullptr);

private:
    using Group = std::vector<QDockWidget*>;

    int availableHeight() const;
    std::vector<Group> arrangedGroups(const Group& shown) const;
    void stackFromTop(const Group& shown);
    void arrange(const Group& all, const std::vector<Group>& groups);
    QDockWidget* frontOf(const Group& group) const;

    static constexpr int kSmallestAlone = 60;

    QMainWindow& m_window;
    Qt::DockWidgetArea m_side;
    bool m_madeTabs = false;
    int m_aloneHeight = 0;     ///< The least height of the untabbed panel while there is room.
    QStringList m_shownBefore; ///< By name, as a panel may be gone by the next time.
};
