/*
 * Brings the commands, the window title and the panels into line with the models in the view. The
 * functions read the view and its active model, change neither, and keep no state, so they can be
 * called again after any change. refreshCommands() and refreshModes() set the menu actions and
 * refreshPanels() the panels, while refreshFaceModes(), refreshFaceModePanels() and
 * refreshLegend() redo smaller parts. Much of the code reads activeModel() without asking
 * hasActiveModel(), so that call has to give a usable model even when none is active.
 */
#include "app/InterfaceRefresh.h"

#include "app/PanelManager.h"
#include "app/Version.h"
#include "panels/ColorSizeControl.h"
#include "panels/FunctionControl.h"
#include "panels/GradientControl.h"
#include "panels/IJKControl.h"
#include "panels/IntersectControl.h"
#include "panels/IsoControl.h"
#include "panels/MaterialsControl.h"
#include "panels/NeighboursControl.h"
#include "panels/OpacityControl.h"
#include "panels/PrimitivesControl.h"
#include "panels/ZonesControl.h"
#include "ui_MainWindow.h"
#include "view/GLWidget.h"

namespace {

void enable(bool enabled, std::initializer_list<QAction*> actions)
{
    for (QAction* action : actions)
        action->setEnabled(enabled);
}

bool hasMaterials(const std::unique_ptr<MeshClass>& mesh)
{
    return mesh->cellMaterials.has_value();
}

// Looks at the first mesh alone: a model whose second mesh has the only materials gives false. The
// size test comes first because front() of an empty list is undefined. It takes a pointer so that
// it can test the entries of targetModels().
bool startsWithMaterials(const ModelClass* model)
{
    return !model->meshes.empty() && hasMaterials(model->meshes.front());
}

// The mode alone does not settle it, as a model can be in Function mode without having a function.
bool showsFunction(const ModelClass& model)
{
    return model.faceMode() == FaceMode::Function && model.hasFunctions();
}

bool needsLegend(const GLWidget& view)
{
    return showsFunction(view.activeModel()) && !view.colorScale.white;
}

// These commands need some model in the view, but not an active one.
void enableViewCommands(const Ui::MainWindow& ui, const GLWidget& view)
{
    enable(view.hasModels(), {ui.actionMoveCenter,      ui.actionRefresh,
                              ui.actionRemove,          ui.menuSaveAs->menuAction(),
                              ui.actionSaveAsImage,     ui.actionPrint,
                              ui.actionViewPoint,       ui.actionViewSurfaceEdges,
                              ui.actionViewFacesNormal, ui.actionViewFacesSurface,
                              ui.actionViewFacesHidden, ui.actionViewTransparent,
                              ui.actionShowAxes,        ui.actionStartPosition,
                              ui.actionViewBoundingBox, ui.actionViewInnerEdges,
                              ui.actionRotateX,         ui.actionRotateY,
                              ui.actionRotateZ,         ui.actionRescale,
                              ui.actionSetPlaneXY,      ui.actionSetPlaneXZ,
                              ui.actionSetPlaneYZ});
    enable(view.hasModels() && view.hasStereoBuffers(), {ui.actionShowIn3D});
}

void enableModelCommands(const Ui::MainWindow& ui, const GLWidget& view)
{
    const ModelClass& model = view.activeModel();
    enable(view.hasActiveModel(),
           {ui.actionSaveAsMESH, ui.actionSaveAsOFF, ui.actionSaveAsVTK, ui.actionSaveAsOBJ,
            ui.actionSaveAsPLY, ui.actionSaveAsDAT, ui.actionSaveAsStarCD, ui.actionSaveAsBinarySTL,
            ui.actionSaveAsTextSTL});
    enable(view.hasActiveModel(),
           {ui.actionModelInfo, ui.actionRuler, ui.actionViewCubeIntersect,
            ui.actionMassSelectCheck, ui.actionSplice, ui.actionFindBorderEdges,
            ui.actionClearVizArr, ui.actionZone2Func, ui.actionCreateSurface,
            ui.actionTopologyMergeVertices, ui.action6CellFuncsTo2VertFuncs,
            ui.menuCloneModel->menuAction(), ui.actionCloneFullModel,
            ui.actionCloneSelectionIntoModel, ui.actionCloneVisibleIntoModel});
    // From here on the conditions depend on what the active model contains.
    enable(!model.grids.empty(),
           {ui.actionGridToMesh, ui.actionViewContourEdges, ui.actionViewIsoIntersect});
    enable(!model.meshes.empty(), {ui.actionMassSelect});
    enable(model.hasFunctions(), {ui.actionViewFacesFunction});
    enable(startsWithMaterials(&model), {ui.actionFindBorderMaterialEdges});
    // Asks all target models, since a face mode can be set for several at once. One with materials
    // is enough.
    enable(std::ranges::any_of(view.targetModels(), startsWithMaterials),
           {ui.actionViewFacesMaterial});
    // Enabled while at least one mesh lacks materials. Without meshes all_of() is true, so the
    // command is off.
    enable(!std::ranges::all_of(model.meshes, hasMaterials), {ui.actionFMZCM});
    enable(model.hasSavedVisibility(), {ui.actionUndoVizArr});
    enable(model.hasSelectedCells(), {ui.actionEditSelectMaterial, ui.actionMassSelectClean});

    const bool pointPicked = model.currentPick().pickType == PickType::Point;
    // Takes at least three entries in the list; with two the commands stay off.
    const bool hasOtherModels = view.hasActiveModel() && view.modelList.count() > 2;
    enable(pointPicked, {ui.actionEditPoint});
    enable(hasOtherModels, {ui.actionTransformAllAsActive});
    enable(hasOtherModels && pointPicked, {ui.actionMoveAllToSelect});
}

} // namespace

