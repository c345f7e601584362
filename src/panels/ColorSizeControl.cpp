/*
 * Carries the colour scale settings from the widgets to the view, and rebuilds the isolines of the
 * active model to match. A change of a scale widget runs `ChangeView`, which writes all the
 * settings before it rebuilds the scale, the isolines and the legend. Ticking the exact box just
 * shows its field; the value takes effect when Return is pressed there or at the next rebuild.
 */
#include "panels/ColorSizeControl.h"

#include "ui_ColorSizeControl.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

namespace {

double fractionOf(const ValueRange& range, double value)
{
    // Not clamped: in a range of 10 to 20, 15 gives 0.5 and 25 gives 1.5. A range without width
    // gives 0 instead of a division by zero.
    return range.max > range.min ? (value - range.min) / (double{range.max} - range.min) : 0;
}

} // namespace

ColorSizeControl::ColorSizeControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::ColorSizeControl>())
{
    build(*m_ui);
    // Set before the signals are connected: `ChangeView` reads all four widgets, and would write
    // those not yet set into the scale.
    m_ui->spinBox_func_size->setValue(view.colorScale.size);
    m_ui->spinBox_palette_size->setValue(view.colorScale.steps);
    m_ui->checkBox_repeat->setChecked(view.colorScale.repeat);
    m_ui->checkBox_color->setChecked(view.colorScale.white);
    ChangeInterface(false);

    for (QSpinBox* box : {m_ui->spinBox_func_size, m_ui->spinBox_palette_size})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &ColorSizeControl::ChangeView);
    for (QCheckBox* box : {m_ui->checkBox_repeat, m_ui->checkBox_color})
        connect(box, &QCheckBox::toggled, this, &ColorSizeControl::ChangeView);
    connect(m_ui->lineEdit_exact, &QLineEdit::returnPressed, this, &ColorSizeControl::ChangeView);
    connect(m_ui->checkBox_exact, &QCheckBox::toggled, this, &ColorSizeControl::ChangeInterface);
}

// Defined here, where the Ui class is complete, as the unique_ptr needs to delete it.
ColorSizeControl::~ColorSizeControl() = default;

void ColorSizeControl::rebuildIsolines()
{
    ModelClass& shown = model();
    if (shown.faceMode() != FaceMode::Function || !shown.showIsolines())
        return;
    const BusyStep busy(host().statusLine(), GLWidget::tr("Working..."));
    if (m_ui->checkBox_exact->isChecked())
        shown.generateLinesAtValue(
            fractionOf(shown.shownFunction().range, m_ui->lineEdit_exact->text().toDouble()));
    else
        shown.generateColorLines(view().colorScale);
    shown.updateView();
    view().update();
}

void ColorSizeControl::ChangeView()
{
    ColorScaleTexture& scale = view().colorScale;
    scale.repeat = m_ui->checkBox_repeat->isChecked();
    scale.steps = m_ui->spinBox_palette_size->value();
    scale.size = scale.repeat ? m_ui->spinBox_func_size->value() : scale.steps;
    scale.white = m_ui->checkBox_color->isChecked();
    view().rebuildColorScale();
    rebuildIsolines();
    host().legendChanged();
}

void ColorSizeControl::ChangeInterface(bool exact)
{
    m_ui->label_exact->setVisible(exact);
    m_ui->lineEdit_exact->setVisible(exact);
}
