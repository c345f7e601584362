#include "model/Isosurfaces.h"

#include "base/Arrays.h"
#include "base/Log.h"
#include "base/MemoryGuard.h"
#include "base/Parallel.h"
#include "blocks/GridCells.h"
#include "model/CellTetrahedra.h"
#include "model/OperationMemory.h"

#include <QCoreApplication>

#include <algorithm>
#include <thread>
#include <unordered_map>

namespace {

/// The slabs of cells across I, each a step of the progress.
int slabsOf(const GridClass& grid)
{
    return std::max(0, grid.ni - 1);
}

/// Flags of the corners, combined for each cell.
enum Side : std::uint8_t { kBelow = 1, kOn = 2, kAbove = 4 };

/// At least two sides: a cell whose corners all lie on the value has no surface, or every cell of
/// a constant function would give all its faces.
bool mayHoldSurface(std::uint8_t sides)
{
    return (sides & (sides - 1)) != 0;
}

int isoFunction(const ModelClass& source)
{
    return source.functionMode == FunctionMode::Cell ? 0 : source.currentFunction();
}

bool hasIsoFunction(const ModelClass& source)
{
    const int function = isoFunction(source);
    return function >= 0 && function < source.vertexFunctionNames.size() &&
           function < countOf(source.vertexFunctionRanges);
}

/// The sides that the corners of each cell take, at the number of its lowest corner.
std::vector<std::uint8_t> cellSides(const GridClass& grid, std::span<const _DREAL> function,
                                    float value)
{
    std::vector<std::uint8_t> sides(function.size());
    std::ranges::transform(function, sides.begin(), [value](_DREAL exact) {
        const auto narrowed = static_cast<float>(exact);
        return narrowed < value ? kBelow : narrowed > value ? kAbove : narrowed == value ? kOn : 0;
    });
    const std::span flags(sides);
    for (const std::size_t step : {1, grid.ni, grid.ni * grid.nj})
        for (std::size_t point = 0; point + step < flags.size(); ++point)
            flags[point] |= flags[point + step];
    return sides;
}

/// The polygons of a run of slabs of cells, with the points numbered within the run, and what it
/// takes to join the runs on either side: the points that lie on the face where the run starts and
/// on the face where it ends, with their places.
struct SurfaceRun {
    MeshClass mesh;
    std::vector<std::pair<int, std::uint64_t>> startPoints;
    std::unordered_map<std::uint64_t, int> endPoints;
};

class GridIsosurface {
public:
    GridIsosurface(const GridClass& grid, int functionIndex, float value)
        : m_grid(grid), m_function(grid.vertexFunctions[functionIndex]), m_value(value),
          m_sides(cellSides(grid, m_function, value))
    {
    }

    int slabCount() const { return slabsOf(m_grid); }

    /// The slabs of cells from I = `first` to before `end`. It reads the grid only, so that
    /// runs may be built at once.
    void build(int first, int end, SurfaceRun& run, SharedProgress& progress) const
    {
        SharedPoints shared;
        const Int3 last = m_grid.dimensions() - Int3{2, 2, 2};
        if (last.y < 0 || last.z < 0)
            return;
        LatticeBox{{first, 0, 0}, {end - 1, last.y, last.z}}.forEach([&](const Int3& position) {
            if (position.y == 0 && position.z == 0)
                progress.step();
            if (mayHoldSurface(sidesOf(position)))
                addCell(position, {first, end}, run, shared);
        });
    }

private:
    std::uint8_t sidesOf(const Int3& cell) const
    {
        return m_sides[m_grid.pointIndex(cell.x, cell.y, cell.z)];
    }

    bool isCell(const Int3& cell) const
    {
        return std::min({cell.x, cell.y, cell.z}) >= 0 && cell.x < m_grid.ni - 1 &&
               cell.y < m_grid.nj - 1 && cell.z < m_grid.nk - 1;
    }

    /// Of two cells that share a face on the value, the one below it gives the face; where both
    /// or neither are, the one before it.
    bool givesFace(const Int3& cell, int face) const
    {
        const Int3 behind = cell + kFaceSteps[face];
        if (!isCell(behind) || !mayHoldSurface(sidesOf(behind)))
            return true;
        const bool below = (sidesOf(cell) & kBelow) != 0;
        const bool behindBelow = (sidesOf(behind) & kBelow) != 0;
        return below == behindBelow ? face % 2 == 0 : below;
    }