QString windowTitleFor(const GLWidget& view)
{
    const QString version = QString(" v") + kProgramVersion;
    if (!view.hasModels())
        return GLWidget::tr("Norvexa") + version;
    const ModelClass& model = view.activeModel();
    // Without an active model the title starts at the bracket, with no file name before it.
    const QString fileName = view.hasActiveModel() ? model.fileName : QString();
    return fileName + " ( " + model.displayName() + " ) - " + kProgramName + version;
}

void refreshCommands(const Ui::MainWindow& ui, const GLWidget& view)
{
    enableViewCommands(ui, view);
    enableModelCommands(ui, view);

    const ModelClass& model = view.activeModel();
    // Isolines need a function on the faces and no IJK planes in use.
    const bool isolinesPossible = showsFunction(model) && model.sliceIJK() == kNoPlanes;
    ui.actionViewColorLines->setEnabled(isolinesPossible);
    // A model may still ask for isolines that cannot be drawn now. The tick is then cleared, but
    // the model keeps its wish, and the tick returns with the next refresh once they are possible.
    // setChecked() emits toggled() on a change but never triggered(), so a handler that must not
    // run from here belongs on triggered().
    ui.actionViewColorLines->setChecked(isolinesPossible && model.showIsolines());
    ui.actionViewGradient->setEnabled(showsFunction(model));
    // Ticked whenever it is available, as both follow the same condition.
    ui.actionViewGradient->setChecked(showsFunction(model));
    ui.actionViewCubeIntersect->setChecked(model.viewFlags.planeCutState == PlaneCutState::Cut);
    // This mode belongs to the view, the next one to the model.
    ui.actionMassSelect->setChecked(view.massSelectMode);
    ui.actionMassSelectCheck->setChecked(model.massSelect());
}

