/*
 * Shows the coordinates of a point in three fields and moves the picked point to what they hold on
 * saving. setPoint comes first: save checks each text against the coordinate remembered there, and
 * an unchanged text gives back that coordinate in full.
 */
#include "panels/PointControl.h"

#include "ui_PointControl.h"
#include "view/Feedback.h"
#include "view/SelectionCommands.h"

#include <QMessageBox>

namespace {

std::array<QLineEdit*, 3> fields(const Ui::PointControl& ui)
{
    return {ui.lnEd_X, ui.lnEd_Y, ui.lnEd_Z};
}

} // namespace

PointControl::PointControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::PointControl>())
{
    build(*m_ui);
    connect(m_ui->pushButton, &QPushButton::clicked, this, &PointControl::save);
    for (QLineEdit* field : fields(*m_ui))
        connect(field, &QLineEdit::returnPressed, this, &PointControl::save);
}

PointControl::~PointControl() = default;

void PointControl::setPoint(const _DREAL3& point)
{
    m_point = point;
    for (int axis = 0; axis < 3; ++axis)
        fields(*m_ui)[axis]->setText(numberText(point[axis]));
}

void PointControl::save()
{
    _DREAL3 position;
    for (int axis = 0; axis < 3; ++axis) {
        QLineEdit& field = *fields(*m_ui)[axis];
        const std::optional<double> value = readNumber(field.text(), m_point[axis]);
        if (!value) {
            // The letter follows from the axis: 'X' + 1 is Y.
            QMessageBox::warning(this, tr("Warning"),
                                 tr("The %1 field is not a number.").arg(QChar('X' + axis)),
                                 QMessageBox::Ok);
            field.setFocus();
            field.selectAll();
            return;
        }
        position[axis] = *value;
    }
    // Reached only when all three fields gave a finite number, so a bad Z does not leave the point
    // moved along X and Y.
    changePointAttr(view(), position);
}