    void addCell(const Int3& position, std::pair<int, int> slabs, SurfaceRun& run,
                 SharedPoints& shared) const
    {
        const SplitCell cell(m_grid, position.x, position.y, position.z);
        NodeValues levels = cell.sample([&](int point) { return m_function[point]; });
        for (double& level : levels)
            level -= m_value;
        const auto start = 4 * static_cast<std::uint64_t>(slabs.first);
        const auto end = 4 * static_cast<std::uint64_t>(slabs.second);
        const bool joinsStart = slabs.first > 0;
        const bool joinsEnd = slabs.second < slabCount();
        const auto noteNewPoint = [&](const CutPoint& point) {
            const std::uint64_t along = cell.alongOf(point);
            const int number = countOf(run.mesh.points) - 1;
            if (joinsStart && along == start)
                run.startPoints.emplace_back(number, cell.placeOf(point));
            else if (joinsEnd && along == end)
                run.endPoints.emplace(cell.placeOf(point), number);
        };
        const auto add = [&](const CutPolygon& found) {
            cell.addPolygon(cell.facingUp(found, shared), run.mesh, shared, noteNewPoint);
        };
        const auto addFace = [&](int face, const CutPolygon& found) {
            if (givesFace(position, face))
                add(found);
        };
        walkCell(levels, addFace,
                 [&](const Tetrahedron& nodes) { add(cutTetrahedron(levels, nodes)); });
    }

    const GridClass& m_grid;
    const std::vector<_DREAL>& m_function;
    float m_value;
    std::vector<std::uint8_t> m_sides;
};

void reserveForRuns(const std::vector<SurfaceRun>& runs, MeshClass& mesh)
{
    const auto total = [&](const auto& ofMesh) {
        std::size_t size = ofMesh(mesh).size();
        for (const SurfaceRun& run : runs)
            size += ofMesh(run.mesh).size();
        return size;
    };
    mesh.points.reserve(total([](const MeshClass& part) -> const auto& { return part.points; }));
    for (std::size_t kind = 0; kind < mesh.cells.size(); ++kind)
        mesh.cells[kind].reserve(
            total([kind](const MeshClass& part) -> const auto& { return part.cells[kind]; }));
}

/// The numbers in the mesh of the points of the run that the run before it found first, and -1
/// for the others.
std::vector<int> numbersFoundBefore(const SurfaceRun& run, const SurfaceRun* before,
                                    std::span<const int> numbersBefore)
{
    std::vector<int> numbers(run.mesh.points.size(), -1);
    if (before == nullptr)
        return numbers;
    for (const auto& [number, place] : run.startPoints)
        if (const auto found = before->endPoints.find(place); found != before->endPoints.end())
            numbers[number] = numbersBefore[found->second];
    return numbers;
}

/// Appends the points that `numbers` leaves at -1, numbering them, and the cells. The run is left
/// with the points on its end only.
void moveRun(SurfaceRun& run, std::vector<int>& numbers, MeshClass& mesh)
{
    for (std::size_t point = 0; point < numbers.size(); ++point) {
        if (numbers[point] < 0) {
            numbers[point] = checkedCount(mesh.points.size());
            mesh.points.push_back(run.mesh.points[point]);
        }
    }
    for (std::size_t kind = 0; kind < mesh.cells.size(); ++kind) {
        for (const int corner : run.mesh.cells[kind])
            mesh.cells[kind].push_back(numbers[corner]);
        release(run.mesh.cells[kind]);
    }
    release(run.mesh.points, run.startPoints);
    // The allocator would keep what the run held, and the joined surface takes as much again.
    giveBackFreeMemory();
}

/// Appends the runs in their order, numbered as if one walk had built them all: a point on the
/// face between two runs is the one that the run before it found first.
void joinRuns(std::vector<SurfaceRun>& runs, MeshClass& mesh)
{
    if (runs.size() == 1 && mesh.points.empty()) {
        mesh.points = std::move(runs[0].mesh.points);
        mesh.cells = std::move(runs[0].mesh.cells);
        return;
    }
    reserveForRuns(runs, mesh);
    std::vector<int> numbersBefore;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        SurfaceRun* before = index > 0 ? &runs[index - 1] : nullptr;
        std::vector<int> numbers = numbersFoundBefore(runs[index], before, numbersBefore);
        if (before != nullptr)
            before->endPoints = {};
        moveRun(runs[index], numbers, mesh);
        numbersBefore = std::move(numbers);
    }
    runs.clear();
}

/// Runs of at least eight slabs, so that building one far outweighs joining it, and together with
/// the other values no more runs than threads.
int runCountFor(const GridClass& grid, std::size_t valueCount)
{
    constexpr int kSlabsARun = 8;
    const auto threads = static_cast<int>(parallelThreads());
    const int perValue =
        std::max(1, threads / static_cast<int>(std::max<std::size_t>(1, valueCount)));
    return std::clamp(grid.ni / kSlabsARun, 1, perValue);
}

