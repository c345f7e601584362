#include "Measure.h"
#include "app/support/Input.h"
#include "app/support/WindowDriver.h"

#include "model/Isosurfaces.h"
#include "model/Sections.h"
#include "model/Splice.h"
#include "support/DerivedModels.h"

#include <QElapsedTimer>
#include <QSpinBox>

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

/// The three values that the Isosurfaces panel offers at first, with what the result draws.
void threeDefaultIsosurfacesOfAGrid(benchmark::State& state)
{
    const auto source = distanceGrid();
    DerivedModel result;
    const auto build = [&] {
        result = createIsosurfaces(*source, uniformIsoValues(*source, 3));
        throwIfFailed(result.status);
        result.model->updateView();
    };
    const double seconds = bestSeconds(build, [&] { result = {}; });
    result = {};
    state.counters["peak MB"] = memoryRise(build) / 1e6;
    state.counters["peak limit"] = 400;
    state.counters["points"] = [&] {
        double points = 0;
        for (const auto& mesh : result.model->meshes)
            points += mesh->CountOfVertices();
        return points;
    }();
    reportRatio(state, seconds, "U", unitSeconds(), 7);
}

/// The same from the click in the Isosurfaces panel to the frame that shows them.
void threeDefaultIsosurfacesInTheWindow(benchmark::State& state)
{
    WindowDriver driver;
    driver.start();
    auto grid = distanceGrid();
    driver.view().placeNewModel(*grid);
    driver.view().addModel(std::move(grid), GLWidget::Centering::Center);
    settle();
    // Above the window with its grid: the surfaces made and deleted to ready the panel may leave
    // memory taken.
    const double window = residentBytes();
    auto& count = driver.widget<QSpinBox>("IsoControl", "spinBox_count");
    typeInto(count, "2", Qt::Key_Return);
    driver.runObjectsCommand("Delete");

    QElapsedTimer timer;
    int frames = 0;
    const double bytes = peakAbove(window, [&] {
        timer.start();
        frames = driver.framesDrawnBy([&] { typeInto(count, "3", Qt::Key_Return); });
    });
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (frames == 0 || driver.model().meshes.size() != 3)
        return state.SkipWithError("No isosurfaces were drawn");
    state.counters["peak MB"] = bytes / 1e6;
    state.counters["peak limit"] = 400;
    reportRatio(state, seconds, "U", unitSeconds(), 7);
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
RATIO_BENCHMARK(threeDefaultIsosurfacesOfAGrid);
RATIO_BENCHMARK(threeDefaultIsosurfacesInTheWindow);
RATIO_BENCHMARK(smoothSectionOfAGrid);
