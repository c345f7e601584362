/*
 * Declares the panel whose two private actions, drawing and renumbering, both take their input
 * from one list in the ui it owns.
 */
#pragma once

#include "panels/ToolPanel.h"

#include <memory>

namespace Ui {
class MaterialsControl;
}

/// Chooses the materials to draw, and renumbers them.
class MaterialsControl final : public ToolPanel {
    Q_OBJECT

public:
    MaterialsControl(QWidget* parent, GLWidget& view);
    ~MaterialsControl() override;

    void initFields() override;

private:
    void ChangeView();
    void renumber();

    std::unique_ptr<Ui::MaterialsControl> m_ui;
};
