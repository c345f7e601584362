/*
 * Times 64 moves of a plane through a grid 128 deep and through one 2 deep; the planes are equally
 * large, so a ratio near 1 means that depth costs nothing.
 */
#include "Measure.h"
#include "support/Blocks.h"

namespace {

double planeMoveSeconds(int depth)
{
    const auto grid = makeGrid(128, 128, depth);
    addVertexField(*grid, [](const _DREAL3& point) { return point.x; });
    grid->viewFlags.faceMode = FaceMode::Function;
    throwIfFailed(grid->prepare());
    return bestSeconds([&] {
        for (int k = 0; k < 64; ++k) {
            // In the shallow grid the plane alternates between 0 and 1.
            grid->intersectIJK({-1, -1, k % depth});
            grid->updateDrawData({FunctionMode::Vertex, 0, grid->vertexFunctionRanges[0]}, false);
        }
    });
}

void movingAPlaneOfADeepGrid(benchmark::State& state)
{
    reportRatio(state, planeMoveSeconds(128), "of_shallow_grid", planeMoveSeconds(2), 2);
}

} // namespace

RATIO_BENCHMARK(movingAPlaneOfADeepGrid);