void refreshModes(const Ui::MainWindow& ui, const GLWidget& view)
{
    const ModelClass& model = view.activeModel();
    // Only grids have a contour; a mesh shows all its edges in either mode.
    const bool contour = model.edgeMode() == EdgeMode::Contour && !model.grids.empty();
    ui.actionViewContourEdges->setChecked(contour);
    // A model without grids in Contour mode gets its tick here, so the two edge commands are never
    // ticked together.
    ui.actionViewSurfaceEdges->setChecked(model.edgeMode() != EdgeMode::Off && !contour);
    ui.actionViewPoint->setChecked(model.showPoints());
    ui.actionViewTransparent->setChecked(model.isTransparent());
    ui.actionShowAxes->setChecked(model.viewFlags.showAxes);
    ui.actionShowIn3D->setChecked(model.viewFlags.showIn3D);
    ui.actionViewBoundingBox->setChecked(model.viewFlags.showBoundingBox);
    ui.actionViewInnerEdges->setChecked(model.viewFlags.viewInnerEdges);
    refreshFaceModes(ui, view);
}

void refreshFaceModes(const Ui::MainWindow& ui, const GLWidget& view)
{
    // For the scene it is the mode of the last model, as that is what a face command has set.
    const std::vector<ModelClass*> models = view.targetModels();
    // Off is not in the table below, so without target models all six actions lose their ticks.
    const FaceMode current = models.empty() ? FaceMode::Off : models.back()->faceMode();
    // The modes differ from one another, so at most one action is ticked. The first entry names
    // std::pair and the rest take their type from it.
    for (const auto& [action, mode] : {std::pair{ui.actionViewFacesNormal, FaceMode::Normal},
                                       {ui.actionViewFacesSurface, FaceMode::Surface},
                                       {ui.actionViewFacesHidden, FaceMode::Hidden},
                                       {ui.actionViewFacesMaterial, FaceMode::Material},
                                       {ui.actionViewFacesFunction, FaceMode::Function},
                                       {ui.actionViewIsoIntersect, FaceMode::Isosurfaces}})
        action->setChecked(mode == current);
}

void refreshPanels(PanelManager& panels, const GLWidget& view)
{
    const ModelClass& model = view.activeModel();
    const bool hasGrids = !model.grids.empty();
    panels.keepIf<NeighboursControl>(view.hasActiveModel());
    panels.showIf<MaterialsControl>(model.faceMode() == FaceMode::Material);
    panels.openIf<IntersectControl>(view.hasActiveModel());
    panels.keepIf<PrimitivesControl>(!model.meshes.empty());
    panels.showIf<IsoControl>(hasGrids);
    // Losing the grids is left to showIf() above; the panel is removed when the last model has
    // gone.
    if (!view.hasModels())
        panels.remove<IsoControl>();
    panels.showIf<IJKControl>(hasGrids);
    panels.showIf<OpacityControl>(model.isTransparent());
    panels.openIf<FunctionControl>(model.hasFunctions());
    panels.openIf<GradientControl>(needsLegend(view));
    panels.showIf<ColorSizeControl>(showsFunction(model));
    // A single block leaves nothing to choose between, so the panel takes two or more.
    panels.showIf<ZonesControl>(model.blockCount() > 1);
    // Comes last, so that it works on the panels as the calls above have left them.
    panels.refillAll();
}

// The smaller refresh after a change of face mode. It uses openIf() for the materials and colour
// panels, where refreshPanels() uses showIf(), so the two functions are not interchangeable. It
// also refills just the materials panel and the legend.
void refreshFaceModePanels(PanelManager& panels, const GLWidget& view)
{
    const ModelClass& model = view.activeModel();
    panels.openIf<MaterialsControl>(model.faceMode() == FaceMode::Material);
    panels.refill<MaterialsControl>();
    panels.openIf<ColorSizeControl>(showsFunction(model));
    refreshLegend(panels, view);
}

// Uses keepIf() on the condition for which refreshPanels() uses openIf(). The refill follows, so
// the legend matches the current function and colours.
void refreshLegend(PanelManager& panels, const GLWidget& view)
{
    panels.keepIf<GradientControl>(needsLegend(view));
    panels.refill<GradientControl>();
}
