/*
 * Prepares the blocks of a model and then sums up their sizes and function ranges for the model as
 * a whole. The order is fixed: measuring reads what preparing the blocks computed, and the plane
 * is fitted to the measured box. View choices tied to the old blocks are reset first.
 */
#include "model/ModelClass.h"

#include <algorithm>

namespace {

// Functions match by position; surplus entries on either side are ignored.
void widenRanges(std::vector<ValueRange>& ranges, const std::vector<ValueRange>& ofBlock)
{
    for (std::size_t function = 0; function < std::min(ranges.size(), ofBlock.size()); ++function)
        ranges[function].add(ofBlock[function]);
}

template <typename T>
Vec3<T> lowest(const Vec3<T>& a, const Vec3<T>& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

template <typename T>
Vec3<T> highest(const Vec3<T>& a, const Vec3<T>& b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

} // namespace

errors ModelClass::prepareData()
{
    const errors status = guarded("prepareData", [this] {
        prepareBlocks();
        measureBlocks();
        intersectPlane.point = center;
        fitPlane();
    });
    // Outside the guarded steps, so picks are also checked when an error status came back.
    dropStalePicks();
    return status;
}

void ModelClass::prepareBlocks()
{
    viewFlags.chosenIJK = kNoPlanes;
    viewFlags.chosenZone = kAllZones;
    // An empty list stands for all materials and so agrees with the empty choice given to
    // `constructViewFaces`.
    selectedMaterials.clear();
    m_gridLines = {edgeMode(), kNoPlanes};
    shareOptions();

    for (const auto& mesh : meshes) {
        throwIfFailed(mesh->prepare());
        throwIfFailed(mesh->constructViewFaces({}));
    }
    maxIJK = {};
    for (const auto& grid : grids) {
        throwIfFailed(grid->prepare());
        // Taken per axis: grids of 10×4×6 and 3×8×2 give 10, 8, 6, which need not be the size of
        // one grid.
        maxIJK = highest(maxIJK, grid->dimensions());
    }
}

void ModelClass::measureBlocks()
{
    std::vector<BasicClass*> measured = blocks();
    // Empty blocks are left out so that their box does not stretch the model's.
    std::erase_if(measured, [](const BasicClass* block) { return block->size.empty; });

    // The first real box is the starting value; starting from a default one could draw in a point
    // where no block lies.
    const BlockSize first = measured.empty() ? BlockSize{} : measured.front()->size;
    bboxMin = first.min;
    bboxMax = first.max;
    vertexFunctionRanges.assign(vertexFunctionNames.size(), {});
    cellFunctionRanges.assign(cellFunctionNames.size(), {});
    for (const BasicClass* block : measured) {
        bboxMin = lowest(bboxMin, block->size.min);
        bboxMax = highest(bboxMax, block->size.max);
        widenRanges(vertexFunctionRanges, block->vertexFunctionRanges);
        widenRanges(cellFunctionRanges, block->cellFunctionRanges);
    }
    // A box from (0, 0, 0) to (2, 3, 6) has its centre at (1, 1.5, 3) and, with a diagonal of 7, a
    // radius of 3.5. Halving before adding keeps the sum of two huge coordinates from overflowing.
    center = bboxMin * 0.5 + bboxMax * 0.5;
    radius = static_cast<float>(length(bboxMax - bboxMin) * 0.5);
}
