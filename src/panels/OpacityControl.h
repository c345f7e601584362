#pragma once

#include "panels/ToolPanel.h"

#include <memory>

namespace Ui {
class OpacityControl;
}

/// Sets the opacity of the faces.
class OpacityControl final : public ToolPanel {
    Q_OBJECT

public:
    OpacityControl(QWidget* parent, GLWidget& view);
    ~OpacityControl() override;

    /// The colour scale, which all models share, takes the opacity of a transparent one.
    void initFields() override;
    /// Makes an opaque model half transparent.
    void startTransparency();

private:
    int modelAlpha() const;
    void showAlpha(int alpha);

    std::unique_ptr<Ui::OpacityControl> m_ui;
};
