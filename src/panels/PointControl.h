#pragma once

#include "base/Vec3.h"
#include "panels/ToolPanel.h"

#include <memory>

namespace Ui {
class PointControl;
}

/// Moves the picked point.
class PointControl final : public ToolPanel {
    Q_OBJECT

public:
    PointControl(QWidget* parent, GLWidget& view);
    ~PointControl() override;

    void setPoint(const _DREAL3& point);

private:
    void save();

    std::unique_ptr<Ui::PointControl> m_ui;
    _DREAL3 m_point; ///< What the fields were filled from, with all digits.
};
