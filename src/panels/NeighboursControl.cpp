/*
 * Selects the neighbours of a cell, a vertex or the present selection, or picks a vertex by its
 * number. The radio buttons decide which of the four searches ChangeViewOD runs; it is reached
 * when an edit is finished, or on each change if the view's on-the-fly setting is on. Mesh and
 * grid models share the fields: a mesh cell is a kind plus a number in the j box, a grid cell is
 * three indices. The ranges of the spin boxes keep those numbers valid, so they are corrected,
 * with signals muted, whenever the zone or kind changes.
 */
#include "panels/NeighboursControl.h"

#include "panels/CellKindNames.h"
#include "ui_NeighboursControl.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

#include <QFocusEvent>

namespace {

std::array<QSpinBox*, 3> cellBoxes(const Ui::NeighboursControl& ui)
{
    return {ui.spinBox_i, ui.spinBox_j, ui.spinBox_k};
}

std::optional<CellKind> chosenKind(const QComboBox& box)
{
    // An empty box has no current index. Otherwise the kind is stored as the entry's data, as
    // fillCellKinds puts it there.
    if (box.currentIndex() < 0)
        return std::nullopt;
    return static_cast<CellKind>(box.currentData().toInt());
}

/// A number that the panel itself corrects starts no search.
void limit(QSpinBox* box, int count)
{
    const QSignalBlocker blocker(box);
    // A count of 5 allows 0 to 4, and a count of 0 still leaves the single value 0. setRange also
    // clamps the present value, which is why the signals are muted.
    box->setRange(0, std::max(count - 1, 0));
}

void fill(QSpinBox* box, int value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

void setAllVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

bool lendsFocus(Qt::FocusReason reason)
{
    // A popup, the menu bar or another window takes the focus only for a while, so the entry in
    // the field is not finished yet.
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
           reason == Qt::ActiveWindowFocusReason;
}

void turnPickedCellIntoSelection(ModelClass& model)
{
    const Pick pick = model.currentPick();
    // An existing mass selection is kept as it is. Otherwise only a picked mesh cell can serve as
    // the start of a search.
    if (model.massSelect() || pick.pickType != PickType::Cell || pick.pickKind != PickKind::Mesh)
        return;
    MeshClass& mesh = *model.meshes[pick.pickBlock];
    mesh.clearSelection();
    // The pick names a drawn triangle, and triangleSource leads from it to the cell that is
    // selected.
    mesh.setCellSelected(mesh.triangleSource(pick.pickElement), true);
    // Makes the next call return early, so repeated searches widen the selection and don't start
    // over from the pick.
    model.setMassSelect(true);
}

} // namespace

NeighboursControl::NeighboursControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::NeighboursControl>())
{
    build(*m_ui);
    const auto valueChanged = qOverload<int>(&QSpinBox::valueChanged);
    for (QSpinBox* box : {m_ui->spinBox_level_num, m_ui->spinBox_i, m_ui->spinBox_j,
                          m_ui->spinBox_k, m_ui->spinBox_VertNum}) {
        connect(box, valueChanged, this, &NeighboursControl::ChangeViewOF);
        connect(box, &QSpinBox::editingFinished, this, [this] {
            // editingFinished also comes when the focus is lost; a loss that is only temporary
            // starts no search.
            if (!m_focusIsLent)
                ChangeViewOD();
        });
        // The filter sees the focus event before the box does, so m_focusIsLent is already up to
        // date when editingFinished arrives.
        box->installEventFilter(this);
    }
    for (QRadioButton* button :
         {m_ui->rbCellByNum, m_ui->rbSelByCurrVert, m_ui->rbCurSel, m_ui->rbSelVertex})
        connect(button, &QRadioButton::toggled, this, &NeighboursControl::ChangeSelType);
    connect(m_ui->checkBox_one_level, &QCheckBox::clicked, this, &NeighboursControl::ChangeViewOD);
    connect(m_ui->spinBox_zone, valueChanged, this, &NeighboursControl::ChangeZoneNum);
    connect(m_ui->spinBox_zone_vert, valueChanged, this, &NeighboursControl::ChangeZoneVertNum);
    connect(m_ui->comboBox_type, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &NeighboursControl::ChangeItemType);
    ChangeSelType();
}

NeighboursControl::~NeighboursControl() = default;

bool NeighboursControl::eventFilter(QObject* watched, QEvent* event)
{
    // A key typed after the focus has come back ends the loan; otherwise Enter would be ignored by
    // the editingFinished handler.
    if (event->type() == QEvent::KeyPress)
        m_focusIsLent = false;
    else if (event->type() == QEvent::FocusOut)
        m_focusIsLent = lendsFocus(static_cast<QFocusEvent*>(event)->reason());
    return ToolPanel::eventFilter(watched, event);
}

