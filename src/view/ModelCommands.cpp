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

/// Every command here may take a while on a large model, but not what it shows afterwards.
template <typename Work>
auto busily(GLWidget& view, const QString& message, Work work)
{
    const BusyStep busy(view.host().statusLine(), message);
    return work();
}

BusyStep working(GLWidget& view)
{
    return {view.host().statusLine(), GLWidget::tr("Working...")};
}

void addCopy(GLWidget& view, DerivedModel copy, Centering centering)
{
    if (copy.model)
        view.addModel(std::move(copy.model), centering);
    else
        view.host().reportFailure(view.activeModel().displayName(), copy.status);
}

void addExtract(GLWidget& view, CellChoice choice)
{
    DerivedModel extract = busily(view, GLWidget::tr("Building model..."),
                                  [&] { return extractModel(view.activeModel(), choice); });
    if (extract.status == errNoPoints)
        showPlainMessage(GLWidget::tr("There is no selected elements."));
    else
        addCopy(view, std::move(extract), Centering::Center);
}

void addDerived(GLWidget& view, DerivedModel (*derive)(const ModelClass&), Centering centering)
{
    addCopy(
        view,
        busily(view, GLWidget::tr("Building model..."), [&] { return derive(view.activeModel()); }),
        centering);
}

void refreshAll(GLWidget& view)
{
    view.host().updateInterface();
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
    bool accepted = false;
    const double epsilon =
        QInputDialog::getDouble(&view, GLWidget::tr("Change Eps"), GLWidget::tr("Input Eps:"),
                                defaultSpliceEpsilon(model), 0, 1000000, 20, &accepted);
    if (!accepted)
        return;
    paintUnderClosedDialog(view);
    const errors result =
        busily(view, GLWidget::tr("Splicing model..."), [&] { return splice(model, epsilon); });
    if (result != errNone)
        view.host().reportFailure(model.displayName(), result);
    view.host().modelPrepared();
    view.update();
}

void zone2Funcs(GLWidget& view)
{
    const BusyStep busy = working(view);
    if (addMaterialFunction(view.activeModel(), GLWidget::tr("Material")))
        refreshAll(view);
}

void fmzcm(GLWidget& view)
{
    const BusyStep busy = working(view);
    view.activeModel().ensureMaterials();
    view.activeModel().updateView();
    refreshAll(view);
}

void undoVisArr(GLWidget& view)
{
    const BusyStep busy = working(view);
    view.activeModel().undoVisibility();
    refreshAll(view);
}

void clearVisArr(GLWidget& view)
{
    const BusyStep busy = working(view);
    view.activeModel().clearVisibility();
    refreshAll(view);
}

void findBorderEdges(GLWidget& view)
{
    const BusyStep busy = working(view);
    view.activeModel().toggleBorderEdges();
    view.update();
}

void findBorderMaterialEdges(GLWidget& view)
{
    const std::optional<int> material =
        askMaterial(&view, GLWidget::tr("Select material"), GLWidget::tr("Input material number:"));
    if (!material)
        return;
    paintUnderClosedDialog(view);
    const BusyStep busy = working(view);
    view.activeModel().findBorderMaterialEdges(*material);
    view.update();
}

void changeViewCubeIntersect(GLWidget& view)
{
    const BusyStep busy = working(view);
    ModelClass& model = view.activeModel();
    model.clearSelection();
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
