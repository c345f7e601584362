/*
 * Times the text writers behind saveFile() against a floor, which is the least work that puts the
 * same numbers into a file of the same size. A benchmark builds a model of about a million cells
 * and passes it to measure(), which saves it, reads the written files back, splits them into
 * numbers and times writing those bare. The save has to run first, since the floor is made from
 * its output. The save time, the summed floor time and kLimit then go to reportRatio().
 */
#include "Measure.h"
#include "formats/Save.h"
#include "support/Blocks.h"
#include "support/TempFiles.h"

#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <random>
#include <stdexcept>

namespace {

constexpr double kLimit = 2;

struct TextFormat {
    SaveFormat format;
    // One entry for each file that a save leaves behind; measure() adds up a floor for each.
    QStringList suffixes;
    // Picks the number style of the floor: 0.25 is printed as 2.50000000e-01 when true and as 0.25
    // when false.
    bool scientific = false;
};

/// A million cells on uneven coordinates, with a function.
std::unique_ptr<ModelClass> millionCells(std::unique_ptr<MeshClass> mesh)
{
    // The constant seed gives the same coordinates on each run, so timings can be compared.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> shift(0.1, 0.4);
    for (_DREAL3& point : mesh->points)
        point += {shift(random), shift(random), shift(random)};
    addVertexField(*mesh, [](const _DREAL3& point) { return length(point); });

    auto model = std::make_unique<ModelClass>();
    model->vertexFunctionNames << "distance";
    model->meshes.push_back(std::move(mesh));
    return model;
}

/// What a written file holds, stripped of its layout.
struct FileNumbers {
    std::vector<int> integers;
    std::vector<double> reals;
    qint64 size = 0;
};

// Splits at blanks and control characters and sorts the tokens by what they parse as in full. "12"
// is an integer; "12.5" is a real, because the integer parse stops at the point; a keyword such as
// "v" is dropped but still counts in the size.
FileNumbers numbersOf(const std::string& text)
{
    FileNumbers numbers;
    numbers.size = std::ssize(text);
    const char* const last = text.data() + text.size();
    for (const char* token = text.data(); token < last;) {
        const char* const end = std::find_if(token, last, [](char c) { return c <= ' '; });
        int integer = 0;
        double real = 0;
        // Two separators in a row give an empty token, which both tests skip.
        if (token != end && std::from_chars(token, end, integer).ptr == end)
            numbers.integers.push_back(integer);
        else if (token != end && std::from_chars(token, end, real).ptr == end)
            numbers.reals.push_back(real);
        token = end + 1;
    }
    return numbers;
}

/// The floor: formats the numbers, fills up to the file's size, and commits as a save does.
void writeBare(const FileNumbers& numbers, bool scientific, const QString& path)
{
    constexpr int kChunk = 64 * 1024;
    constexpr int kRoom = 32;
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    // The buffer is flushed after a number, not before, so a number may start at offset 65535. The
    // extra 32 bytes hold its 31 characters at most and the space.
    std::vector<char> chunk(kChunk + kRoom);
    char* next = chunk.data();
    const auto put = [&](auto... arguments) {
        next = std::to_chars(next, next + kRoom - 1, arguments...).ptr;
        *next++ = ' ';
        if (next - chunk.data() >= kChunk)
            file.write(chunk.data(), std::exchange(next, chunk.data()) - chunk.data());
    };
    for (const int integer : numbers.integers)
        put(integer);
    for (const double real : numbers.reals)
        scientific ? put(static_cast<float>(real), std::chars_format::scientific, 8)
                   : put(real, std::chars_format::general, 6);
    // The position counts flushed bytes alone. Numbers still waiting in the chunk go out with the
    // first padding write, as it starts at the front of the chunk. With 200000 bytes wanted and
    // 131100 flushed, 68900 are left: one write of 65536 and one of 3364.
    for (qint64 left = numbers.size - file.pos(); left > 0; left -= kChunk)
        file.write(chunk.data(), std::min<qint64>(left, kChunk));
    // Fails too if opening or an earlier write failed, so those results need no check of their
    // own.
    if (!file.commit())
        throw std::runtime_error("cannot write the floor's file");
}

void measure(benchmark::State& state, const ModelClass& model, const TextFormat& text)
{
    const TempFiles folder;
    const auto save = [&] {
        throwIfFailed(saveFile(model, text.format, folder.path("model"), {}));
    };
    const double seconds = bestSeconds(save);
    // Saves again, apart from the timed runs.
    state.counters["extra KiB"] = memoryRise(save) / 1024;
    double floor = 0;
    for (const QString& suffix : text.suffixes) {
        const FileNumbers numbers = numbersOf(folder.read("model" + suffix));
        floor += bestSeconds([&] { writeBare(numbers, text.scientific, folder.path("floor")); });
    }
    reportRatio(state, seconds, "floors", floor, kLimit);
}

void measureSurface(benchmark::State& state, const TextFormat& text)
{
    measure(state, *millionCells(makeTriangles(1000, 500)), text);
}

void measureVolume(benchmark::State& state, const TextFormat& text)
{
    measure(state, *millionCells(makeHexahedra(100, 100, 100)), text);
}

void writeOff(benchmark::State& state)
{
    measureVolume(state, {SaveFormat::OFF, {".off"}, true});
}

void writeMesh(benchmark::State& state)
{
    measureVolume(state, {SaveFormat::MESH, {".mesh", ".bb"}, true});
}

void writeVtk(benchmark::State& state)
{
    measureVolume(state, {SaveFormat::VTK, {".vtk"}});
}

void writeObj(benchmark::State& state)
{
    measureSurface(state, {SaveFormat::OBJ, {".obj"}});
}

void writePly(benchmark::State& state)
{
    measureSurface(state, {SaveFormat::PLY, {".ply"}});
}

void writeTecplot(benchmark::State& state)
{
    measureVolume(state, {SaveFormat::DAT, {".dat"}, true});
}

void writeStarCd(benchmark::State& state)
{
    measureVolume(state, {SaveFormat::StarCD, {".vrt", ".cel"}});
}

void writeTextStl(benchmark::State& state)
{
    measureSurface(state, {SaveFormat::TextSTL, {".stl"}});
}

} // namespace

RATIO_BENCHMARK(writeOff);
RATIO_BENCHMARK(writeMesh);
RATIO_BENCHMARK(writeVtk);
RATIO_BENCHMARK(writeObj);
RATIO_BENCHMARK(writePly);
RATIO_BENCHMARK(writeTecplot);
RATIO_BENCHMARK(writeStarCd);
RATIO_BENCHMARK(writeTextStl);
