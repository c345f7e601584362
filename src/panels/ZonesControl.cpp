/*
 * Puts the grids and meshes of the active model into one list, marks those it shows, and makes the
 * chosen ones the zones to draw. Applying them also drops the selection and the choice of
 * materials before the view is updated, and the host hears of it last.
 */
#include "panels/ZonesControl.h"

#include "panels/ChoiceList.h"
#include "ui_ZonesControl.h"
#include "view/DisplayCommands.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

ZonesControl::ZonesControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::ZonesControl>())
{
    build(*m_ui);
    connectSelectionButtons(*m_ui->listWidget_zones, *m_ui->pushButton_selectAll,
                            *m_ui->pushButton_deselectAll);
    connect(m_ui->pushButton_apply, &QPushButton::clicked, this, &ZonesControl::ChangeView);
}

ZonesControl::~ZonesControl() = default;

void ZonesControl::initFields()
{
    std::vector<Choice> choices;
    const auto add = [&](const BasicClass& block) {
        // A block without a name is listed by its number, such as 7. The number is also the value
        // that ChangeView stores for a chosen row.
        choices.push_back({block.name.isEmpty() ? QString::number(block.zoneNumber) : block.name,
                           block.zoneNumber, model().isShown(block)});
    };
    for (const auto& grid : model().grids)
        add(*grid);
    for (const auto& mesh : model().meshes)
        add(*mesh);
    fillChoices(*m_ui->listWidget_zones, choices);
}

void ZonesControl::ChangeView()
{
    const BusyStep busy(host().statusLine(), GLWidget::tr("Working..."));
    model().shownZones = chosenValues(*m_ui->listWidget_zones);
    chooseMaterials(model(), {});
    model().updateView();
    host().materialsChanged();
    host().updateActions();
    view().update();
}
