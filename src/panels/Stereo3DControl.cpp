/*
 * Passes the stereo settings from the widgets to the camera of the active model and repaints. The
 * number boxes and the projection button share one handler, which writes the projection and all
 * three scales each time; swapping the eyes has its own.
 */
#include "panels/Stereo3DControl.h"

#include "ui_Stereo3DControl.h"
#include "view/GLWidget.h"

Stereo3DControl::Stereo3DControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::Stereo3DControl>())
{
    build(*m_ui);
    for (QDoubleSpinBox* box : {m_ui->set_eye_x, m_ui->set_eye_z, m_ui->set_focus_z})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &Stereo3DControl::ChangeView);
    connect(m_ui->rb_ortho, &QRadioButton::toggled, this, &Stereo3DControl::ChangeView);
    // The active model is looked up at each toggle, so the setting goes to the model active then.
    connect(m_ui->checkBox_invertChanel, &QCheckBox::toggled, this, [this, &view](bool swapped) {
        model().camera.swapEyes = swapped;
        view.update();
    });
}

Stereo3DControl::~Stereo3DControl() = default;

void Stereo3DControl::ChangeView()
{
    const bool ortho = m_ui->rb_ortho->isChecked();
    // The same three boxes serve both projections, so only their labels tell what a number means
    // in the current one.
    m_ui->label_eye_x->setText(ortho ? tr("Eye X-diff") : tr("Near"));
    m_ui->label_eye_z->setText(ortho ? tr("Eye Z") : tr("Focus"));
    m_ui->label_focus_z->setText(ortho ? tr("Focus Z") : tr("Far"));

    StereoCamera& camera = model().camera;
    camera.orthoProjection = ortho;
    camera.nearScale = m_ui->set_eye_x->value();
    camera.focusScale = m_ui->set_eye_z->value();
    camera.farScale = m_ui->set_focus_z->value();
    view().update();
}
