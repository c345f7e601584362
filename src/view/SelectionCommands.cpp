/*
 * Each command acts on the view's active model, then has the host refresh its actions or panels
 * and the view repaint where the change needs it. The pick and the selected cells live in the
 * model, so the commands share state only through it.
 */
#include "view/SelectionCommands.h"

#include "view/Feedback.h"
#include "view/GLWidget.h"

void massSelectClick(GLWidget& view, bool enabled)
{
    if (view.activeModel().materials.empty())
        view.activeModel().ensureMaterials();
    view.massSelectMode = enabled;
    view.host().updateActions();
}

void massSelectCheckClick(GLWidget& view, bool enabled)
{
    view.activeModel().setMassSelect(enabled);
}

void massSelectClearClick(GLWidget& view)
{
    for (const auto& mesh : view.activeModel().meshes)
        mesh->clearSelection();
    view.host().updateActions();
    view.update();
}

void massSelectEditMaterialClick(GLWidget& view)
{
    ModelClass& model = view.activeModel();
    const std::optional<int> material = askMaterial(&view, GLWidget::tr("Change Materil Number"),
                                                    GLWidget::tr("Input new material number:"), 1);
    // Without an answer the model stays as it was, and no materials are created for it either.
    if (!material)
        return;
    // Cells selected by click may belong to a mesh that has no materials yet.
    model.ensureMaterials();
    // With material 3 picked and 7 entered, selected cells of material 5 keep theirs; a result
    // below 1 lifts that restriction.
    if (const int picked = model.pickedMaterial(); picked >= 1)
        model.replaceSelectedMaterial(picked, *material);
    else
        model.setSelectedMaterial(*material);
    view.host().modelPrepared();
    view.update();
}

void rulerClick(GLWidget& view, bool enabled)
{
    // Switching on changes nothing here; only switching off drops the pick.
    if (enabled)
        return;
    view.activeModel().clearPick();
    view.host().updateActions();
    view.update();
}

void pointEditClick(GLWidget& view)
{
    const ModelClass& model = view.activeModel();
    view.host().showPointPanel(model.pointOf(model.currentPick()));
}

void changePointAttr(GLWidget& view, const _DREAL3& position)
{
    ModelClass& model = view.activeModel();
    const Pick pick = model.currentPick();
    // This must precede the write below, which uses the pick as an index into the block's points.
    if (!model.pointOf(pick))
        return;
    model.blockOf(pick)->points[pick.pickElement] = position;
    if (const errors status = model.prepareData(); status != errNone)
        view.host().reportFailure(model.displayName(), status);
    model.updateView();
    view.host().modelPrepared();
    view.update();
}
