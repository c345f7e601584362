/*
 * Provides the frame in which operations build a new model. Within the callback of deriveModel, a
 * start function copies the settings, the operation adds its blocks, and a finish function settles
 * choices, prepares the data and rebuilds overlays. The copy functions serve models that stand
 * beside their source; the child functions add what a model below its source shares with it.
 */
#include "model/DerivedModel.h"

#include <algorithm>

namespace {

/// A choice that names none of the blocks gives way to all of them.
void settleZones(ModelClass& model)
{
    const std::vector<BasicClass*> blocks = model.blocks();
    std::erase_if(model.shownZones, [&](int zone) {
        return std::ranges::find(blocks, zone, &BasicClass::zoneNumber) == blocks.end();
    });
    if (model.shownZones.empty())
        model.showAllZones();
}

void dropStaleOptions(ModelClass& model)
{
    // A cut lives in the visibility flags of the meshes, so when none has them the model counts as
    // whole again.
    const auto isFiltered = [](const auto& mesh) { return mesh->cellVisible.has_value(); };
    if (std::ranges::none_of(model.meshes, isFiltered))
        model.viewFlags.planeCutState = PlaneCutState::Whole;
    if (model.grids.empty())
        model.setPlaneEdges(false);
    if (!model.hasFunctions()) {
        model.setShowIsolines(false);
        model.clearIsolines();
    }
}

} // namespace

DerivedModel deriveModel(const char* operation, const std::function<void(ModelClass&)>& build)
{
    // Declared outside the callback so that it outlives the guarded call. After a failure the
    // half-built model is released on return.
    std::unique_ptr<ModelClass> model;
    const errors status = guarded(operation, [&] {
        model = std::make_unique<ModelClass>();
        build(*model);
    });
    if (status != errNone)
        return {nullptr, status};
    if (model->blockCount() == 0)
        return {nullptr, errNoPoints};
    return {std::move(model)};
}

void startCopy(const ModelClass& source, ModelClass& result)
{
    source.copySettingsTo(result);
    result.shownZones = source.shownZones;
}

void finishDerivedModel(ModelClass& result)
{
    // Zones, options and modes are settled first, so that the data is prepared for choices that
    // fit the new blocks. The overlays come last, when the meshes are ready.
    settleZones(result);
    dropStaleOptions(result);
    result.settleModes();
    throwIfFailed(result.prepareData());
    result.collectMaterials();
    rebuildOverlays(result);
}

void startChildModel(const ModelClass& source, ModelClass& result)
{
    source.copySettingsTo(result);
    result.transform = source.transform;
    result.fileName.clear();
    // The child starts without the source's plane, file name and mass selection, and is visible
    // even if the source is hidden.
    result.intersectPlane = {};
    result.setMassSelect(false);
    result.setVisible(true);
}

void finishChildModel(const ModelClass& source, ModelClass& result)
{
    finishDerivedModel(result);
    // These follow finishDerivedModel so that preparing the child's own, often smaller, blocks
    // cannot replace them.
    result.radius = source.computeRadius();
    result.center = source.center;
}

void rebuildOverlays(ModelClass& model)
{
    // A failed status becomes an exception here, so callers need deriveModel or a guard of their
    // own around this.
    for (const auto& mesh : model.meshes)
        throwIfFailed(mesh->constructSelectedTriangles());
}

void dropVertexFunctions(ModelClass& model)
{
    model.vertexFunctionNames.clear();
    // Covers meshes and grids alike; the flags go with the values they belong to.
    for (BasicClass* block : model.blocks()) {
        block->vertexFunctions.clear();
        block->functionFlags.clear();
    }
}

void dropCellFunctions(ModelClass& model)
{
    model.cellFunctionNames.clear();
    for (const auto& mesh : model.meshes)
        mesh->cellFunctions.clear();
    for (const auto& grid : model.grids)
        grid->cellFunctions.clear();
}
