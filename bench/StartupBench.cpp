#include "Measure.h"
#include "app/support/WindowDriver.h"
#include "formats/Save.h"
#include "support/Blocks.h"

#include <QElapsedTimer>
#include <QEvent>

#include <cmath>

namespace {

/// A million triangles in waves, with numbers as long as those of real files.
void writeSurface(const QString& path)
{
    ModelClass model;
    model.meshes.push_back(makeTriangles(708, 708));
    for (_DREAL3& p : model.meshes.front()->points)
        p += _DREAL3{std::sin(p.y) * 0.1, std::sin(p.x) * 0.1, std::sin((p.x + p.y) / 40) * 20};
    throwIfFailed(saveFile(model, SaveFormat::OBJ, path, {}));
}

/// Notes when each frame of the watched view is complete.
struct FrameClock : QObject {
    bool eventFilter(QObject* view, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        view->event(event);
        seconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        return true;
    }

    QElapsedTimer timer;
    std::vector<double> seconds;
};

/// From the name of a file to its picture on the screen. Only the first load of a window counts:
/// a later one finds memory and shaders ready.
void firstFrame(benchmark::State& state)
{
    WindowDriver driver;
    const QString path = driver.files.path("surface.obj");
    writeSurface(path);
    driver.start();

    FrameClock frames;
    driver.view().installEventFilter(&frames);
    const double bytes = memoryRise([&] {
        frames.timer.start();
        driver.open(path);
    });
    if (driver.drawnPixels() == 0)
        return state.SkipWithError("Nothing was drawn");
    state.counters["frames"] = countOf(frames.seconds);
    state.counters["peak MB"] = bytes / 1e6;
    state.counters["peak limit"] = 250;
    reportRatio(state, frames.seconds.front(), "time/U", unitSeconds(), 3.5);
}
RATIO_BENCHMARK(firstFrame);

} // namespace
