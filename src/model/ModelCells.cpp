// Which cells of a model's meshes are drawn, and their materials.

#include "model/ModelClass.h"

#include <algorithm>
#include <functional>
#include <set>

void ModelClass::rebuildFaces(std::vector<int> shownMaterials)
{
    // Stored first, because the faces below are built from the member.
    selectedMaterials = std::move(shownMaterials);
    shareOptions();
    for (const auto& mesh : meshes)
        mesh->constructViewFaces(selectedMaterials);
    updateView();
}

bool ModelClass::hasSavedVisibility() const
{
    return std::ranges::any_of(meshes,
                               [](const auto& mesh) { return mesh->cellVisibleUndo.has_value(); });
}

void ModelClass::undoVisibility()
{
    std::ranges::for_each(meshes, &MeshClass::undoVisibility);
    rebuildFaces();
}

void ModelClass::clearVisibility()
{
    std::ranges::for_each(meshes, &MeshClass::clearVisibility);
    rebuildFaces();
}

void ModelClass::toggleBorderEdges()
{
    for (const auto& mesh : meshes) {
        // Each mesh decides by its own edges, so one call may build them for some meshes and clear
        // them for others.
        if (mesh->boundaryEdges.empty())
            mesh->constructBorderEdges();
        else
            mesh->clearBorderEdges();
    }
}

void ModelClass::findBorderMaterialEdges(int material)
{
    for (const auto& mesh : meshes)
        mesh->constructMaterialBorderEdges(material);
}

bool ModelClass::hasMaterials() const
{
    return std::ranges::any_of(meshes,
                               [](const auto& mesh) { return mesh->cellMaterials.has_value(); });
}

void ModelClass::collectMaterials()
{
    std::set<int> found;
    // No chosen zones means that all meshes count.
    for (const auto& mesh : meshes)
        if (shownZones.empty() || isShown(*mesh))
            std::ranges::copy(mesh->materials(), std::inserter(found, found.end()));
    // The set leaves the list ascending and without duplicates: meshes with 3, 1 and with 1, 2
    // give 1, 2, 3.
    materials.assign(found.begin(), found.end());
}

void ModelClass::ensureMaterials()
{
    // Tables that exist keep their numbers; only meshes without one are filled with 0.
    for (const auto& mesh : meshes)
        if (!mesh->cellMaterials)
            mesh->cellMaterials = mesh->makeCellTable(0);
    materials = {0};
}

// Gives the new material to each cell for which `applies(mesh, kind, index)` holds. The template
// is defined here, so its callers belong in this file too.
template <typename Predicate>
void ModelClass::changeMaterials(int newMaterial, Predicate applies)
{
    for (const auto& mesh : meshes) {
        // A mesh without a table is passed over, not given one; call `ensureMaterials` first if
        // its cells are to change as well.
        if (!mesh->cellMaterials)
            continue;
        mesh->forEachCell([&](CellKind kind, int index) {
            if (applies(*mesh, kind, index))
                (*mesh->cellMaterials)[kind][index] = newMaterial;
        });
    }
    // Runs even when no cell matched, and before the view is updated, so that the view follows the
    // new materials.
    prepareData();
    updateView();
}

void ModelClass::replaceMaterial(std::span<const int> oldMaterials, int newMaterial)
{
    // A set, as it is searched once for every cell; repeated numbers do no harm, and an empty span
    // matches nothing.
    const std::set<int> replaced(oldMaterials.begin(), oldMaterials.end());
    changeMaterials(newMaterial, [&](const MeshClass& mesh, CellKind kind, int index) {
        return replaced.contains(mesh.material(kind, index));
    });
}

void ModelClass::replaceSelectedMaterial(int oldMaterial, int newMaterial)
{
    changeMaterials(newMaterial, [&](const MeshClass& mesh, CellKind kind, int index) {
        // Both must hold: selected cells of other materials and unselected cells of this one stay
        // as they are.
        return mesh.isCellSelected(kind, index) && mesh.material(kind, index) == oldMaterial;
    });
}

void ModelClass::setSelectedMaterial(int newMaterial)
{
    // `std::mem_fn` takes the mesh as its first argument, which gives the member function the form
    // that `changeMaterials` calls.
    changeMaterials(newMaterial, std::mem_fn(&MeshClass::isCellSelected));
}