bool NeighboursControl::isMeshModel() const
{
    return !model().meshes.empty();
}

int NeighboursControl::zoneCount() const
{
    return isMeshModel() ? countOf(model().meshes) : countOf(model().grids);
}

void NeighboursControl::initFields()
{
    if (zoneCount() == 0)
        return;
    // A field that is hidden here while it has the focus must not start a search.
    const auto blockers = blockSignalsOf(m_ui->spinBox_i, m_ui->spinBox_k, m_ui->comboBox_type);
    m_ui->label_zone->setText(tr("Zone (%1)").arg(zoneCount() - 1));
    // The ranges come before the values, because filling a box clamps to the range it has at that
    // moment.
    limit(m_ui->spinBox_zone, zoneCount());
    limit(m_ui->spinBox_zone_vert, zoneCount());
    if (isMeshModel()) {
        fill(m_ui->spinBox_zone, 0);
        // Emptying the box makes fillCellKinds forget the kind of the earlier model, so the cell
        // number starts again at 0.
        m_ui->comboBox_type->clear();
        ChangeZoneNum();
    } else {
        initGridFields();
    }
    ChangeZoneVertNum();
    setAllVisible({m_ui->label_type, m_ui->comboBox_type}, isMeshModel());
    setAllVisible({m_ui->label_i, m_ui->spinBox_i, m_ui->label_k, m_ui->spinBox_k}, !isMeshModel());
    setAllVisible(
        {m_ui->label_zone, m_ui->label_zone_vert, m_ui->spinBox_zone, m_ui->spinBox_zone_vert},
        zoneCount() > 1);
}

void NeighboursControl::initGridFields()
{
    // maxIJK counts lattice planes, one more than cells, and cells are numbered from zero: 11
    // planes hold cells 0 to 9. A single plane gives 0 and not -1.
    const auto lastCell = [&](int axis) { return std::max(model().maxIJK[axis] - 2, 0); };
    m_ui->label_i->setText(tr("I (0..%1)").arg(lastCell(0)));
    m_ui->label_j->setText(tr("J (0..%1)").arg(lastCell(1)));
    m_ui->label_k->setText(tr("K (0..%1)").arg(lastCell(2)));
    // The box clamps a chosen zone that lies outside its range, so ChangeZoneNum reads back a
    // usable index.
    fill(m_ui->spinBox_zone, model().viewFlags.chosenZone);
    fill(m_ui->spinBox_zone_vert, model().viewFlags.chosenZone);
    // Sets the ranges of i, j and k for the zone, so it has to run before the slice is copied into
    // them.
    ChangeZoneNum();
    for (int axis = 0; axis < 3; ++axis)
        fill(cellBoxes(*m_ui)[axis], model().sliceIJK()[axis]);
}

void NeighboursControl::ChangeSelType()
{
    // A switch toggles two buttons and may run this twice; the outcome depends only on which
    // button is checked at the end.
    m_ui->groupBox_3->setVisible(m_ui->rbCellByNum->isChecked());
    m_ui->groupBoxLvl->setVisible(!m_ui->rbSelVertex->isChecked());
    m_ui->groupBox_Vertex->setVisible(m_ui->rbSelVertex->isChecked());
}

void NeighboursControl::ChangeZoneNum()
{
    const int zone = m_ui->spinBox_zone->value();
    if (isMeshModel()) {
        fillCellKinds(*model().meshes[zone]);
        return;
    }
    // The limits follow the cells of this zone, while the labels from initGridFields show the
    // largest extent over the model.
    const Int3 counts = model().grids[zone]->cellDimensions();
    for (int axis = 0; axis < 3; ++axis)
        limit(cellBoxes(*m_ui)[axis], counts[axis]);
}

void NeighboursControl::fillCellKinds(const MeshClass& mesh)
{
    QComboBox& box = *m_ui->comboBox_type;
    const QSignalBlocker blocker(box);
    // Must be read before the box is cleared. If the new mesh has cells of that kind too, the
    // choice stays and the cell number is kept as far as the new count allows; otherwise the first
    // listed kind is current and the number is 0.
    const std::optional<CellKind> earlier = chosenKind(box);
    box.clear();
    for (const CellKind kind : listableKinds())
        if (mesh.cellCount(kind) > 0)
            box.addItem(kindName(kind), int{kind});
    if (earlier && mesh.cellCount(*earlier) > 0) {
        box.setCurrentIndex(box.findData(int{*earlier}));
        limit(m_ui->spinBox_j, mesh.cellCount(*earlier));
    } else {
        fill(m_ui->spinBox_j, 0);
    }
    // The blocker above holds back the box's own signal, so the range and label of the cell number
    // are updated by this call.
    ChangeItemType();
}

