/*
 * Measures saving the window's picture of a sphere: the time for an SVG, the rise in memory for a
 * PNG. SphereWindow opens the window, adds the sphere and paints it once, so that the measurements
 * start from a view already drawn. Both kinds run at 124 thousand and at a million triangles,
 * which shows how the cost depends on the mesh.
 */
#include "Measure.h"
#include "app/support/WindowDriver.h"
#include "support/ShownModel.h"

#include <QElapsedTimer>

#include <numbers>

namespace {

/// A window that shows a sphere of 2 * columns * rows triangles with the default settings.
struct SphereWindow {
    SphereWindow(int columns, int rows)
    {
        driver.start();
        auto mesh = makeTriangles(columns, rows);
        for (_DREAL3& p : mesh->points) {
            // Bends the flat sheet round: x = columns / 4 and y = rows / 2 give longitude pi / 2
            // and latitude 0, the point (0, 1, 0). The two ends of x meet, but their points stay
            // separate.
            const double longitude = p.x / columns * 2 * std::numbers::pi;
            const double latitude = (p.y / rows - 0.5) * std::numbers::pi;
            p = {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                 std::sin(latitude)};
        }
        auto model = makeShownModel(std::move(mesh));
        driver.view().placeNewModel(*model);
        driver.view().addModel(std::move(model), GLWidget::Centering::Center);
        driver.view().repaint();
    }

    /// False when nothing was written.
    bool save(const QString& name)
    {
        // The answer must be ready before the action asks for a file.
        driver.dialogs.chooseFile(driver.files.path(name));
        driver.trigger("actionSaveAsImage");
        // QFileInfo gives size 0 for a missing file too.
        return QFileInfo(driver.files.path(name)).size() > 0;
    }

    WindowDriver driver;
};

void measureVectorPicture(benchmark::State& state, int columns, int rows, double limit)
{
    SphereWindow window(columns, rows);
    QElapsedTimer timer;
    timer.start();
    if (!window.save("sphere.svg"))
        return state.SkipWithError("Nothing was written.");
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    state.counters["seconds"] = seconds;
    state.counters["seconds limit"] = limit;
    // Turns the limit from seconds into U: 10 s at a U of 0.25 s gives 40.
    reportRatio(state, seconds, "U", unitSeconds(), limit / unitSeconds());
}

void svgOf124kTriangles(benchmark::State& state)
{
    measureVectorPicture(state, 352, 176, 10);
}

void svgOfMillionTriangles(benchmark::State& state)
{
    measureVectorPicture(state, 1000, 500, 60);
}

/// The rise of the peak while a PNG of the default view is saved, in bytes of the picture's pixels.
void measurePngPeak(benchmark::State& state, int columns, int rows)
{
    SphereWindow window(columns, rows);
    const QSize picture =
        window.driver.view().pixelSize() * window.driver.view().drawSettings.printingQuality;
    bool written = false;
    QElapsedTimer timer;
    const double rise = memoryRise([&] {
        // Started here, so that trimming the allocator and resetting the peak are not timed.
        timer.start();
        written = window.save("sphere.png");
    });
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (!written)
        return state.SkipWithError("Nothing was written.");
    while (state.KeepRunning())
        state.SetIterationTime(seconds);
    state.counters["peak MB"] = rise / 1e6;
    // Four bytes a pixel: for 1000 x 1000 pixels, a rise of 12 MB counts as 3 pictures.
    state.counters["pictures"] = rise / (4.0 * picture.width() * picture.height());
    state.counters["pictures limit"] = 4;
}

void pngPeakOf124kTriangles(benchmark::State& state)
{
    measurePngPeak(state, 352, 176);
}

void pngPeakOfMillionTriangles(benchmark::State& state)
{
    measurePngPeak(state, 1000, 500);
}

} // namespace

RATIO_BENCHMARK(svgOf124kTriangles);
RATIO_BENCHMARK(svgOfMillionTriangles);
RATIO_BENCHMARK(pngPeakOf124kTriangles);
RATIO_BENCHMARK(pngPeakOfMillionTriangles);
