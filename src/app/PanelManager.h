#pragma once

#include "app/DockColumn.h"
#include "panels/ToolPanel.h"

#include <QTimer>

#include <vector>

class QMainWindow;
class QMenu;

/// Creates, docks and removes the panels: at most one of each class.
class PanelManager : public QObject {
public:
    PanelManager(QMainWindow& window, QMenu& menu, GLWidget& view);
    ~PanelManager() override;

    /// Null while there is none.
    template <typename Panel>
    Panel* find() const
    {
        return static_cast<Panel*>(find(Panel::staticMetaObject));
    }

    /// Creates the panel unless it exists.
    template <typename Panel>
    Panel& ensure()
    {
        if (!find<Panel>())
            dock(new Panel(&m_window, m_view));
        return *find<Panel>();
    }

    /// The panel goes once control is back in the event loop, so its own slot may ask for this.
    template <typename Panel>
    void remove()
    {
        undock(find<Panel>());
    }

    /// Creates or removes the panel.
    template <typename Panel>
    Panel* keepIf(bool wanted)
    {
        if (wanted)
            return &ensure<Panel>();
        remove<Panel>();
        return nullptr;
    }

    /// Likewise, and shows it again if the user has closed it.
    template <typename Panel>
    Panel* openIf(bool wanted)
    {
        auto* panel = keepIf<Panel>(wanted);
        if (panel)
            panel->show();
        return panel;
    }

    /// Creates and shows the panel, or hides it with all that the user has set in it.
    template <typename Panel>
    void showIf(bool wanted)
    {
        if (Panel* panel = wanted ? &ensure<Panel>() : find<Panel>())
            panel->setVisible(wanted);
    }

    /// Refills the panel if it exists.
    template <typename Panel>
    void refill() const
    {
        if (ToolPanel* panel = find<Panel>())
            panel->initFields();
    }

    /// Refills every panel.
    void refillAll() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TabStyle;

    ToolPanel* find(const QMetaObject& panelClass) const;
    void dock(ToolPanel* panel);
    void undock(ToolPanel* panel);
    void fitColumns();

    QMainWindow& m_window;
    QMenu& m_menu;
    GLWidget& m_view;
    std::vector<ToolPanel*> m_panels; ///< In the order of their creation.
    TabStyle* m_tabStyle;             ///< Owned by the manager.
    std::array<DockColumn, 2> m_columns;
    QTimer m_fitTimer;
};
