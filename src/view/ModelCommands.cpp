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

void addCopy(GLWidget& view, DerivedModel copy, Centering centering)
{
    const QString source = view.activeModel().displayName();
    const errors status =
        copy.model ? view.addModel(std::move(copy.model), centering) : copy.status;
    if (status != errNone)
        view.host().reportFailure(source, status);
}

void addExtract(GLWidget& view, CellChoice choice)
{
    DerivedModel extract = extractModel(view.activeModel(), choice);
    if (extract.status == errNoPoints)
        showPlainMessage(GLWidget::tr("There is no selected elements."));
    else
        addCopy(view, std::move(extract), Centering::Center);
}

void refreshAll(GLWidget& view)
{
    view.host().updateInterface();
    view.update();
}

} // namespace

void getCloneFullModel(GLWidget& view)
{
    addCopy(view, cloneFull(view.activeModel()), Centering::Keep);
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
    addCopy(view, convertGridsToMeshes(view.activeModel()), Centering::Center);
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
        addCopy(view, convert6CellFuncsTo2VertFuncs(view.activeModel()), Centering::Center);
        break;
    }
}

void actionCreateSurfaceOfModel(GLWidget& view)
{
    addCopy(view, createSurface(view.activeModel()), Centering::Keep);
}

void actionTopologyMergeVertices(GLWidget& view)
{
    addCopy(view, makeTopologyMergeVertices(view.activeModel()), Centering::Keep);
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
    const ScopedStatus status(view.host().statusLine(), GLWidget::tr("Splicing model..."));
    if (const errors result = splice(model, epsilon); result != errNone)
        view.host().reportFailure(model.displayName(), result);
    view.host().modelPrepared();
    view.update();
}

void zone2Funcs(GLWidget& view)
{
    if (addMaterialFunction(view.activeModel(), GLWidget::tr("Material")))
        refreshAll(view);
}

void fmzcm(GLWidget& view)
{
    view.activeModel().ensureMaterials();
    view.activeModel().updateView();
    refreshAll(view);
}

void undoVisArr(GLWidget& view)
{
    view.activeModel().undoVisibility();
    refreshAll(view);
}

void clearVisArr(GLWidget& view)
{
    view.activeModel().clearVisibility();
    refreshAll(view);
}

void findBorderEdges(GLWidget& view)
{
    view.activeModel().toggleBorderEdges();
    view.update();
}

void findBorderMaterialEdges(GLWidget& view)
{
    const std::optional<int> material =
        askMaterial(&view, GLWidget::tr("Select material"), GLWidget::tr("Input material number:"));
    if (!material)
        return;
    view.activeModel().findBorderMaterialEdges(*material);
    view.update();
}

void changeViewCubeIntersect(GLWidget& view)
{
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
