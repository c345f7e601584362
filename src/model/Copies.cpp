/*
 * Builds new models from the blocks of an existing one: a plain copy, meshes made from grids, and
 * meshes converted or reduced cell by cell. Each public function hands deriveModel a callback that
 * copies the settings, adds the blocks, and then finishes the model or, for the plain copy, only
 * rebuilds its overlays. A failure leaves the callback as an exception and comes back as a status
 * without a model. The source is only read.
 */
#include "model/Copies.h"

#include "base/Log.h"
#include "base/MemoryGuard.h"
#include "model/GridMeshes.h"
#include "model/OperationMemory.h"

#include <algorithm>

namespace {

using MeshConversion = std::unique_ptr<MeshClass> (MeshClass::*)() const;

void copyBlocks(const ModelClass& source, MeshConversion convert, ModelClass& result)
{
    // A conversion reports failure by a null mesh, which must not stay in the list, so the
    // exception ends the whole build.
    for (const auto& mesh : source.meshes)
        if (!result.meshes.emplace_back(std::invoke(convert, *mesh)))
            throw errNoMemory;
    for (const auto& grid : source.grids)
        result.grids.push_back(grid->clone());
}

/// For a conversion whose meshes have no functions.
DerivedModel convertMeshes(const char* operation, const ModelClass& source, MeshConversion convert)
{
    qCDebug(progressLog, "ModelClass::%s", operation);
    return deriveModel(operation, [&](ModelClass& result) {
        startCopy(source, result);
        copyBlocks(source, convert, result);
        // Function names belong to the whole model, so once converted meshes have lost their
        // values, those of the cloned grids must go too. A model of grids alone had nothing
        // converted and keeps its functions.
        if (!result.meshes.empty()) {
            dropVertexFunctions(result);
            dropCellFunctions(result);
        }
        finishDerivedModel(result);
    });
}

const std::optional<CellFlags>& flagsOf(const MeshClass& mesh, CellChoice choice)
{
    return choice == CellChoice::Selected ? mesh.cellSelected : mesh.cellVisible;
}

std::unique_ptr<MeshClass> extractChosenCells(const MeshClass& mesh, CellChoice choice)
{
    // A mesh without flags counts as wholly visible but as not selected at all: the table holds 1
    // for Visible and 0 for Selected.
    if (const std::optional<CellFlags>& flags = flagsOf(mesh, choice))
        return mesh.extractCells(*flags);
    return mesh.extractCells(mesh.makeCellTable<std::uint8_t>(choice == CellChoice::Visible));
}

} // namespace

DerivedModel cloneFull(const ModelClass& source)
{
    // The blocks come prepared. Preparing them again would lose the chosen planes and materials.
    return deriveModel("cloneFull", [&](ModelClass& result) {
        startCopy(source, result);
        copyBlocks(source, &MeshClass::clone, result);
        result.materials = source.materials;
        result.selectedMaterials = source.selectedMaterials;
        rebuildOverlays(result);
    });
}

DerivedModel convertGridsToMeshes(const ModelClass& source)
{
    return deriveModel("convertGridsToMeshes", [&](ModelClass& result) {
        // Checked before the first copy, so that a shortage ends the operation while the result is
        // still empty.
        requireMemory(meshesOfGridsBytes(source));
        startCopy(source, result);
        for (const auto& grid : source.grids)
            result.meshes.push_back(gridToMesh(*grid));
        finishDerivedModel(result);
    });
}

DerivedModel createSurface(const ModelClass& source)
{
    return convertMeshes("createSurface", source, &MeshClass::boundarySurface);
}

DerivedModel makeTopologyMergeVertices(const ModelClass& source)
{
    return convertMeshes("makeTopologyMergeVertices", source,
                         &MeshClass::convertDegenerateHexahedra);
}

DerivedModel extractModel(const ModelClass& source, CellChoice choice)
{
    const auto hasFlags = [&](const auto& mesh) { return flagsOf(*mesh, choice).has_value(); };
    // One mesh with flags is enough to go on; the others then follow the defaults in
    // extractChosenCells.
    if (std::ranges::none_of(source.meshes, hasFlags))
        return {nullptr, errNoPoints};
    return deriveModel("extractModel", [&](ModelClass& result) {
        startCopy(source, result);
        for (const auto& mesh : source.meshes)
            result.meshes.push_back(extractChosenCells(*mesh, choice));
        // Only when every mesh came out empty are they dropped, and deriveModel then answers
        // errNoPoints for want of blocks. If one has points, the empty ones stay as well.
        if (std::ranges::all_of(result.meshes,
                                [](const auto& mesh) { return mesh->points.empty(); }))
            result.meshes.clear();
        // Names match values by position, so the old numbers have to be the last functions of each
        // extracted mesh.
        result.vertexFunctionNames.append("OldVrtIndx");
        result.cellFunctionNames.append("OldCllIndx");
        finishDerivedModel(result);
    });
}
