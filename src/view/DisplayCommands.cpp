/*
 * Carries out the display commands: each changes flags or modes of models, rebuilds what depends
 * on them and asks for a repaint. Points, edges, faces, isosurfaces and opacity act on all target
 * models, whereas the presets, isolines, inner edges, box, axes and stereo act on the active one.
 * Where panels or actions depend on the result, the host is told after the models have changed.
 */
#include "view/DisplayCommands.h"

#include "view/Feedback.h"
#include "view/GLWidget.h"

#include <QAction>
#include <QColorDialog>

namespace {

/// Rebuilding what a large model shows takes a while, and so does its next frame.
BusyStep busyWith(GLWidget& view)
{
    return {view.host().statusLine(), GLWidget::tr("Building model...")};
}

template <typename Change>
void changeTargets(GLWidget& view, Change change)
{
    const BusyStep busy = busyWith(view);
    for (ModelClass* model : view.targetModels()) {
        change(*model);
        model->updateView();
    }
    view.update();
}

/// Returns the new state.
bool toggle(GLWidget& view, bool ViewFlags::*flag)
{
    // The member pointer picks the flag, so one function serves all the on/off settings of the
    // active model.
    bool& state = view.activeModel().viewFlags.*flag;
    state = !state;
    view.update();
    return state;
}

void applyViewFaces(ModelClass& model, FaceMode mode)
{
    // Taken before the mode changes, since the steps below depend on both the old and the new one.
    const FaceMode earlier = model.faceMode();
    if (mode != FaceMode::Function)
        hideIsolines(model);
    // Asking for the mode already set turns the faces off: Normal on Normal gives Off. Each target
    // is compared with its own mode.
    model.setFaceMode(mode == earlier ? FaceMode::Off : mode);
    // The choice of materials lasts as long as the panel that shows it; the cells that were
    // selected outside it are not those of its choice, but those selected in it stay.
    if (earlier != FaceMode::Material && mode == FaceMode::Material)
        chooseMaterials(model, {});
    else if (earlier == FaceMode::Material && !model.selectedMaterials.empty())
        model.rebuildFaces();
}

} // namespace

void changeViewPoint(GLWidget& view, bool shown)
{
    changeTargets(view, [&](ModelClass& model) { model.setShowPoints(shown); });
}

void changeViewEdges(GLWidget& view, EdgeMode mode)
{
    const ViewActions actions = view.host().viewActions();
    // The checked state of the action for this mode decides between on and off, and the other
    // action is unchecked, so contour and surface edges exclude each other.
    QAction* chosen = actions.actionViewContourEdges;
    QAction* other = actions.actionViewSurfaceEdges;
    if (mode == EdgeMode::Surface)
        std::swap(chosen, other);
    other->setChecked(false);
    changeTargets(view, [&](ModelClass& model) {
        model.setEdgeMode(chosen->isChecked() ? mode : EdgeMode::Off);
    });
}

void changeViewFaces(GLWidget& view, FaceMode mode)
{
    // Held here as well, so that it also spans faceModeChanged, which runs after the step inside
    // changeTargets has ended.
    const BusyStep busy = busyWith(view);
    changeTargets(view, [&](ModelClass& model) { applyViewFaces(model, mode); });
    view.host().faceModeChanged();
}

void changeViewIso(GLWidget& view)
{
    changeTargets(view, hideIsolines);
    view.host().buildIsosurfaces();
}

void changeViewTransparent(GLWidget& view, bool transparent)
{
    view.host().showOpacityPanel(transparent);
    // Only switching off sets an opacity here, and 255 makes the targets opaque again.
    if (!transparent)
        changeOpacity(view, 255);
}

void changeOpacity(GLWidget& view, int alpha)
{
    view.colorScale.alpha = alpha;
    view.rebuildColorScale();
    // Both must hold: 255 counts as opaque even while the action is checked. An alpha of 128 is
    // stored as 128 / 255, about 0.502.
    const bool transparent =
        alpha != 255 && view.host().viewActions().actionViewTransparent->isChecked();
    for (ModelClass* model : view.targetModels())
        model->setOpacity(transparent, alpha / 255.0);
}

void applyDisplayPreset(GLWidget& view, DisplayPreset preset)
{
    const BusyStep busy = busyWith(view);
    ModelClass& model = view.activeModel();
    // The modes are set outright rather than toggled, so repeating a preset changes nothing, and
    // each preset turns off what the other two show.
    model.setShowPoints(preset == DisplayPreset::Points);
    model.setEdgeMode(preset == DisplayPreset::Edges ? EdgeMode::Contour : EdgeMode::Off);
    model.setFaceMode(preset == DisplayPreset::Faces ? FaceMode::Normal : FaceMode::Off);
    model.updateView();
    view.host().updateInterface();
    view.update();
}

void changeViewColorLines(GLWidget& view)
{
    const BusyStep busy = busyWith(view);
    ModelClass& model = view.activeModel();
    if (model.showIsolines()) {
        hideIsolines(model);
        model.updateView();
    } else {
        model.setShowIsolines(true);
        view.host().rebuildIsolines();
    }
    view.update();
}

void changeViewInnerEdges(GLWidget& view)
{
    const BusyStep busy = busyWith(view);
    toggle(view, &ViewFlags::viewInnerEdges);
    // Follows the flip, so that the faces are built under the new setting.
    view.activeModel().rebuildFaces();
    view.host().materialsChanged();
    view.host().updateActions();
}

void changeViewBBox(GLWidget& view)
{
    toggle(view, &ViewFlags::showBoundingBox);
}

void changeShowAxes(GLWidget& view)
{
    toggle(view, &ViewFlags::showAxes);
}

void changeShowIn3D(GLWidget& view)
{
    const bool stereo = toggle(view, &ViewFlags::showIn3D);
    // Leaving stereo puts the camera back to the orthographic projection, whatever was chosen in
    // the panel; entering it leaves the projection alone.
    if (!stereo)
        view.activeModel().camera.orthoProjection = true;
    view.host().showStereoPanel(stereo);
}

void changeBackgroundColor(GLWidget& view)
{
    // A reference into the settings, so the assignment below stores the colour there, as #rrggbb.
    // A cancelled dialog gives an invalid colour and changes nothing.
    QString& background = view.drawSettings.colors.background;
    const QColor chosen = QColorDialog::getColor(QColor(background), &view);
    if (!chosen.isValid())
        return;
    background = chosen.name();
    view.update();
}

void chooseMaterials(ModelClass& model, std::vector<int> materials)
{
    // The selection goes even when the materials stay the same; the costly rebuild is skipped
    // then.
    model.clearSelection();
    if (materials != model.selectedMaterials)
        model.rebuildFaces(std::move(materials));
}

// Does not update the view itself: the callers here do so afterwards.
void hideIsolines(ModelClass& model)
{
    model.setShowIsolines(false);
    model.clearIsolines();
}
