#pragma once

#include "panels/ToolPanel.h"

#include <memory>

class MeshClass;
struct NeighbourLevels;

namespace Ui {
class NeighboursControl;
}

/// Selects the cells around a cell, a point or the selection. In a model that has meshes, its
/// numbers name a mesh, otherwise a grid.
class NeighboursControl final : public ToolPanel {
    Q_OBJECT

public:
    NeighboursControl(QWidget* parent, GLWidget& view);
    ~NeighboursControl() override;

    void initFields() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isMeshModel() const;
    int zoneCount() const;

    void initGridFields();
    void ChangeSelType();
    void ChangeZoneNum();
    void fillCellKinds(const MeshClass& mesh);
    void ChangeItemType();
    void ChangeZoneVertNum();

    void ChangeViewOF();
    void ChangeViewOD();
    NeighbourLevels reach() const;
    void searchAroundSelection();
    void searchAroundPickedVertex();
    void searchAroundCell();
    void pickVertexByNumber();

    std::unique_ptr<Ui::NeighboursControl> m_ui;
    /// A menu or a dialog has taken the focus. That confirms no number: a search would grow the
    /// selection under the very command that is about to use it.
    bool m_focusIsLent = false;
};
