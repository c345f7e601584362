/*
 * Chooses the function that the active model shows and limits its cells to a range of that
 * function's values. Choosing goes through `ChangeView`, which updates the range fields, isolines,
 * view and legend. `apply` either makes all mesh cells visible again or corrects the typed range
 * and cuts by it: meshes in place, grids into a new model. `listFunctions` fills the widgets from
 * the model with the combo box's signals blocked, so that filling does not itself choose a
 * function.
 */
#include "panels/FunctionControl.h"

#include "model/Sections.h"
#include "ui_FunctionControl.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

namespace {

/// A text that shows an end of the range stands for that end; where both look alike, for its own.
float readBound(const QString& text, float ownEnd, float otherEnd)
{
    const float shown = text.trimmed() == numberText(ownEnd) ? ownEnd : otherEnd;
    return static_cast<float>(readNumber(text, shown).value_or(0));
}

void keepReadableWhenDisabled(QLineEdit& field)
{
    QPalette colors = field.palette();
    colors.setColor(QPalette::Disabled, QPalette::Text,
                    colors.color(QPalette::Active, QPalette::Text));
    field.setPalette(colors);
}

} // namespace

FunctionControl::FunctionControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::FunctionControl>())
{
    build(*m_ui);
    connect(m_ui->comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FunctionControl::ChangeView);
    // `clicked`, not `toggled`: `listFunctions` sets this box from the model, and that must not
    // come back as a choice of the user.
    connect(m_ui->checkBox_inCells, &QCheckBox::clicked, this, &FunctionControl::ChangeFunc);
    connect(m_ui->pushButton, &QPushButton::clicked, this, &FunctionControl::apply);
    for (QLineEdit* field : {m_ui->lineEdit_min, m_ui->lineEdit_max}) {
        keepReadableWhenDisabled(*field);
        connect(m_ui->checkBox_all, &QCheckBox::toggled, field, &QWidget::setDisabled);
        connect(field, &QLineEdit::returnPressed, this, &FunctionControl::apply);
    }
}

FunctionControl::~FunctionControl() = default;

void FunctionControl::initFields()
{
    m_ui->checkBox_all->setChecked(true);
    listFunctions();
}

void FunctionControl::listFunctions()
{
    const auto blockers = blockSignalsOf(m_ui->comboBox);
    m_ui->checkBox_inCells->setEnabled(!model().vertexFunctionNames.isEmpty() &&
                                       !model().cellFunctionNames.isEmpty());
    m_ui->checkBox_inCells->setChecked(model().functionMode == FunctionMode::Cell);
    m_ui->comboBox->clear();
    m_ui->comboBox->addItems(model().functionNames());
    m_ui->comboBox->setCurrentIndex(model().currentFunction());
    showWholeRange();
}

void FunctionControl::showWholeRange()
{
    const ValueRange whole = model().shownFunction().range;
    m_ui->lineEdit_min->setText(numberText(whole.min));
    m_ui->lineEdit_max->setText(numberText(whole.max));
}

void FunctionControl::ChangeFunc(bool inCells)
{
    // The mode comes first: `ChangeView` then picks function 0 of the new mode, and
    // `listFunctions` shows that mode's names.
    model().functionMode = inCells ? FunctionMode::Cell : FunctionMode::Vertex;
    ChangeView(0);
    listFunctions();
}

void FunctionControl::ChangeView(int function)
{
    model().setCurrentFunction(function);
    showWholeRange();
    host().rebuildIsolines();
    model().updateView();
    host().legendChanged();
    view().update();
}

ValueRange FunctionControl::correctedRange()
{
    const ValueRange whole = model().shownFunction().range;
    float low = readBound(m_ui->lineEdit_min->text(), whole.min, whole.max);
    float high = readBound(m_ui->lineEdit_max->text(), whole.max, whole.min);
    const ValueRange typed = ValueRange::between(low, high);
    // For a whole range of 0 to 10, a low end of 12 becomes 0 and a high end of -5 becomes 10.
    // This comes before the swap, so 12 and 5 give 0 to 5 and not 5 to 10, while 8 and 3 are just
    // swapped.
    if (low > whole.max)
        low = whole.min;
    if (high < whole.min)
        high = whole.max;
    if (low > high)
        std::swap(low, high);
    // Low is now at most the whole maximum and high at least the whole minimum, so clamping cannot
    // turn the range round.
    const auto range = ValueRange::between(std::max(low, whole.min), std::min(high, whole.max));
    if (range.min != typed.min)
        m_ui->lineEdit_min->setText(numberText(range.min));
    if (range.max != typed.max)
        m_ui->lineEdit_max->setText(numberText(range.max));
    return range;
}

void FunctionControl::apply()
{
    if (!model().hasFunctions())
        return;
    const BusyStep busy(host().statusLine(), tr("Building model..."));
    model().clearSelection();
    if (m_ui->checkBox_all->isChecked())
        showAllCells();
    else
        cutByRange(correctedRange());
    host().materialsChanged();
    host().updateActions();
    view().update();
}

void FunctionControl::showAllCells()
{
    for (const auto& mesh : model().meshes) {
        mesh->clearVisibility();
        mesh->cellVisible = mesh->makeCellTable<std::uint8_t>(1);
    }
    model().rebuildFaces();
    showWholeRange();
}

void FunctionControl::cutByRange(const ValueRange& range)
{
    ModelClass& source = model();
    // A failure here is reported but does not keep the grids from being cut.
    if (const errors status = cutMeshesByRange(source, range); status != errNone)
        host().reportFailure(source.displayName(), status);
    if (source.grids.empty())
        return;
    DerivedModel cells = setCubesIntersection(source, range);
    // Without a model the status of the cut stays and gives the reason; with one, the outcome of
    // showing it takes its place.
    if (cells.model)
        cells.status = view().showResult(std::move(cells.model), source);
    if (cells.status != errNone)
        reportNoResult(cells.status, tr("Warning"), tr("There is no points"));
}
