/*
 * Runs operations on the active model along two paths. Those that derive a new model go through
 * addDerived or addExtract to addCopy, which adds the result to the view or reports why there is
 * none. The others change the active model in place and then ask the view to repaint. Where the
 * user must give a value first, the dialog comes before the BusyStep of the actual work.
 */
#include "view/ModelCommands.h"

#include "model/Copies.h"
#include "model/CornerFunctions.h"
#include "model/MaterialFunction.h"
#include "model/Splice.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

#include <QInputDialog>

namespace {

using Centering = GLWidget::Centering;

/// Every command here may take a while on a large model, and so may the frame that shows what it
/// has done.
BusyStep busyWith(GLWidget& view, const QString& message = GLWidget::tr("Working..."))
{
    return {view.host().statusLine(), message};
}

void addCopy(GLWidget& view, DerivedModel copy, Centering centering)
{
    // Taken before addModel makes the copy the active model, so that a failure is reported under
    // the name of the source.
    const QString source = view.activeModel().displayName();
    // A null model means that deriving it failed, and `copy.status` says why. Otherwise the
    // outcome of adding it counts.
    const errors status =
        copy.model ? view.addModel(std::move(copy.model), centering) : copy.status;
    if (status != errNone)
        view.host().reportFailure(source, status);
}

void addExtract(GLWidget& view, CellChoice choice)
{
    // The variable needs its name: an unnamed temporary would end with this statement, before the
    // extraction starts.
    const BusyStep busy = busyWith(view, GLWidget::tr("Building model..."));
    DerivedModel extract = extractModel(view.activeModel(), choice);
    if (extract.status == errNoPoints)
        showPlainMessage(GLWidget::tr("There is no selected elements."));
    else
        addCopy(view, std::move(extract), Centering::Center);
}

void addDerived(GLWidget& view, DerivedModel (*derive)(const ModelClass&), Centering centering)
{
    const BusyStep busy = busyWith(view, GLWidget::tr("Building model..."));
    addCopy(view, derive(view.activeModel()), centering);
}

void refreshAll(GLWidget& view)
{
    view.host().updateInterface();
    // This only schedules a paint; the frame is drawn later, from the event loop.
    view.update();
}

} // namespace

void getCloneFullModel(GLWidget& view)
{
    addDerived(view, cloneFull, Centering::Keep);
}

void getModelFromSelection(GLWidget& view)
{
    addExtract(view, CellChoice::Selected);
}

void getModelFromVisible(GLWidget& view)
{
    addExtract(view, CellChoice::Visible);
}

void convertGridToMesh(GLWidget& view)
{
    addDerived(view, convertGridsToMeshes, Centering::Center);
}

void convertCellFunctions(GLWidget& view)
{
    // Checked before any work starts, so that a refusal can name its reason and adds no model.
    switch (checkCornerFunctions(view.activeModel())) {
    case CornerRefusal::NotTriangles:
        showPlainMessage(ModelClass::tr("This function is work only for triangles."));
        break;
    case CornerRefusal::TooFewFunctions:
        showPlainMessage(ModelClass::tr("This function needs six cell functions."));
        break;
    case CornerRefusal::None:
        addDerived(view, convert6CellFuncsTo2VertFuncs, Centering::Center);
        break;
    }
}

void actionCreateSurfaceOfModel(GLWidget& view)
{
    addDerived(view, createSurface, Centering::Keep);
}

void actionTopologyMergeVertices(GLWidget& view)
{
    addDerived(view, makeTopologyMergeVertices, Centering::Keep);
}

void getSplice(GLWidget& view)
{
    ModelClass& model = view.activeModel();
    if (model.meshes.empty())
        return;
    // The lambda confines this BusyStep to computing the default, so that it is gone while the
    // dialog waits for the user.
    const double proposed = [&] {
        const BusyStep busy = busyWith(view);
        return defaultSpliceEpsilon(model);
    }();
    bool accepted = false;
    // Accepts 0 to 1000000 with up to 20 decimals, so that very small distances can be typed.
    // Cancelling leaves `accepted` false and the model is not spliced.
    const double epsilon =
        QInputDialog::getDouble(&view, GLWidget::tr("Change Eps"), GLWidget::tr("Input Eps:"),
                                proposed, 0, 1000000, 20, &accepted);
    if (!accepted)
        return;
    paintUnderClosedDialog(view);
    const BusyStep busy = busyWith(view, GLWidget::tr("Splicing model..."));
    // A failure does not return early: the host is told and the view repainted in both cases.
    if (const errors result = splice(model, epsilon); result != errNone)
        view.host().reportFailure(model.displayName(), result);
    view.host().modelPrepared();
    view.update();
}

void zone2Funcs(GLWidget& view)
{
    const BusyStep busy = busyWith(view);
    // When no function was added there is nothing new to show, so the refresh is skipped.
    if (addMaterialFunction(view.activeModel(), GLWidget::tr("Material")))
        refreshAll(view);
}

void fmzcm(GLWidget& view)
{
    const BusyStep busy = busyWith(view);
    view.activeModel().ensureMaterials();
    view.activeModel().updateView();
    refreshAll(view);
}

void undoVisArr(GLWidget& view)
{
    const BusyStep busy = busyWith(view);
    view.activeModel().undoVisibility();
    refreshAll(view);
}

void clearVisArr(GLWidget& view)
{
    const BusyStep busy = busyWith(view);
    view.activeModel().clearVisibility();
    refreshAll(view);
}

void findBorderEdges(GLWidget& view)
{
    const BusyStep busy = busyWith(view);
    view.activeModel().toggleBorderEdges();
    view.update();
}

void findBorderMaterialEdges(GLWidget& view)
{
    const std::optional<int> material =
        askMaterial(&view, GLWidget::tr("Select material"), GLWidget::tr("Input material number:"));
    // Tests whether there is an answer, not its value: material 0 would go on.
    if (!material)
        return;
    paintUnderClosedDialog(view);
    const BusyStep busy = busyWith(view);
    view.activeModel().findBorderMaterialEdges(*material);
    view.update();
}

void changeViewCubeIntersect(GLWidget& view)
{
    const BusyStep busy = busyWith(view);
    ModelClass& model = view.activeModel();
    model.clearSelection();
    // Only the state Cut is undone, by making all visible again; from each other state the plane
    // is applied. The selection is dropped either way.
    if (model.viewFlags.planeCutState == PlaneCutState::Cut) {
        model.viewFlags.planeCutState = PlaneCutState::Whole;
        model.clearVisibility();
        view.host().materialsChanged();
    } else {
        view.host().applyPlaneCut();
    }
    view.host().updateActions();
    view.update();
}
