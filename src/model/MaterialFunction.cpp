/*
 * Adds the material numbers as one more cell function to every mesh and grid, then to the model.
 * The name is appended last, so until then the number of names tells how many functions each block
 * had before, and a failure midway can be rolled back to it.
 */
#include "model/MaterialFunction.h"

#include <algorithm>

namespace {

KindTable<_DREAL> materialValues(const MeshClass& mesh)
{
    KindTable<_DREAL> values = mesh.makeCellTable<_DREAL>(0);
    if (mesh.cellMaterials)
        for (const CellKind kind : mesh.kinds())
            std::ranges::copy((*mesh.cellMaterials)[kind], values[kind].begin());
    return values;
}

std::vector<_DREAL> materialValues(const GridClass& grid)
{
    // Grids get zeros, so that they have as many cell functions as the meshes.
    return std::vector<_DREAL>(grid.cellCount(), 0);
}

template <typename Block>
void appendFunction(const std::vector<std::unique_ptr<Block>>& blocks, ValueRange& range)
{
    for (const auto& block : blocks) {
        block->cellFunctions.push_back(materialValues(*block));
        // Turns a returned error into an exception, so that it ends the whole addition and reaches
        // `guarded`.
        throwIfFailed(block->computeCellsFuncs());
        range.add(block->cellFunctionRanges.back());
    }
}

template <typename Block>
void keepFunctions(const std::vector<std::unique_ptr<Block>>& blocks, int count)
{
    for (const auto& block : blocks) {
        block->cellFunctions.resize(count);
        block->cellFunctionRanges.resize(count);
    }
}

} // namespace

bool addMaterialFunction(ModelClass& model, const QString& functionName)
{
    if (!model.hasMaterials())
        return false;
    // The model is not prepared again, as that would lose its chosen planes and materials.
    const errors status = guarded("addMaterialFunction", [&] {
        ValueRange range;
        appendFunction(model.meshes, range);
        appendFunction(model.grids, range);
        // Comes after all blocks, so a failure in one of them leaves the model's own ranges
        // untouched.
        model.cellFunctionRanges.push_back(range);
    });
    if (status != errNone) {
        // With 2 names, a block that already got its third function is cut back to 2, and one not
        // yet reached keeps its 2.
        keepFunctions(model.meshes, model.cellFunctionNames.size());
        keepFunctions(model.grids, model.cellFunctionNames.size());
        return false;
    }
    model.cellFunctionNames.append(functionName);
    model.settleModes();
    model.updateView();
    return true;
}
