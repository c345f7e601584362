/*
 * Lists the kinds of cells in the active model and applies the chosen ones to all its meshes at
 * once.
 */
#pragma once

#include "panels/ToolPanel.h"

#include <memory>

namespace Ui {
class PrimitivesControl;
}

/// Chooses the kinds of cells to draw.
class PrimitivesControl final : public ToolPanel {
    Q_OBJECT

public:
    PrimitivesControl(QWidget* parent, GLWidget& view);
    ~PrimitivesControl() override;

    void initFields() override;

private:
    void ChangeView();

    std::unique_ptr<Ui::PrimitivesControl> m_ui;
};
