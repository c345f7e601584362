#pragma once

#include "panels/ToolPanel.h"

#include <memory>

namespace Ui {
class GradientControl;
}

/// The legend of the shown function.
class GradientControl final : public ToolPanel {
    Q_OBJECT

public:
    GradientControl(QWidget* parent, GLWidget& view);
    ~GradientControl() override;

    void initFields() override { update(); }

protected:
    /// Paints the name of the function where the title would be.
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::GradientControl> m_ui;
};
