/*
 * Moves the choice of lattice planes and zone between the spin boxes and the model. initFields
 * copies the model into the fields with signals muted; a user's edit goes the other way, through
 * ChangeIJK, which corrects the limits and the radio button and then calls ChangeView to rebuild
 * the picture. The boundary button overrides the typed planes without erasing them.
 */
#include "panels/IJKControl.h"

#include "ui_IJKControl.h"
#include "view/DisplayCommands.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

namespace {

std::array<QSpinBox*, 3> planeBoxes(const Ui::IJKControl& ui)
{
    return {ui.set_i, ui.set_j, ui.set_k};
}

void checkRadioButtonFor(const Ui::IJKControl& ui, const Int3& planes)
{
    // Only the boundary button is connected to ChangeView, so muting this one lets the choice move
    // without a second rebuild.
    const auto blockers = blockSignalsOf(ui.radioButton_boundary);
    (planes == kNoPlanes ? ui.radioButton_boundary : ui.radioButton_surface)->setChecked(true);
}

} // namespace

IJKControl::IJKControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::IJKControl>())
{
    build(*m_ui);
    connect(m_ui->radioButton_boundary, &QRadioButton::toggled, this, &IJKControl::ChangeView);
    connect(m_ui->checkBox_edges, &QCheckBox::toggled, this, &IJKControl::DrawEdges);
    for (QSpinBox* box : {m_ui->set_i, m_ui->set_j, m_ui->set_k, m_ui->set_z})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &IJKControl::ChangeIJK);
}

IJKControl::~IJKControl() = default;

void IJKControl::initFields()
{
    // Unmuted, each setValue below would run ChangeIJK and write half-filled fields back into the
    // model.
    const auto blockers =
        blockSignalsOf(m_ui->set_i, m_ui->set_j, m_ui->set_k, m_ui->set_z, m_ui->checkBox_edges);
    const int lastZone = countOf(model().grids) - 1;
    m_ui->label_z->setText(tr("Zone [0:") + QString::number(lastZone) + "]");
    m_ui->set_z->setMaximum(lastZone);
    m_ui->set_z->setValue(model().viewFlags.chosenZone);
    // Needs the zone set above, and must precede the planes below, because a spin box clamps a
    // value to its current maximum.
    limitPlanesToZone();
    const Int3 planes = model().sliceIJK();
    for (int axis = 0; axis < 3; ++axis)
        planeBoxes(*m_ui)[axis]->setValue(planes[axis]);
    checkRadioButtonFor(*m_ui, planes);
    m_ui->checkBox_edges->setChecked(model().showsPlaneEdges());
}

Int3 IJKControl::typedPlanes() const
{
    return {m_ui->set_i->value(), m_ui->set_j->value(), m_ui->set_k->value()};
}

void IJKControl::limitPlanesToZone()
{
    const int zone = m_ui->set_z->value();
    const Int3 counts = zone == kAllZones ? model().maxIJK : model().grids[zone]->dimensions();
    const std::array labels{m_ui->label_i, m_ui->label_j, m_ui->label_k};
    const auto blockers = blockSignalsOf(m_ui->set_i, m_ui->set_j, m_ui->set_k);
    for (int axis = 0; axis < 3; ++axis) {
        // For axis 1 and 11 lattice planes this reads "J [0:10]", since planes count from zero.
        labels[axis]->setText(QString("%1 [0:%2]").arg(QChar('I' + axis)).arg(counts[axis] - 1));
        planeBoxes(*m_ui)[axis]->setMaximum(counts[axis] - 1);
    }
}

void IJKControl::ChangeIJK()
{
    // A smaller zone clamps the typed planes here, before they are read for the radio button and
    // the slice.
    limitPlanesToZone();
    checkRadioButtonFor(*m_ui, typedPlanes());
    ChangeView();
}

void IJKControl::ChangeView()
{
    const BusyStep busy(host().statusLine(), GLWidget::tr("Working..."));
    // The radio button decides, not the numbers, so ChangeIJK has to bring it up to date first.
    const Int3 planes = m_ui->radioButton_boundary->isChecked() ? kNoPlanes : typedPlanes();
    model().clearSelection();
    if (planes != kNoPlanes)
        hideIsolines(model());
    model().setSlice(planes, m_ui->set_z->value());
    model().updateView();
    host().updateActions();
    view().update();
}

void IJKControl::DrawEdges(bool shown)
{
    model().setPlaneEdges(shown);
    model().updateView();
    view().update();
}
