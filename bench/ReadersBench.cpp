/*
 * Compares loading text formats with a bare pass over their numbers. readFile writes a model of
 * about a million cells to a temporary folder, loads it once for the memory peak and then in timed
 * rounds, and divides the best time by that of converting the tokens of the files written. The
 * peak is given relative to the arrays that the loaded model holds.
 */
#include "Measure.h"
#include "formats/Save.h"
#include "support/Blocks.h"
#include "support/TempFiles.h"

#include <QDir>

#include <charconv>
#include <cmath>

namespace {

enum class Shape { Triangles, Hexahedra, Grid };

/// A million cells and a function, with numbers as long as those of real files.
void fillModel(ModelClass& model, Shape shape)
{
    // 101 points a side make 100 cells a side; 708 x 708 squares of two triangles make 1,002,528.
    if (shape == Shape::Grid)
        model.grids.push_back(makeGrid(101, 101, 101));
    else
        model.meshes.push_back(shape == Shape::Triangles ? makeTriangles(708, 708)
                                                         : makeHexahedra(100, 100, 100));
    BasicClass& block = *model.blocks().front();
    // All three shifts are computed from the old p before any is added.
    for (_DREAL3& p : block.points)
        p += _DREAL3{std::sin(p.y + 1), std::sin(p.z + p.x + 1), std::sin(p.x + 1)} * 0.1;
    addVertexField(block, [](const _DREAL3& p) { return length(p); });
    model.vertexFunctionNames << "distance";
}

void writeModel(const QString& path, SaveFormat format, Shape shape)
{
    ModelClass model;
    fillModel(model, shape);
    throwIfFailed(saveFile(model, format, path, {}));
}

/// The floor: reads the file and hands every token to std::from_chars.
void convertEveryToken(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const auto* next = reinterpret_cast<const char*>(file.map(0, file.size()));
    for (const char* const end = next + file.size(); next < end; ++next) {
        if (*next <= ' ')
            continue;
        double value = 0;
        // A word converts nothing and leaves next in place; of 1/2/3 only the 1 is converted. The
        // loop below skips the rest.
        next = std::from_chars(next, end, value).ptr;
        benchmark::DoNotOptimize(value);
        while (next < end - 1 && *next > ' ')
            ++next;
    }
}

double floorSeconds(const QDir& folder)
{
    return bestSeconds([&] {
        // A format may spread a model over several files, so the whole folder counts.
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files))
            convertEveryToken(file.filePath());
    });
}

// Must stand before the overload for arrays, whose recursion would otherwise not find it for a
// plain double.
template <typename T>
double bytesOf(const T&)
{
    return sizeof(T);
}

template <typename Array>
requires requires(const Array& array)
{
    array.begin();
}
double bytesOf(const Array& array)
{
    double bytes = 0;
    // Nested arrays add up: two of three doubles each give 2 * 3 * 8 = 48 bytes. Spare capacity is
    // not counted.
    for (const auto& item : array)
        bytes += bytesOf(item);
    return bytes;
}

double arrayBytes(const ModelClass& model)
{
    double bytes = 0;
    for (const BasicClass* block : model.blocks())
        bytes += bytesOf(block->points) + bytesOf(block->vertexFunctions);
    for (const auto& grid : model.grids)
        bytes += bytesOf(grid->cellFunctions);
    for (const auto& mesh : model.meshes) {
        bytes += bytesOf(mesh->cells) + bytesOf(mesh->cellFunctions);
        bytes += mesh->cellMaterials ? bytesOf(*mesh->cellMaterials) : 0;
    }
    return bytes;
}

/// How far the resident memory rises during a load, over the size of the arrays that it leaves.
double peakOverArrays(const QString& path)
{
    ModelClass model;
    const double rise = memoryRise([&] { throwIfFailed(loadFile(model, path, {})); });
    // The arrays themselves make up about 1 of this, so a ratio of 2 leaves as much again for
    // scratch memory.
    return rise / arrayBytes(model);
}

void readFile(benchmark::State& state, const char* name, SaveFormat format, Shape shape)
{
    const TempFiles files;
    const QString path = files.path(name);
    writeModel(path, format, shape);
    state.counters["peak/arrays"] = peakOverArrays(path);
    state.counters["peak limit"] = 2;

    std::unique_ptr<ModelClass> model;
    // Each round loads into a new model; the old one is deleted in the set-up, outside the time.
    const double seconds = bestSeconds([&] { throwIfFailed(loadFile(*model, path, {})); },
                                       [&] { model = std::make_unique<ModelClass>(); });
    reportRatio(state, seconds, "time/floor", floorSeconds(QFileInfo(path).dir()), 4);
}

// With OFF, ".off" and Triangles this registers OFF_Triangles, which reads model.off; format and
// shape must therefore be spelled as their enumerators.
#define READER_BENCHMARK(format, suffix, shape)                                                    \
    BENCHMARK_CAPTURE(readFile, format##_##shape, "model" suffix, SaveFormat::format,              \
                      Shape::shape)                                                                \
        ->Iterations(1)                                                                            \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kMillisecond)

READER_BENCHMARK(OFF, ".off", Triangles);
READER_BENCHMARK(OBJ, ".obj", Triangles);
READER_BENCHMARK(PLY, ".ply", Triangles);
READER_BENCHMARK(TextSTL, ".stl", Triangles);
READER_BENCHMARK(StarCD, ".vrt", Hexahedra);
READER_BENCHMARK(MESH, ".mesh", Hexahedra);
READER_BENCHMARK(VTK, ".vtk", Triangles);
READER_BENCHMARK(VTK, ".vtk", Hexahedra);
READER_BENCHMARK(VTK, ".vtk", Grid);
READER_BENCHMARK(DAT, ".dat", Hexahedra);
READER_BENCHMARK(DAT, ".dat", Grid);

} // namespace
