#pragma once

#include "panels/ToolPanel.h"

#include <QTimer>

#include <chrono>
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

    /// How long the count rests after a step before the surfaces are built.
    static constexpr std::chrono::milliseconds kStepPause{500};

    std::unique_ptr<Ui::IsoControl> m_ui;
    QTimer m_buildTimer;
};
