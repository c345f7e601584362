#include "Measure.h"

#include "model/Picking.h"
#include "support/GlCanvas.h"
#include "support/ShownModel.h"

namespace {

/// A click in the middle of a million triangles that fill the view.
void measurePick(benchmark::State& state, PickType type)
{
    const GlCanvas canvas;
    ModelListClass models;
    ModelClass& model = models.append(makeShownModel(makeTriangles(1000, 500)));
    model.transform->scale(1 / 400.0F);
    model.transform->centerOn(toDouble(model.center));

    const ViewVolume volume = viewVolume(models, {1200, 900});
    const double seconds = bestSeconds([&] { pick(model, volume, {{600, 450}, type}); });
    if (model.currentPick().pickType != type)
        return state.SkipWithError("Nothing was picked.");
    reportRatio(state, seconds, "U", unitSeconds(), 0.2);
}

void pickCellOfMillionTriangles(benchmark::State& state)
{
    measurePick(state, PickType::Cell);
}

void pickPointOfMillionTriangles(benchmark::State& state)
{
    measurePick(state, PickType::Point);
}

} // namespace

RATIO_BENCHMARK(pickCellOfMillionTriangles);
RATIO_BENCHMARK(pickPointOfMillionTriangles);