void NeighboursControl::ChangeItemType()
{
    if (!isMeshModel())
        return;
    const std::optional<CellKind> kind = chosenKind(*m_ui->comboBox_type);
    const int count = kind ? model().meshes[m_ui->spinBox_zone->value()]->cellCount(*kind) : 0;
    // Starts again at 0 where limit alone would stop at the last cell: number 7 under a kind with
    // 5 cells becomes 0, not 4. Without a kind the count is 0 and the same step applies.
    if (m_ui->spinBox_j->value() >= count)
        fill(m_ui->spinBox_j, 0);
    limit(m_ui->spinBox_j, count);
    m_ui->label_j->setText(tr("Cell num (%1)").arg(count));
}

void NeighboursControl::ChangeZoneVertNum()
{
    // Meshes come first, and grids count only in a model without any.
    const BasicClass* block = model().blocks()[m_ui->spinBox_zone_vert->value()];
    limit(m_ui->spinBox_VertNum, block->CountOfVertices());
}

void NeighboursControl::ChangeViewOF()
{
    // With the setting off, a changed value waits for editingFinished.
    if (view().drawSettings.neighOnFly)
        ChangeViewOD();
}

void NeighboursControl::ChangeViewOD()
{
    const BusyStep busy(host().statusLine(), GLWidget::tr("Working..."));
    if (m_ui->rbCurSel->isChecked())
        searchAroundSelection();
    else if (m_ui->rbSelByCurrVert->isChecked())
        searchAroundPickedVertex();
    else if (m_ui->rbCellByNum->isChecked())
        searchAroundCell();
    else
        pickVertexByNumber();
    host().updateActions();
    view().update();
}

NeighbourLevels NeighboursControl::reach() const
{
    return {m_ui->spinBox_level_num->value(), m_ui->checkBox_one_level->isChecked()};
}

void NeighboursControl::searchAroundSelection()
{
    turnPickedCellIntoSelection(model());
    for (const auto& mesh : model().meshes) {
        // Every mesh grows its own selection, and its triangles are rebuilt afterwards so that
        // they show the grown one. Grids take only the number of levels, here and in the other
        // searches, so the one-level box does not affect them.
        mesh->growSelection(reach());
        mesh->constructSelectedTriangles();
    }
    model().showGridNeighbours(reach().levels);
}

void NeighboursControl::searchAroundPickedVertex()
{
    const Pick pick = model().currentPick();
    // Without a picked point there is nothing to start from, and the present selection stays.
    if (pick.pickType != PickType::Point)
        return;
    if (pick.pickKind == PickKind::Grid) {
        model().grids[pick.pickBlock]->constructNeighbourBoxAtVertex(pick.pickElement,
                                                                     reach().levels);
        return;
    }
    MeshClass& mesh = *model().meshes[pick.pickBlock];
    mesh.selectAroundVertex(pick.pickElement, reach());
    mesh.constructSelectedTriangles();
}

void NeighboursControl::searchAroundCell()
{
    const int zone = m_ui->spinBox_zone->value();
    // For a mesh only the j box counts, as the cell's number within its kind; i and k are hidden
    // then.
    const Int3 cell{m_ui->spinBox_i->value(), m_ui->spinBox_j->value(), m_ui->spinBox_k->value()};
    if (zone >= zoneCount())
        return;
    if (!isMeshModel()) {
        model().grids[zone]->constructNeighbourBox(cell, reach().levels);
        return;
    }
    MeshClass& mesh = *model().meshes[zone];
    const std::optional<CellKind> kind = chosenKind(*m_ui->comboBox_type);
    const int number = m_ui->spinBox_j->value();
    // Covers a mesh with no listed kind, where the j box still offers 0.
    if (!kind || number >= mesh.cellCount(*kind))
        return;
    model().setMassSelect(true);
    mesh.selectAroundCell({*kind, number}, reach());
    mesh.constructSelectedTriangles();
}

void NeighboursControl::pickVertexByNumber()
{
    // Selects nothing itself: the typed vertex becomes the current pick, which
    // searchAroundPickedVertex can then start from. The previous pick is passed on unchanged.
    model().setPick({.pickKind = isMeshModel() ? PickKind::Mesh : PickKind::Grid,
                     .pickBlock = m_ui->spinBox_zone_vert->value(),
                     .pickElement = m_ui->spinBox_VertNum->value(),
                     .pickType = PickType::Point},
                    model().prevPick());
}
