/*
 * Ties a slider to the opacity of the active model, which is kept as a fraction and shown as an
 * alpha of up to 255. Moves of the slider go through changeOpacity, while fills from code block
 * its signal, so that showing a value does not apply it.
 */
#include "panels/OpacityControl.h"

#include "ui_OpacityControl.h"
#include "view/DisplayCommands.h"
#include "view/GLWidget.h"

OpacityControl::OpacityControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::OpacityControl>())
{
    build(*m_ui);
    connect(m_ui->horizontalSlider, &QSlider::valueChanged, this,
            [&view](int alpha) { changeOpacity(view, alpha); });
}

OpacityControl::~OpacityControl() = default;

void OpacityControl::initFields()
{
    showAlpha(modelAlpha());
    if (model().isTransparent() &&
        std::exchange(view().colorScale.alpha, modelAlpha()) != modelAlpha())
        view().rebuildColorScale();
}

void OpacityControl::startTransparency()
{
    // Above 250 the model would still look opaque, so 255 starts at 128, while 200 stays 200.
    const int alpha = modelAlpha() > 250 ? 128 : modelAlpha();
    showAlpha(alpha);
    changeOpacity(view(), alpha);
}

int OpacityControl::modelAlpha() const
{
    // Cut toward zero: an alpha stored as alpha / 255 comes back whole, and 0.98 stays below 250.
    return static_cast<int>(model().viewFlags.opacity * 255);
}

void OpacityControl::showAlpha(int alpha)
{
    const auto blockers = blockSignalsOf(m_ui->horizontalSlider);
    m_ui->horizontalSlider->setValue(alpha);
}
