#pragma once

#include "base/Vec3.h"
#include "panels/ToolPanel.h"

#include <memory>

namespace Ui {
class IJKControl;
}

/// Chooses the lattice planes and the zone that the grids show.
class IJKControl final : public ToolPanel {
    Q_OBJECT

public:
    IJKControl(QWidget* parent, GLWidget& view);
    ~IJKControl() override;

    void initFields() override;

private:
    Int3 typedPlanes() const;
    void limitPlanesToZone();
    void ChangeIJK();
    void ChangeView();
    void DrawEdges(bool shown);

    std::unique_ptr<Ui::IJKControl> m_ui;
};
