/*
 * Readies a grid for drawing and marks its cells for cuts. `prepare` drops what was built, checks
 * that the arrays fit the dimensions and only then rebuilds ranges, lines and outer faces. Marking
 * by plane and by point values shares one pass: each point is turned into bits, and the union over
 * a cell's eight corners decides its mark.
 */
#include "blocks/GridClass.h"

#include "blocks/GridCells.h"

#include <algorithm>

namespace {

enum Side : std::uint8_t { kDroppedSide = 1, kKeptSide = 2, kOnPlane = 4 };

bool allHaveSize(const std::vector<std::vector<_DREAL>>& functions, int size)
{
    return std::ranges::all_of(functions,
                               [size](const auto& values) { return countOf(values) == size; });
}

bool fitsDimensions(const GridClass& grid)
{
    // Tested before the product, in which two negative dimensions would cancel out.
    if (std::min({grid.ni, grid.nj, grid.nk}) < 1)
        return false;
    const int pointCount = checkedCount(grid.ni, grid.nj, grid.nk);
    return grid.CountOfVertices() == pointCount && allHaveSize(grid.vertexFunctions, pointCount) &&
           allHaveSize(grid.cellFunctions, grid.cellCount());
}

/// Gives each point `bitsOf(point)` and each cell `markOf` the union of its corners' bits.
template <typename Mark, typename BitsOf, typename MarkOf>
std::vector<Mark> markByCorners(const GridClass& grid, BitsOf bitsOf, MarkOf markOf)
{
    // Up to eight cells share a point, so its bits are worked out once and kept.
    std::vector<std::uint8_t> bits(grid.points.size());
    for (std::size_t point = 0; point < bits.size(); ++point)
        bits[point] = bitsOf(point);
    std::vector<Mark> marks;
    marks.reserve(hexahedronCount(grid));
    // In the order of the arrays, I fastest, which is several times quicker on a large grid.
    forEachPosition({grid.nk - 1, grid.nj - 1, grid.ni - 1}, [&](int k, int j, int i) {
        int united = 0;
        for (const int point : {grid.pointIndex(i, j, k), grid.pointIndex(i, j + 1, k),
                                grid.pointIndex(i, j, k + 1), grid.pointIndex(i, j + 1, k + 1)})
            united |= bits[point] | bits[point + 1];
        // With i innermost, the marks land at `cellIndex`: in a 3 x 3 x 2 grid, cell (1, 1, 0) is
        // pushed fourth, at index 3.
        marks.push_back(markOf(united));
    });
    return marks;
}

Side sideOf(const _DREAL3& point, const PlaneCut& cut)
{
    // Only the sign counts, so the normal needs no unit length.
    const auto height = static_cast<float>(dot(point - cut.point, cut.normal));
    if (height == 0)
        return kOnPlane;
    return (cut.invert ? height < 0 : height > 0) ? kDroppedSide : kKeptSide;
}

PlaneMark markOfSides(int sides)
{
    switch (sides) {
    case kDroppedSide:
        return PlaneMark::Dropped;
    case kKeptSide:
        return PlaneMark::Kept;
    case kKeptSide | kOnPlane:
        return PlaneMark::Touching;
    // Takes the unions 3, 5 and 7, where dropped corners meet others, and also 4, a cell with all
    // corners on the plane.
    default:
        return PlaneMark::Crossed;
    }
}

} // namespace

GridClass::CellCorners GridClass::getCellData(int i, int j, int k) const
{
    const auto at = [&](int di, int dj, int dk) { return pointIndex(i + di, j + dj, k + dk); };
    // Corners follow the rim of each face, and in a right-handed lattice the cross product of a
    // face's first two sides points into the cell. The cell must exist along all three axes, as
    // nothing is clamped.
    return {{{at(0, 0, 1), at(0, 1, 1), at(1, 1, 1), at(1, 0, 1)},
             {at(1, 0, 0), at(1, 1, 0), at(0, 1, 0), at(0, 0, 0)},
             {at(1, 0, 1), at(1, 1, 1), at(1, 1, 0), at(1, 0, 0)},
             {at(0, 0, 0), at(0, 1, 0), at(0, 1, 1), at(0, 0, 1)},
             {at(0, 1, 1), at(0, 1, 0), at(1, 1, 0), at(1, 1, 1)},
             {at(1, 0, 1), at(1, 0, 0), at(0, 0, 0), at(0, 0, 1)}}};
}

std::unique_ptr<GridClass> GridClass::clone() const
{
    auto copy = std::make_unique<GridClass>(*this);
    copy->clearSelectedFaces();
    return copy;
}

errors GridClass::prepare()
{
    return guarded("prepare", [this] {
        // Kept aside because `constructEdges` cannot rebuild the lines of planes. If the
        // dimensions do not fit, they are lost.
        std::vector<Edge> oldEdges = std::move(edges);
        clearTriangles();
        discardDrawData();
        if (!fitsDimensions(*this))
            throw errUnknown;
        if (viewFlags.edgeMode == EdgeMode::Planes)
            edges = std::move(oldEdges);
        throwIfFailed(computeSize());
        throwIfFailed(computeCellsFuncs());
        throwIfFailed(constructEdges());
        throwIfFailed(intersectIJK(kNoPlanes));
    });
}

errors GridClass::computeCellsFuncs()
{
    return guarded("computeCellsFuncs", [this] { cellFunctionRanges = rangesOf(cellFunctions); });
}

std::vector<PlaneMark> GridClass::markCellsByPlane(const PlaneCut& cut) const
{
    return markByCorners<PlaneMark>(
        *this, [&](std::size_t point) { return sideOf(points[point], cut); }, markOfSides);
}

std::vector<std::uint8_t> GridClass::markCellsByFuncRange(const ShownFunction& function) const
{
    const auto inRange = [&range = function.range](_DREAL value) {
        // Both comparisons fail for NaN, which therefore lies outside every range.
        return range.min <= static_cast<float>(value) && static_cast<float>(value) <= range.max;
    };
    if (function.mode == FunctionMode::Vertex) {
        const std::vector<_DREAL>& values = vertexFunctions.at(function.index);
        // A point outside the range sets the bit, so a single such corner rules out the cell.
        return markByCorners<std::uint8_t>(
            *this, [&](std::size_t point) { return !inRange(values[point]); },
            [](int outside) { return outside == 0; });
    }
    const std::vector<_DREAL>& values = cellFunctions.at(function.index);
    std::vector<std::uint8_t> marks(hexahedronCount(*this));
    // A flat grid has cell values but no marks, so the marks set the length: 3 x 3 x 1 points hold
    // 4 values and give 0 marks.
    std::transform(values.begin(), values.begin() + countOf(marks), marks.begin(), inRange);
    return marks;
}
