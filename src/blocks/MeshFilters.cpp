#include "blocks/MeshClass.h"

#include "base/Log.h"
#include "blocks/MeshFlags.h"

namespace {

/// A point on the plane is on the kept side. One whose distance is not a number decides nothing: it
/// passes where all points must, and fails where one is enough.
std::vector<std::uint8_t> pointsPassing(std::span<const _DREAL3> points, const PlaneCut& cut)
{
    const double size = length(cut.normal);
    const _DREAL3 unit =
        toDouble(toFloat({cut.normal.x / size, cut.normal.y / size, cut.normal.z / size}));
    const Plane plane{unit, static_cast<float>(-dot(unit, cut.point))};
    return flagEach(points, [&](const _DREAL3& point) {
        const float distance = planeValue(point, plane);
        const float onKeptSide = cut.invert ? -distance : distance;
        return cut.include ? onKeptSide >= 0 : !(onKeptSide < 0);
    });
}

/// Ranges are floats, so only a value narrowed alike is sure to lie in its function's own range.
/// A value that is not a number counts as inside.
bool isInside(double value, const ValueRange& range)
{
    const auto narrowed = static_cast<float>(value);
    return !(narrowed < range.min || narrowed > range.max);
}

CellFlags cellsInRange(const MeshClass& mesh, const ShownFunction& function)
{
    if (function.mode == FunctionMode::Cell) {
        const KindTable<_DREAL>& values = mesh.cellFunctions[function.index];
        return mesh.flagCells([&](CellKind kind, int index) {
            return isInside(values[kind][index], function.range);
        });
    }
    const auto inside = flagEach(mesh.vertexFunctions[function.index],
                                 [&](double value) { return isInside(value, function.range); });
    return cellsAtPoints(mesh, inside, true);
}

void applyFilter(MeshClass& mesh, CellFlags passing)
{
    if (mesh.cellVisible && mesh.combineFilters) {
        mesh.forEachCell([&](CellKind kind, int index) {
            passing[kind][index] = passing[kind][index] && mesh.isCellVisible(kind, index);
        });
    }
    if (mesh.cellVisible)
        mesh.cellVisibleUndo = std::move(mesh.cellVisible);
    mesh.cellVisible = std::move(passing);
}

} // namespace

void MeshClass::set_plane_intersect(const PlaneCut& cut)
{
    applyFilter(*this, cellsAtPoints(*this, pointsPassing(points, cut), !cut.include));
}

void MeshClass::set_func_intersect(const ShownFunction& function)
{
    qCDebug(progressLog, "set_func_intersect");
    const FunctionMode mode =
        function.mode == FunctionMode::Cell ? FunctionMode::Cell : FunctionMode::Vertex;
    if (hasFunction({mode, function.index, function.range}))
        applyFilter(*this, cellsInRange(*this, function));
    qCDebug(progressLog, "set_func_intersect end");
}

void MeshClass::clearVisibility()
{
    cellVisibleUndo = std::exchange(cellVisible, std::nullopt);
}

void MeshClass::undoVisibility()
{
    if (cellVisibleUndo)
        cellVisible = std::exchange(cellVisibleUndo, std::nullopt);
}
