#include "model/Isosurfaces.h"

#include "base/Log.h"
#include "base/MemoryGuard.h"
#include "base/Parallel.h"
#include "blocks/GridCells.h"
#include "model/CellTetrahedra.h"
#include "model/OperationMemory.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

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

class GridIsosurface {
public:
    GridIsosurface(const GridClass& grid, int functionIndex, float value)
        : m_grid(grid), m_function(grid.vertexFunctions[functionIndex]), m_value(value),
          m_sides(cellSides(grid, m_function, value))
    {
    }

    void build(MeshClass& mesh)
    {
        forEachCell(m_grid, [&](int i, int j, int k) {
            if (mayHoldSurface(sidesOf({i, j, k})))
                addCell({i, j, k}, mesh);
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

    void addCell(const Int3& position, MeshClass& mesh)
    {
        const SplitCell cell(m_grid, position.x, position.y, position.z);
        NodeValues levels = cell.sample([&](int point) { return m_function[point]; });
        for (double& level : levels)
            level -= m_value;
        const auto add = [&](const CutPolygon& found) {
            cell.addPolygon(cell.facingUp(found, m_shared), mesh, m_shared, [](const CutPoint&) {});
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
    SharedPoints m_shared;
};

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
std::unique_ptr<MeshClass> surfaceOf(const ModelClass& source, float value, int zone)
{
    const int function = isoFunction(source);
    auto mesh = std::make_unique<MeshClass>();
    for (int grid = 0; grid < countOf(source.grids); ++grid) {
        qCDebug(progressLog) << "isosurf num =" << zone << "( func =" << value
                             << "), zone num =" << grid;
        GridIsosurface(*source.grids[grid], function, value).build(*mesh);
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
        forEachInParallel(values.size(), [&](std::size_t zone) {
            surfaces[zone] = surfaceOf(source, values[zone], static_cast<int>(zone));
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
