/*
 * Joins the meshes of several models, either into one mesh with renumbered corners or as separate
 * cloned blocks. Function names survive only where the models agree on their number, and they are
 * settled first because they decide which vertex functions are carried over. Materials are
 * gathered in a separate walk over the same models and meshes, so both walks must keep the same
 * order. Grids of the models are not joined.
 */
#include "model/Join.h"

#include <algorithm>
#include <limits>

namespace {

using Models = std::span<const ModelClass* const>;

bool hasMaterials(Models models)
{
    return std::ranges::any_of(models, &ModelClass::hasMaterials);
}

/// The first model's names if all have as many, else none.
QStringList sharedNames(Models models, QStringList ModelClass::*names)
{
    // Needs at least one model. `joinModels` ensures this, as its test for missing meshes also
    // holds for an empty span and returns early.
    const QStringList& first = models.front()->*names;
    const auto hasAsMany = [&](const ModelClass* model) {
        return (model->*names).size() == first.size();
    };
    return std::ranges::all_of(models, hasAsMany) ? first : QStringList();
}

/// Calls `visit(kind, material)` for every cell of the meshes, block by block.
template <typename Visit>
void forEachMaterial(const ModelClass& model, Visit visit)
{
    for (const auto& mesh : model.meshes)
        mesh->forEachCell(
            [&](CellKind kind, int index) { visit(kind, mesh->material(kind, index)); });
}

/// Hands out what is added to the materials of each model, so that no two models share a number.
class MaterialShifts {
public:
    std::int64_t next(const ModelClass& model)
    {
        // Starts at 0, so only negative materials change the shift and gaps below the lowest
        // positive one stay.
        int lowest = 0;
        std::optional<int> highest;
        forEachMaterial(model, [&](CellKind, int material) {
            lowest = std::min(lowest, material);
            highest = std::max(highest.value_or(material), material);
        });
        // The first model keeps its numbers. If it ends at 3, a second with materials 0 to 2 is
        // shifted by 4 and gets 4 to 6; with -1 to 2 the shift is 5, which again starts at 4.
        const std::int64_t shift = m_lastUsed ? *m_lastUsed + 1 - lowest : 0;
        // A model without cells still uses up one number.
        m_lastUsed = shift + highest.value_or(0);
        // The sum is kept in 64 bits so that this test sees an overflow before `jointMaterials`
        // narrows the numbers to int.
        if (*m_lastUsed > std::numeric_limits<int>::max())
            throw errUnknown;
        return shift;
    }

private:
    std::optional<std::int64_t> m_lastUsed;
};

KindTable<int> jointMaterials(Models models, bool uniqueMaterials)
{
    KindTable<int> materials;
    MaterialShifts shifts;
    for (const ModelClass* model : models) {
        const std::int64_t shift = uniqueMaterials ? shifts.next(*model) : 0;
        forEachMaterial(*model, [&](CellKind kind, int material) {
            // Entries are matched to cells by position alone, so they have to follow the order in
            // which `appendMesh` adds cells of each kind.
            materials[kind].push_back(static_cast<int>(material + shift));
        });
    }
    return materials;
}

template <typename T>
void append(std::vector<T>& target, const std::vector<T>& values)
{
    target.insert(target.end(), values.begin(), values.end());
}

/// The points, the cells and the vertex functions that `joint` has.
void appendMesh(const MeshClass& mesh, MeshClass& joint)
{
    // Taken before the points are appended: with 10 points already in `joint`, corner 3 of the
    // mesh becomes 13.
    const int offset = joint.CountOfVertices();
    checkedCount(joint.points.size() + mesh.points.size());
    append(joint.points, mesh.points);
    // Counts the functions of `joint`, not of the mesh. Without shared names there are none, and
    // those of the mesh are left out; otherwise every mesh must have at least as many.
    for (int function = 0; function < joint.CountOfFunctions(); ++function)
        append(joint.vertexFunctions[function], mesh.vertexFunctions[function]);
    for (const CellKind kind : mesh.kinds())
        for (const int corner : mesh.cells[kind])
            joint.cells[kind].push_back(corner + offset);
}

void joinIntoMesh(Models models, bool uniqueMaterials, ModelClass& result)
{
    auto joint = std::make_unique<MeshClass>();
    // The empty functions must exist before the first `appendMesh`, which only extends those it
    // finds.
    for (int function = 0; function < result.vertexFunctionNames.size(); ++function)
        joint->addVertexFunction({});
    for (const ModelClass* model : models)
        for (const auto& mesh : model->meshes)
            appendMesh(*mesh, *joint);
    if (uniqueMaterials || hasMaterials(models))
        joint->cellMaterials = jointMaterials(models, uniqueMaterials);
    result.meshes.push_back(std::move(joint));
}

void joinAsBlocks(Models models, ModelClass& result)
{
    for (const ModelClass* model : models)
        for (const auto& mesh : model->meshes)
            result.meshes.push_back(mesh->clone());
    // One model with materials is enough for every block to get a table.
    if (hasMaterials(models))
        result.ensureMaterials();
    result.cellFunctionNames = sharedNames(models, &ModelClass::cellFunctionNames);
    // The clones still carry their functions, which have to go when no names are left for them.
    if (result.vertexFunctionNames.isEmpty())
        dropVertexFunctions(result);
    if (result.cellFunctionNames.isEmpty())
        dropCellFunctions(result);
}

void numberMeshes(ModelClass& model)
{
    for (int position = 0; position < countOf(model.meshes); ++position) {
        model.meshes[position]->name = QString::number(position);
        model.meshes[position]->zoneNumber = position;
    }
}

} // namespace

DerivedModel joinModels(std::span<const ModelClass* const> models, int mode)
{
    if (std::ranges::all_of(models, [](const ModelClass* model) { return model->meshes.empty(); }))
        return {nullptr, errNoPoints};
    return deriveModel("joinModels", [&](ModelClass& result) {
        result.vertexFunctionNames = sharedNames(models, &ModelClass::vertexFunctionNames);
        // Any other mode keeps the blocks apart.
        if (mode == joinKeepingMaterials || mode == joinUniqueMaterials)
            joinIntoMesh(models, mode == joinUniqueMaterials, result);
        else
            joinAsBlocks(models, result);
        // Blocks from different models may bring the same name or zone number, so both are
        // replaced by the position.
        numberMeshes(result);
        result.showAllZones();
        finishDerivedModel(result);
    });
}
