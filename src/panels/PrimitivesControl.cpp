/*
 * Offers the cell kinds that occur in the active model's meshes and draws only the chosen ones.
 * Applying them replaces the visibility table of every mesh, clears the selection and rebuilds the
 * faces before the host's actions and the picture are refreshed.
 */
#include "panels/PrimitivesControl.h"

#include "panels/CellKindNames.h"
#include "panels/ChoiceList.h"
#include "ui_PrimitivesControl.h"
#include "view/GLWidget.h"

PrimitivesControl::PrimitivesControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::PrimitivesControl>())
{
    build(*m_ui);
    connectSelectionButtons(*m_ui->listWidget_primitives, *m_ui->pushButton_selectAll,
                            *m_ui->pushButton_deselectAll);
    enableWithSelection(*m_ui->listWidget_primitives, *m_ui->pushButton_apply);
    connect(m_ui->pushButton_apply, &QPushButton::clicked, this, &PrimitivesControl::ChangeView);
}

PrimitivesControl::~PrimitivesControl() = default;

void PrimitivesControl::initFields()
{
    std::vector<Choice> choices;
    for (const CellKind kind : listableKinds()) {
        const auto hasKind = [&](const auto& mesh) { return mesh->cellCount(kind) > 0; };
        const auto shows = [&](const auto& mesh) {
            return hasKind(mesh) && mesh->kindVisible[kind];
        };
        // A kind is listed if some mesh has cells of it, and marked if at least one of those
        // meshes shows it; a mesh without such cells has no say.
        if (std::ranges::any_of(model().meshes, hasKind))
            choices.push_back({kindName(kind), kind, std::ranges::any_of(model().meshes, shows)});
    }
    fillChoices(*m_ui->listWidget_primitives, choices);
}

void PrimitivesControl::ChangeView()
{
    // Starts all false, so kinds that are not chosen, or not even listed, end up hidden.
    std::array<bool, kCellKindCount> visible{};
    for (const int kind : chosenValues(*m_ui->listWidget_primitives))
        visible[kind] = true;
    for (const auto& mesh : model().meshes)
        mesh->kindVisible = visible;
    model().clearSelection();
    model().rebuildFaces(model().selectedMaterials);
    host().updateActions();
    view().update();
}
