/*
 * Lists the view's models as rows of a tree, each under its parent model, and turns clicks and
 * menu commands into changes of those models. When the model list signals a change, rows are
 * dropped, added and refreshed to match it. Row selection travels the other way and is published
 * as the selection of the model list.
 */
#pragma once

#include "panels/ToolPanel.h"

#include <QIcon>

#include <map>
#include <memory>
#include <vector>

class QTreeWidgetItem;

namespace Ui {
class ObjectsControl;
}

/// The tree of the models. Its selected rows are the models that the mouse moves.
class ObjectsControl final : public ToolPanel {
    Q_OBJECT

public:
    ObjectsControl(QWidget* parent, GLWidget& view);
    ~ObjectsControl() override;

    /// Deletes the selected models with their results.
    void contextMenuDeleteElement();

private:
    void setUpTree();
    void addCommands();

    void listChanged();
    void updateFields();
    void dropRowsOfRemovedModels();
    void updateRow(ModelClass& listed);
    void addRowsOfNewModels();
    ModelClass* modelOf(const QTreeWidgetItem* row) const;
    std::vector<ModelClass*> selectedModels() const;
    void publishSelection();

    void itemClicked(QTreeWidgetItem* row, int column);
    void itemDoubleClicked(QTreeWidgetItem* row, int column);
    void activate(const ModelClass* chosen);
    void switchVisibility(const std::vector<ModelClass*>& models);
    void changeColor(ModelClass& colored);

    void contextMenuSelectElement();
    void contextMenuJoinSelected();
    void contextMenuShowhideElement();
    void contextMenuChangeColorElement();
    void contextMenuChangeNameElement();

    std::unique_ptr<Ui::ObjectsControl> m_ui;
    // The row of each listed model; the tree owns the rows. A key may outlast its model until the
    // next update, so it is compared but not followed.
    std::map<const ModelClass*, QTreeWidgetItem*> m_rows;
    QIcon m_shownIcon;
    QIcon m_hiddenIcon;
};
