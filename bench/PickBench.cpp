/*
 * Times a click on a million triangles shown at a chosen width, from filling the view down to a
 * few pixels, where very many share each pixel. The benchmarks differ only in the pick type and
 * width that they give to measurePick, which reports the time in U.
 */
#include "Measure.h"

#include "model/Picking.h"
#include "support/GlCanvas.h"
#include "support/ShownModel.h"

namespace {

constexpr QSize kViewPixels{1200, 900};

/// A click in the middle of a million triangles seen `pixelsWide` wide in the view.
void measurePick(benchmark::State& state, PickType type, double pixelsWide)
{
    const GlCanvas canvas;
    ModelListClass models;
    ModelClass& model = models.append(makeShownModel(makeTriangles(1000, 500)));
    const double pixel = viewVolume(models, kViewPixels).pixelSize();
    // The mesh is 1000 wide, so for 40 pixels the factor is 0.04 times the size of a pixel.
    model.transform->scale(static_cast<float>(pixelsWide * pixel / 1000));
    model.transform->centerOn(model.center);
    // Taken again, as the model has been scaled and moved since.
    const ViewVolume volume = viewVolume(models, kViewPixels);

    const QPoint middle(kViewPixels.width() / 2, kViewPixels.height() / 2);
    const double seconds = bestSeconds([&] { pick(model, volume, {middle, type}); });
    // The time of a click that missed would say nothing about finding a cell or point.
    if (model.currentPick().pickType != type)
        return state.SkipWithError("Nothing was picked.");
    reportRatio(state, seconds, "U", unitSeconds(), 0.2);
}

void pickCellOfMillionTrianglesFillingTheView(benchmark::State& state)
{
    measurePick(state, PickType::Cell, 1100);
}

void pickCellOfMillionTriangles40PixelsWide(benchmark::State& state)
{
    measurePick(state, PickType::Cell, 40);
}

void pickCellOfMillionTriangles4PixelsWide(benchmark::State& state)
{
    // The mesh covers about 4 by 2 pixels, some 125,000 triangles to each.
    measurePick(state, PickType::Cell, 4);
}

void pickPointOfMillionTrianglesFillingTheView(benchmark::State& state)
{
    measurePick(state, PickType::Point, 1100);
}

void pickPointOfMillionTriangles4PixelsWide(benchmark::State& state)
{
    measurePick(state, PickType::Point, 4);
}

} // namespace

RATIO_BENCHMARK(pickCellOfMillionTrianglesFillingTheView);
RATIO_BENCHMARK(pickCellOfMillionTriangles40PixelsWide);
RATIO_BENCHMARK(pickCellOfMillionTriangles4PixelsWide);
RATIO_BENCHMARK(pickPointOfMillionTrianglesFillingTheView);
RATIO_BENCHMARK(pickPointOfMillionTriangles4PixelsWide);
