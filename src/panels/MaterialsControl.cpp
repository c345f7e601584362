/*
 * Lists the model's materials, draws the chosen ones and gives chosen ones a new number. An empty
 * selectedMaterials means no restriction, and both directions keep to that: initFields ticks the
 * whole list for it, and ChangeView turns a fully ticked list back into it. Renumbering reads the
 * same list and asks for a number only when no row is chosen.
 */
#include "panels/MaterialsControl.h"

#include "panels/ChoiceList.h"
#include "ui_MaterialsControl.h"
#include "view/DisplayCommands.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

#include <QMessageBox>

MaterialsControl::MaterialsControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::MaterialsControl>())
{
    build(*m_ui);
    connectSelectionButtons(*m_ui->listWidget_material, *m_ui->pushButton_selectAll,
                            *m_ui->pushButton_deselectAll);
    enableWithSelection(*m_ui->listWidget_material, *m_ui->pushButton_apply);
    connect(m_ui->pushButton_apply, &QPushButton::clicked, this, &MaterialsControl::ChangeView);
    connect(m_ui->pushButton_change, &QPushButton::clicked, this, &MaterialsControl::renumber);
}

MaterialsControl::~MaterialsControl() = default;

void MaterialsControl::initFields()
{
    // Must run before model().materials is read below.
    model().collectMaterials();
    std::vector<int> chosen = model().selectedMaterials;
    // binary_search needs sorted input, and the model's selection may be in another order.
    // Materials 1, 2, 3 with 3 and 1 selected tick the first and last row.
    std::ranges::sort(chosen);
    std::vector<Choice> choices;
    for (const int material : model().materials)
        choices.push_back({QString::number(material), material,
                           chosen.empty() || std::ranges::binary_search(chosen, material)});
    fillChoices(*m_ui->listWidget_material, choices);
}

void MaterialsControl::ChangeView()
{
    const BusyStep busy(host().statusLine(), GLWidget::tr("Working..."));
    std::vector<int> chosen = chosenValues(*m_ui->listWidget_material);
    // The list lacks the materials of hidden cells; choosing all of it takes them too.
    if (countOf(chosen) == m_ui->listWidget_material->count())
        chosen.clear();
    chooseMaterials(model(), std::move(chosen));
    host().updateActions();
    view().update();
}

void MaterialsControl::renumber()
{
    const QString title = tr("Change Materil Number");
    std::vector<int> oldMaterials = chosenValues(*m_ui->listWidget_material);
    if (oldMaterials.empty()) {
        // With no row chosen the user types the old number; cancelling either question leaves the
        // model untouched.
        const std::optional<int> typed = askMaterial(this, title, tr("Input old material number:"));
        if (!typed)
            return;
        oldMaterials = {*typed};
    }
    const std::optional<int> material = askMaterial(this, title, tr("Input new material number:"));
    if (!material)
        return;
    // Looking up the first is enough: a typed number stands alone, and numbers from the list came
    // from model().materials. The search relies on that list being sorted.
    if (!std::ranges::binary_search(model().materials, oldMaterials.front())) {
        QMessageBox::critical(this, tr("Error"),
                              tr("Old material does not exist in original model!"),
                              QMessageBox::Ok);
        return;
    }
    paintUnderClosedDialog(view());
    const BusyStep busy(host().statusLine(), GLWidget::tr("Working..."));
    // The selection is dropped before the cells change their material, and modelPrepared tells the
    // host afterwards.
    model().clearSelection();
    model().replaceMaterial(oldMaterials, *material);
    host().modelPrepared();
    view().update();
}
