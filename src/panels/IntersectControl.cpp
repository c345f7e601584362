/*
 * Edits the cutting plane of the active model as two text fields of three numbers each and cuts
 * the model with it. Filling the fields also stores the exact vectors in m_point and m_normal,
 * which are handed to the parser together with the typed text. ChangeView writes the fields into
 * the model's plane, refreshes the view through ChangeSurf and then cuts: grids yield a separate
 * result model, while without grids the meshes of the model itself are cut. A plane moved with the
 * mouse comes in through followPlane.
 */
#include "panels/IntersectControl.h"

#include "model/Sections.h"
#include "ui_IntersectControl.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

#include <QStyleOptionFrame>

namespace {

constexpr int kSmallestPixels = 8;

int textRoom(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    // A line edit keeps two pixels on either side of its text, and one for the cursor.
    return contents.marginsRemoved(field.textMargins()).width() - 5;
}

/// Three numbers in the panel's font, failing that in a narrower one, and failing that smaller.
void fitText(QLineEdit& field, const QFont& usual)
{
    const auto fits = [&](const QFont& font) {
        return QFontMetrics(font).horizontalAdvance(field.text()) <= textRoom(field);
    };
    QFont font = usual;
    if (!fits(font))
        font.setFamily("Liberation Sans Narrow");
    // Shrinks one pixel at a time and stops at the smallest size even if the text is still too
    // wide.
    while (!fits(font) && font.pixelSize() > kSmallestPixels)
        font.setPixelSize(font.pixelSize() - 1);
    field.setFont(font);
}

void showVector(QLineEdit& field, const _DREAL3& v)
{
    field.setText(numberText(v.x) + ';' + numberText(v.y) + ';' + numberText(v.z));
    // Setting the text leaves the cursor at its end; moving it back shows the first number when
    // the text does not fit.
    field.setCursorPosition(0);
}

std::optional<_DREAL3> readVector(const QLineEdit& field, const _DREAL3& shown)
{
    // Empty parts are dropped before counting, so "1;2;3;" is still a vector, while "1;2" is none
    // and the caller keeps its old one. A part that readNumber can't turn into a value becomes 0.
    const QStringList parts = field.text().split(';', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return std::nullopt;
    _DREAL3 v;
    for (int axis = 0; axis < 3; ++axis)
        v[axis] = readNumber(parts[axis], shown[axis]).value_or(0);
    return v;
}

} // namespace

IntersectControl::IntersectControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::IntersectControl>())
{
    build(*m_ui);
    for (QLineEdit* field : {m_ui->lineEdit_point, m_ui->lineEdit_normal}) {
        connect(field, &QLineEdit::returnPressed, this, &IntersectControl::ChangeView);
        // Each fit starts from the panel's own font and not from the field's present one, so a
        // shorter text grows back to the usual size.
        connect(field, &QLineEdit::textChanged, this, [this, field] { fitText(*field, font()); });
    }
    connect(m_ui->pushButton_OK, &QPushButton::clicked, this, &IntersectControl::ChangeView);
    // clicked comes only from the user, unlike toggled: when cutGrids unticks the box, ChangeSurf
    // does not run again.
    connect(m_ui->checkBox_clipping_r, &QCheckBox::clicked, this, &IntersectControl::ChangeSurf);
    connect(m_ui->reloadSelectButton, &QPushButton::clicked, this,
            &IntersectControl::takePickedPoint);
}

IntersectControl::~IntersectControl() = default;

void IntersectControl::initFields()
{
    set_point(model().intersectPlane.point);
    set_normal(model().intersectPlane.normal);
    // Smoothing is used only in cutGrids, so the box is switched off and unticked for a model
    // without grids.
    m_ui->checkBox_smooth->setEnabled(!model().grids.empty());
    if (model().grids.empty())
        m_ui->checkBox_smooth->setChecked(false);
}

bool IntersectControl::isClipping() const
{
    return m_ui->checkBox_clipping_r->isChecked();
}

void IntersectControl::followPlane()
{
    initFields();
    ChangeSurf();
}

void IntersectControl::set_point(const _DREAL3& point)
{
    m_point = point;
    showVector(*m_ui->lineEdit_point, point);
}

void IntersectControl::set_normal(const _DREAL3& normal)
{
    m_normal = normal;
    showVector(*m_ui->lineEdit_normal, normal);
}

void IntersectControl::ChangeSurf()
{
    model().fitPlane();
    // While clipping is on, moving the plane drops the selection, and the actions that depend on
    // it are refreshed.
    if (isClipping()) {
        model().clearSelection();
        host().updateActions();
    }
    view().update();
}

void IntersectControl::takePickedPoint()
{
    // Fills only the field and m_point. The model's plane stays where it was until ChangeView
    // reads the field; without a picked point nothing changes.
    if (const std::optional<_DREAL3> point = model().pointOf(model().currentPick()))
        set_point(*point);
}

void IntersectControl::ChangeView()
{
    const BusyStep busy(host().statusLine(), tr("Building model..."));
    IntersectPlaneClass& plane = model().intersectPlane;
    // A field that does not hold three parts leaves that half of the plane unchanged, and the
    // other half is still taken.
    plane.point = readVector(*m_ui->lineEdit_point, m_point).value_or(plane.point);
    plane.normal = readVector(*m_ui->lineEdit_normal, m_normal).value_or(plane.normal);
    ChangeSurf();

    // Built after ChangeSurf, so the cut takes the plane as it stands once fitPlane has run.
    const PlaneCut cut{plane.point, plane.normal, m_ui->checkBox_include->isChecked(),
                       m_ui->checkBox_invert->isChecked()};
    if (model().grids.empty())
        cutMeshes(cut);
    else
        cutGrids(cut);
}

void IntersectControl::cutMeshes(const PlaneCut& cut)
{
    if (const errors status = cutMeshesByPlane(model(), cut); status != errNone)
        host().reportFailure(model().displayName(), status);
    host().updateInterface();
}

void IntersectControl::cutGrids(const PlaneCut& cut)
{
    m_ui->checkBox_clipping_r->setChecked(false);
    DerivedModel section = m_ui->checkBox_smooth->isChecked()
                               ? setSmoothIntersection(model(), cut.point, cut.normal,
                                                       view().drawSettings.onlyIntersectPlane)
                               : setCubesIntersection(model(), cut);
    // The result model is handed over to the view, whose status then replaces that of the cut.
    // Without a model the status of the cut itself is kept, so one check below covers both
    // failures.
    if (section.model)
        section.status = view().showResult(std::move(section.model), model());
    if (section.status != errNone)
        reportNoResult(section.status, tr("Warning"), tr("There is no points"));
}
