#pragma once

#include "base/Vec3.h"
#include "panels/ToolPanel.h"

#include <memory>

struct PlaneCut;

namespace Ui {
class IntersectControl;
}

/// Edits the cutting plane of the active model and cuts with it.
class IntersectControl final : public ToolPanel {
    Q_OBJECT

public:
    IntersectControl(QWidget* parent, GLWidget& view);
    ~IntersectControl() override;

    void initFields() override;
    bool isClipping() const;
    /// Shows a plane that the mouse has moved.
    void followPlane();
    /// Cuts with the plane in the fields.
    void ChangeView();

private:
    void set_point(const _DREAL3& point);
    void set_normal(const _DREAL3& normal);
    void ChangeSurf();
    void takePickedPoint();
    void cutMeshes(const PlaneCut& cut);
    void cutGrids(const PlaneCut& cut);

    std::unique_ptr<Ui::IntersectControl> m_ui;
    // What the fields were filled from, with all digits.
    _DREAL3 m_point;
    _DREAL3 m_normal;
};
