/*
 * Times how meshes have their faces chosen, their draw data built and their selection grown, and
 * on glibc also weighs the heap of a drawn mesh. A timing function takes over a mesh from a maker
 * and repeats one step on it through coldSeconds, whose set-up readies the mesh before each round.
 * Two templates pair timing functions with makers: one compares a million cells with the unit U,
 * the other with a tenth as many cells, which shows whether time grows faster than the mesh.
 */
#include "Measure.h"
#include "support/Blocks.h"

#include <algorithm>
#include <numeric>
#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using MeshPointer = std::unique_ptr<MeshClass>;

constexpr double kFacesLimit = 1;
constexpr double kDrawDataLimit = 1.5;
// Ten times the cells may take 13 times as long: a linear step takes 10, a quadratic one 100.
constexpr double kTenfoldLimit = 13;

// Each maker gives about 100,000 cells for each of `tenths`.

MeshPointer tetrahedra(int tenths)
{
    return makeTetrahedra(41, 41, 10 * tenths);
}

MeshPointer triangles(int tenths)
{
    return makeTriangles(250, 200 * tenths);
}

/// Numbered at random, so that no two neighbours lie together in memory.
MeshPointer shuffledTetrahedra(int tenths)
{
    MeshPointer mesh = tetrahedra(tenths);
    std::vector<int> numbers(mesh->points.size());
    std::iota(numbers.begin(), numbers.end(), 0);
    // A permutation, so no two points become one; the fixed seed gives the same order in each run.
    std::ranges::shuffle(numbers, std::mt19937(1));
    for (int& point : mesh->cells[cellTetrahedron])
        point = numbers[point];
    return mesh;
}

/// All of them around the edge from point 0 to point 1.
MeshPointer tetrahedraAroundAnEdge(int tenths)
{
    const int count = 100'000 * tenths;
    MeshPointer mesh = makeMesh(std::vector<_DREAL3>(count + 2), {});
    // The remainder closes the ring: with 100,000 cells the last takes points 100001 and 2, so
    // each face on the shared edge belongs to two cells.
    for (int index = 0; index < count; ++index)
        mesh->addCell(cellTetrahedron, std::array{0, 1, 2 + index, 2 + (index + 1) % count});
    return mesh;
}

MeshPointer tetrahedraOfManyMaterials(int tenths)
{
    MeshPointer mesh = tetrahedra(tenths);
    mesh->cellMaterials = mesh->makeCellTable(0);
    // Materials run from 0 to 9999 and begin again, so a larger mesh has more cells of each but no
    // more materials.
    std::ranges::generate((*mesh->cellMaterials)[cellTetrahedron],
                          [next = 0]() mutable { return next++ % 10'000; });
    mesh->viewFlags.faceMode = FaceMode::Material;
    return mesh;
}

void chooseFaces(MeshClass& mesh)
{
    throwIfFailed(mesh.constructViewFaces(mesh.materials()));
}

void buildDrawData(MeshClass& mesh)
{
    mesh.viewFlags.edgeMode = EdgeMode::Surface;
    throwIfFailed(mesh.updateDrawData({}, true));
}

/// The allocator keeps small freed blocks and returns large ones to the system. Unless it is
/// emptied first, only the larger of two inputs would pay for fresh pages.
double coldSeconds(const std::function<void()>& work, const std::function<void()>& setUp)
{
    return bestSeconds(work, [&] {
        setUp();
#ifdef __GLIBC__
        // After setUp, so that what it freed goes back as well.
        malloc_trim(0);
#endif
    });
}

double facesSeconds(MeshPointer mesh)
{
    return coldSeconds([&] { chooseFaces(*mesh); }, [&] { throwIfFailed(mesh->prepare()); });
}

double drawDataSeconds(MeshPointer mesh)
{
    return coldSeconds([&] { buildDrawData(*mesh); }, [&] { chooseFaces(*mesh); });
}

/// From one corner until the whole mesh is selected.
double growthSeconds(MeshPointer mesh)
{
    // Each round must start from the corner again, as the one before left everything selected.
    return coldSeconds([&] { mesh->growSelection({.levels = 1000}); },
                       [&] { mesh->selectAroundVertex(0, {}); });
}

using Timing = double (*)(MeshPointer);
using Maker = MeshPointer (*)(int);

template <Timing seconds, Maker make>
void millionCells(benchmark::State& state)
{
    const double limit = seconds == facesSeconds ? kFacesLimit : kDrawDataLimit;
    reportRatio(state, seconds(make(10)), "U", unitSeconds(), limit);
}
// The inner parentheses keep the comma between the template arguments from splitting the macro's
// one argument.
RATIO_BENCHMARK((millionCells<facesSeconds, tetrahedra>));
RATIO_BENCHMARK((millionCells<facesSeconds, shuffledTetrahedra>));
RATIO_BENCHMARK((millionCells<drawDataSeconds, triangles>));

template <Timing seconds, Maker make>
void tenfoldCells(benchmark::State& state)
{
    // The small mesh is gone before the large one is made, as the timing function owns it.
    const double small = seconds(make(1));
    reportRatio(state, seconds(make(10)), "tenfold", small, kTenfoldLimit);
}
RATIO_BENCHMARK((tenfoldCells<facesSeconds, tetrahedra>));
RATIO_BENCHMARK((tenfoldCells<facesSeconds, tetrahedraAroundAnEdge>));
RATIO_BENCHMARK((tenfoldCells<facesSeconds, tetrahedraOfManyMaterials>));
RATIO_BENCHMARK((tenfoldCells<drawDataSeconds, triangles>));
RATIO_BENCHMARK((tenfoldCells<drawDataSeconds, tetrahedraOfManyMaterials>));
RATIO_BENCHMARK((tenfoldCells<growthSeconds, tetrahedra>));

#ifdef __GLIBC__
double heapMegabytes()
{
    // The function hides the type of the same name, hence the word struct. Large blocks with
    // mappings of their own count only in hblkhd.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// What a drawn surface holds, and what remains of operations whose results are dropped again.
void memoryOfAMillionTriangles(benchmark::State& state)
{
    const double atStart = heapMegabytes();
    const MeshPointer mesh = triangles(10);
    // Spare capacity from filling the array would otherwise count as held.
    mesh->cells[cellTriangle].shrink_to_fit();
    chooseFaces(*mesh);
    buildDrawData(*mesh);
    const double drawn = heapMegabytes();
    while (state.KeepRunning()) {
        mesh->countBorderEdges();
        mesh->selectAroundVertex(0, {.levels = 1000});
        mesh->constructSelectedTriangles();
        mesh->clearSelection();
    }
    state.counters["heldMB"] = drawn - atStart;
    state.counters["scratchLeftMB"] = heapMegabytes() - drawn;
}
BENCHMARK(memoryOfAMillionTriangles)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

} // namespace
