/*
 * Lists the grids and meshes of the active model and sets which of their zones are drawn.
 */
#pragma once

#include "panels/ToolPanel.h"

#include <memory>

namespace Ui {
class ZonesControl;
}

/// Chooses the blocks to draw.
class ZonesControl final : public ToolPanel {
    Q_OBJECT

public:
    ZonesControl(QWidget* parent, GLWidget& view);
    ~ZonesControl() override;

    void initFields() override;

private:
    void ChangeView();

    std::unique_ptr<Ui::ZonesControl> m_ui;
};
