#pragma once

#include "panels/ToolPanel.h"

#include <memory>

namespace Ui {
class ColorSizeControl;
}

/// Sets the colour scale, and which isolines the active model shows.
class ColorSizeControl final : public ToolPanel {
    Q_OBJECT

public:
    ColorSizeControl(QWidget* parent, GLWidget& view);
    ~ColorSizeControl() override;

    /// Does nothing unless the active model shows isolines.
    void rebuildIsolines();

private:
    void ChangeView();
    void ChangeInterface(bool exact);

    std::unique_ptr<Ui::ColorSizeControl> m_ui;
};
