/*
 * Builds isosurfaces for each target model that has vertex functions and adds them to the view as
 * new models. The values are either spread evenly by a count or typed as a list, depending on the
 * uniformity box. Changes of the count go through a single-shot timer, while Enter or leaving the
 * count field builds at once if a build is pending. Failures are gathered over the whole loop and
 * reported once at its end.
 */
#include "panels/IsoControl.h"

#include "model/Isosurfaces.h"
#include "ui_IsoControl.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

namespace {

bool hasVertexFunctions(const ModelClass* model)
{
    return !model->vertexFunctionNames.isEmpty();
}

/// In the user's own notation or with a decimal point; 0 for anything else.
float readValue(const QString& text)
{
    QLocale own;
    // A point that groups thousands would turn 0.125 into 125.
    own.setNumberOptions(QLocale::RejectGroupSeparator);
    bool isNumber = false;
    const double value = own.toDouble(text, &isNumber);
    // With a decimal comma, "0,125" is read by the user's locale; "0.125" is refused there and
    // read by the second conversion, so both give 0.125.
    return static_cast<float>(isNumber ? value : text.toDouble());
}

} // namespace

IsoControl::IsoControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::IsoControl>())
{
    build(*m_ui);
    // No toggle has fired yet, so the visibility of the two inputs is set by hand.
    ChangeIsoMode(true);
    connect(m_ui->checkBox_uniformity, &QCheckBox::toggled, this, &IsoControl::ChangeIsoMode);
    // Each build adds a model that may be large: not one for every digit or step on the way.
    m_ui->spinBox_count->setKeyboardTracking(false);
    m_buildTimer.setSingleShot(true);
    m_buildTimer.setInterval(kStepPause);
    connect(&m_buildTimer, &QTimer::timeout, this, &IsoControl::ChangeView);
    // Each change starts the pause anew: stepping from 3 to 5 quickly builds once, with 5.
    connect(m_ui->spinBox_count, qOverload<int>(&QSpinBox::valueChanged), &m_buildTimer,
            qOverload<>(&QTimer::start));
    connect(m_ui->spinBox_count, &QSpinBox::editingFinished, this, [this] {
        // Leaving the field with an unchanged count must not add another copy of the same
        // surfaces.
        if (m_buildTimer.isActive())
            ChangeView();
    });
    connect(m_ui->lineEdit_count, &QLineEdit::returnPressed, this, &IsoControl::ChangeView);
}

IsoControl::~IsoControl() = default;

void IsoControl::initFields()
{
    const bool possible = std::ranges::any_of(view().targetModels(), hasVertexFunctions);
    m_ui->spinBox_count->setEnabled(possible);
    m_ui->lineEdit_count->setEnabled(possible);
}

void IsoControl::ChangeView()
{
    // Called from Enter or from outside, this would otherwise be followed by a second build when
    // the timer runs out.
    m_buildTimer.stop();
    std::optional<BusyStep> busy(std::in_place, host().statusLine(), tr("Building model..."));
    model().clearSelection();
    ModelClass* newest = nullptr;
    // errNoPoints stands for "nothing worse happened". It is also the reason given if no source
    // could be built at all.
    errors failure = errNoPoints;
    for (ModelClass* source : view().targetModels()) {
        if (!hasVertexFunctions(source))
            continue;
        DerivedModel surfaces = createIsosurfaces(*source, isoValues(*source));
        if (surfaces.model) {
            ModelClass* listed = view().addResult(std::move(surfaces.model), *source);
            newest = listed ? listed : newest;
            // addResult returns null when the model was not listed; newest then keeps the last one
            // that was.
            surfaces.status = listed ? errNone : errNoMemory;
        }
        if (surfaces.status != errNone && surfaces.status != errNoPoints)
            failure = surfaces.status;
    }
    if (newest)
        view().modelList.setCurrentModel(view().hasActiveModel() ? newest : &model());
    host().updateActions();
    view().update();
    busy.reset(); // The warning waits for the user.
    // A real failure is reported even when other models succeeded: with two built and a third out
    // of memory the warning still appears. A source that merely had no points is passed over if
    // another gave a result.
    if (!newest || failure != errNoPoints)
        reportNoResult(failure, tr("Warning"), tr("There is no points"));
}

void IsoControl::ChangeIsoMode(bool uniform)
{
    m_ui->label_count->setVisible(uniform);
    m_ui->spinBox_count->setVisible(uniform);
    m_ui->label_count2->setVisible(!uniform);
    m_ui->lineEdit_count->setVisible(!uniform);
}

std::vector<float> IsoControl::isoValues(const ModelClass& source) const
{
    if (m_ui->checkBox_uniformity->isChecked())
        return uniformIsoValues(source, m_ui->spinBox_count->value());
    // Empty parts are skipped, so "1;;2" gives two values, but a part that is not a number stays
    // in the list as 0.
    const QStringList parts = m_ui->lineEdit_count->text().split(';', Qt::SkipEmptyParts);
    std::vector<float> values(parts.size());
    std::ranges::transform(parts, values.begin(), readValue);
    return values;
}
