#include "Measure.h"

#include "model/Isosurfaces.h"
#include "model/Sections.h"
#include "model/Splice.h"
#include "support/DerivedModels.h"

namespace {

constexpr _DREAL3 kGridCentre{63.5, 63.5, 63.5};

/// 128 points a side, with the distance from the centre as its function.
std::unique_ptr<ModelClass> distanceGrid()
{
    return makeShownModel(withField(
        makeGrid(128, 128, 128), [](const _DREAL3& point) { return length(point - kGridCentre); }));
}

/// The result is prepared but has nothing to draw yet. Deleting it is not timed.
void reportOperation(benchmark::State& state, const std::function<DerivedModel()>& operation,
                     double limit)
{
    DerivedModel result;
    const double seconds = bestSeconds([&] { result = operation(); }, [&] { result = {}; });
    throwIfFailed(result.status);
    reportRatio(state, seconds, "U", unitSeconds(), limit);
}

/// Includes preparing the model and rebuilding what it draws.
void spliceOfAMillionSeparateTriangles(benchmark::State& state)
{
    std::unique_ptr<ModelClass> model;
    const double seconds =
        bestSeconds([&] { throwIfFailed(splice(*model, 0.001)); },
                    [&] { model = makeShownModel(separateTriangles(*makeTriangles(1000, 500))); });
    reportRatio(state, seconds, "U", unitSeconds(), 4);
}

void isosurfaceOfAGrid(benchmark::State& state)
{
    const auto source = distanceGrid();
    const auto sphere = [&] { return createIsosurfaces(*source, {60}); };
    reportOperation(state, sphere, 4);
}

void smoothSectionOfAGrid(benchmark::State& state)
{
    const auto source = distanceGrid();
    const auto oblique = [&] {
        return setSmoothIntersection(*source, kGridCentre, {3, 4, 6}, true);
    };
    reportOperation(state, oblique, 1);
}

} // namespace

RATIO_BENCHMARK(spliceOfAMillionSeparateTriangles);
RATIO_BENCHMARK(isosurfaceOfAGrid);
RATIO_BENCHMARK(smoothSectionOfAGrid);
