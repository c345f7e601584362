#pragma once

#include "panels/ToolPanel.h"

#include <memory>

namespace Ui {
class Stereo3DControl;
}

/// Sets the stereo camera of the active model.
class Stereo3DControl final : public ToolPanel {
    Q_OBJECT

public:
    Stereo3DControl(QWidget* parent, GLWidget& view);
    ~Stereo3DControl() override;

    void ChangeView();

private:
    std::unique_ptr<Ui::Stereo3DControl> m_ui;
};
