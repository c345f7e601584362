#pragma once

#include "panels/ToolPanel.h"

#include <memory>
#include <vector>

namespace Ui {
class IsoControl;
}

/// Builds isosurfaces of the active model or, while the scene is active, of every model.
class IsoControl final : public ToolPanel {
    Q_OBJECT

public:
    IsoControl(QWidget* parent, GLWidget& view);
    ~IsoControl() override;

    void initFields() override;
    void ChangeView();

private:
    void ChangeIsoMode(bool uniform);
    std::vector<float> isoValues(const ModelClass& source) const;

    std::unique_ptr<Ui::IsoControl> m_ui;
};
