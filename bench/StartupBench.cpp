#include "Measure.h"
#include "app/support/Input.h"
#include "app/support/WindowDriver.h"
#include "formats/Save.h"
#include "support/Blocks.h"

#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

namespace {

/// A million triangles in waves, with numbers as long as those of real files.
std::unique_ptr<ModelClass> surface()
{
    auto model = std::make_unique<ModelClass>();
    model->meshes.push_back(makeTriangles(708, 708));
    for (_DREAL3& p : model->meshes.front()->points)
        p += _DREAL3{std::sin(p.y) * 0.1, std::sin(p.x) * 0.1, std::sin((p.x + p.y) / 40) * 20};
    return model;
}

/// Near a million tetrahedra in a box, with one function.
std::unique_ptr<ModelClass> tetrahedra()
{
    auto model = std::make_unique<ModelClass>();
    model->meshes.push_back(withField(makeTetrahedra(55, 55, 55), [](const _DREAL3& p) {
        return std::sin(p.x / 9) + p.y * p.z;
    }));
    return model;
}

/// A curved grid of 128 points a side, with one function.
std::unique_ptr<ModelClass> curvedGrid()
{
    auto model = std::make_unique<ModelClass>();
    model->grids.push_back(makeGrid(128, 128, 128));
    for (_DREAL3& p : model->grids.front()->points)
        p += _DREAL3{0, 0, std::sin(p.x / 20) * 10};
    addVertexField(*model->grids.front(), [](const _DREAL3& p) { return std::cos(p.y / 7) * p.z; });
    return model;
}

/// Appends the number as a text file gives it, with seven digits.
void writeNumber(std::string& text, double value)
{
    char digits[32];
    const auto end =
        std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::general, 7);
    text.append(digits, end.ptr);
}

/// A grid as the structured lattice of a text file, which our writer does not produce: it gives
/// a grid as hexahedra, which load as another kind of model.
void writeStructuredGrid(const GridClass& grid, const std::string& path)
{
    std::string text = "# vtk DataFile Version 4.2\ngrid\nASCII\nDATASET STRUCTURED_GRID\n";
    text += "DIMENSIONS " + std::to_string(grid.ni) + ' ' + std::to_string(grid.nj) + ' ' +
            std::to_string(grid.nk) + '\n';
    text += "POINTS " + std::to_string(grid.points.size()) + " double\n";
    for (const _DREAL3& p : grid.points) {
        for (const double coordinate : {p.x, p.y, p.z}) {
            writeNumber(text, coordinate);
            text += ' ';
        }
        text.back() = '\n';
    }
    text += "POINT_DATA " + std::to_string(grid.points.size()) + '\n';
    text += "SCALARS f double 1\nLOOKUP_TABLE default\n";
    for (const double value : grid.vertexFunctions.front()) {
        writeNumber(text, value);
        text += '\n';
    }
    std::ofstream(path, std::ios::binary) << text;
}

struct Sample {
    const char* file;
    void (*write)(const QString& path);
};

template <SaveFormat format, std::unique_ptr<ModelClass> (*make)()>
void saved(const QString& path)
{
    throwIfFailed(saveFile(*make(), format, path, {}));
}

void structuredGrid(const QString& path)
{
    writeStructuredGrid(*curvedGrid()->grids.front(), path.toStdString());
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

/// From the name of a file to its picture in a view of 800 x 600, and the peak memory above that
/// of the empty window. Only the first load of a window counts: a later one finds memory and
/// shaders ready.
void firstFrame(benchmark::State& state, const Sample& sample)
{
    WindowDriver driver;
    const QString path = driver.files.path(sample.file);
    sample.write(path);
    driver.start();
    // Fixed, as the toolbars keep the window wider and the panel that a load shows would narrow
    // the view.
    driver.framesDrawnBy([&] { driver.view().setFixedSize(800, 600); });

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
    reportRatio(state, frames.seconds.front(), "time/U", unitSeconds(), 3.5);
}

#define FIRST_FRAME(name, file, write)                                                             \
    BENCHMARK_CAPTURE(firstFrame, name, Sample{file, write})                                       \
        ->Iterations(1)                                                                            \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kMillisecond)

/// Notes how long each frame of the watched view takes, from its paint event to the buffer shown.
struct FrameDurations : QObject {
    bool eventFilter(QObject* view, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        QElapsedTimer timer;
        timer.start();
        view->event(event);
        seconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        return true;
    }

    std::vector<double> seconds;
};

/// The median frame of ten drags of 29 pixels, each of which turns the model by 14.5 degrees, after
/// one that readies what the turn needs, in the view of 972 x 1005 that the window has at first.
void turnedFrame(benchmark::State& state, const Sample& sample)
{
    WindowDriver driver;
    const QString path = driver.files.path(sample.file);
    sample.write(path);
    driver.start();
    GLWidget& view = driver.view();
    driver.framesDrawnBy([&] { view.setFixedSize(972, 1005); });
    driver.open(path);
    if (driver.drawnPixels() == 0)
        return state.SkipWithError("Nothing was drawn");

    constexpr int kDrags = 11;
    constexpr int kStep = 29;
    FrameDurations frames;
    QPoint at(view.width() / 2 - kDrags * kStep / 2, view.height() / 2);
    pressMouse(view, at);
    view.installEventFilter(&frames);
    for (int drag = 0; drag < kDrags; ++drag)
        moveMouse(view, at += QPoint(kStep, 0));
    view.removeEventFilter(&frames);
    releaseMouse(view, at);
    if (countOf(frames.seconds) != kDrags)
        return state.SkipWithError("A drag did not draw one frame");
    std::vector<double> turned(frames.seconds.begin() + 1, frames.seconds.end());
    std::nth_element(turned.begin(), turned.begin() + kDrags / 2, turned.end());
    reportRatio(state, turned[kDrags / 2], "time/U", unitSeconds(), 2);
}

#define TURNED_FRAME(name, file, write)                                                            \
    BENCHMARK_CAPTURE(turnedFrame, name, Sample{file, write})                                      \
        ->Iterations(1)                                                                            \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kMillisecond)

FIRST_FRAME(obj, "surface.obj", (saved<SaveFormat::OBJ, surface>));
FIRST_FRAME(ply, "surface.ply", (saved<SaveFormat::PLY, surface>));
FIRST_FRAME(binarySTL, "surface.stl", (saved<SaveFormat::BinarySTL, surface>));
FIRST_FRAME(textSTL, "surface_text.stl", (saved<SaveFormat::TextSTL, surface>));
FIRST_FRAME(tetrahedraVTK, "tets.vtk", (saved<SaveFormat::VTK, tetrahedra>));
FIRST_FRAME(gridVTK, "grid.vtk", structuredGrid);
FIRST_FRAME(gridTecplot, "grid.dat", (saved<SaveFormat::DAT, curvedGrid>));

TURNED_FRAME(byIndexPLY, "surface.ply", (saved<SaveFormat::PLY, surface>));
TURNED_FRAME(separateBinarySTL, "surface.stl", (saved<SaveFormat::BinarySTL, surface>));

} // namespace