/// `appendGridIsosurface`, counting a step of the progress for each slab.
void appendSurface(const GridClass& grid, int function, float value, int runs, MeshClass& mesh,
                   SharedProgress& progress)
{
    const GridIsosurface surface(grid, function, value);
    const int slabs = surface.slabCount();
    const auto count = static_cast<std::size_t>(std::clamp(runs, 1, std::max(1, slabs)));
    std::vector<SurfaceRun> built(count);
    forEachInParallel(count, [&](std::size_t run) {
        const auto bound = [&](std::size_t index) {
            return static_cast<int>(index * slabs / count);
        };
        surface.build(bound(run), bound(run + 1), built[run], progress);
    });
    joinRuns(built, mesh);
}

/// From blue at the minimum to red at the maximum.
Rgb isoValueColor(const ValueRange& range, float value)
{
    const double extent = double{range.max} - range.min;
    const double fraction = extent > 0 ? (double{value} - range.min) / extent : 0;
    return scaleColor(1 - fraction, 1, 1);
}

QString surfaceName(const QString& functionName, float value)
{
    return QCoreApplication::translate("ModelClass", "Iso(") + functionName +
           QCoreApplication::translate("ModelClass", "=") + QString::number(value, 'g', 6) +
           QCoreApplication::translate("ModelClass", ")");
}

/// Null where the grids do not reach the value.
std::unique_ptr<MeshClass> surfaceOf(const ModelClass& source, float value, int zone,
                                     std::size_t valueCount, SharedProgress& progress)
{
    const int function = isoFunction(source);
    auto mesh = std::make_unique<MeshClass>();
    for (int grid = 0; grid < countOf(source.grids); ++grid) {
        qCDebug(progressLog) << "isosurf num =" << zone << "( func =" << value
                             << "), zone num =" << grid;
        const GridClass& lattice = *source.grids[grid];
        appendSurface(lattice, function, value, runCountFor(lattice, valueCount), *mesh, progress);
    }
    if (mesh->points.empty())
        return nullptr;
    mesh->cellMaterials = mesh->makeCellTable(0);
    mesh->name = surfaceName(source.vertexFunctionNames[function], value);
    mesh->zoneNumber = zone;
    mesh->blockColor = {isoValueColor(source.vertexFunctionRanges[function], value)};
    return mesh;
}

} // namespace

void appendGridIsosurface(const GridClass& grid, int function, float value, int runs,
                          MeshClass& mesh)
{
    SharedProgress progress(slabsOf(grid));
    appendSurface(grid, function, value, runs, mesh, progress);
}

std::vector<float> uniformIsoValues(const ModelClass& source, int count)
{
    if (!hasIsoFunction(source))
        return {};
    const ValueRange& range = source.vertexFunctionRanges[isoFunction(source)];
    const float extent = range.max - range.min;
    // An empty range has no values between its ends, only the one that every point has.
    if (!(extent > 0))
        return {};
    std::vector<float> values;
    for (int step = 1; step <= count; ++step)
        values.push_back(range.min + step * extent / (count + 1));
    return values;
}

DerivedModel createIsosurfaces(const ModelClass& source, std::vector<float> values)
{
    if (!hasIsoFunction(source))
        return {nullptr, errNoPoints};
    std::erase_if(values, [](float value) { return std::isnan(value); });
    std::ranges::sort(values);
    return deriveModel("createIsosurfaces", [&](ModelClass& result) {
        requireMemory(crossingResultsBytes(source, countOf(values)));
        startChildModel(source, result);
        // Each value has a surface of its own, built apart from the others.
        std::vector<std::unique_ptr<MeshClass>> surfaces(values.size());
        std::int64_t steps = 0;
        for (const auto& grid : source.grids)
            steps += slabsOf(*grid);
        SharedProgress progress(steps * countOf(values));
        forEachInParallel(values.size(), [&](std::size_t zone) {
            surfaces[zone] =
                surfaceOf(source, values[zone], static_cast<int>(zone), values.size(), progress);
        });
        for (auto& surface : surfaces)
            if (surface)
                result.meshes.push_back(std::move(surface));
        const QString prefix = QCoreApplication::translate("ModelClass", "Isosurface ");
        result.name = prefix + source.name;
        result.fileName = prefix + source.fileName;
        result.isIsosurface = true;
        dropVertexFunctions(result);
        dropCellFunctions(result);
        result.setFaceMode(FaceMode::Normal);
        finishChildModel(source, result);
    });
}
