/*
 * Reads the cell blocks of a legacy VTK file and regroups their point numbers by kind of cell. A
 * block is stored as one kind a cell plus a flat list of points; strips become triangles at once,
 * and the cells of a CELLS block pass as polygons until readCellTypes gives them their real kinds.
 * takePointNumbers then sorts the points into a table, and distribute does the same with a row of
 * cell values. Both take polygons, strips and cells in this order, which keeps a value beside its
 * cell.
 */
#include "formats/VtkCells.h"

#include "base/Log.h"
#include "formats/Scanner.h"
#include "formats/VtkCellType.h"

#include <algorithm>
#include <utility>

namespace {

// Serves as a point count of 0 too: a dropped cell takes up no points when the lists are walked.
constexpr CellKind kDropped = {};

CellKind kindOfType(int type, int pointCount)
{
    switch (type) {
    case vtkLine:
        return cellSegment;
    case vtkTriangle:
        return cellTriangle;
    case vtkPolygon:
        return pointCount >= cellTriangle ? polygonKind(pointCount) : kDropped;
    case vtkQuad:
        return cellQuad;
    case vtkTetrahedron:
        return cellTetrahedron;
    case vtkVoxel:
    case vtkHexahedron:
        return cellHexahedron;
    case vtkWedge:
        return cellPrism;
    case vtkPyramid:
        return cellPyramid;
    default:
        return kDropped;
    }
}

CellKind checkedKindOfType(int type, int pointCount, std::size_t cell)
{
    const CellKind kind = kindOfType(type, pointCount);
    // Surplus points are let through and cut off by applyTypes, but a tetrahedron with 3 points
    // throws, as 4 > 3.
    if (cellVertexCount(kind) > pointCount)
        throw errPrimitiveType;
    if (kind == kDropped) {
        qCDebug(progressLog) << "Unknow element" << type;
        qCDebug(progressLog) << "Unknow element in VTK! line:" << cell << "elem" << type;
    }
    return kind;
}

/// A voxel lists the corners of its two faces row by row, a hexahedron goes round them.
void turnVoxelIntoHexahedron(int* corners)
{
    std::swap(corners[2], corners[3]);
    std::swap(corners[6], corners[7]);
}

void refuseOffsetsLayout(Scanner& in)
{
    if (in.readNextLine() && equalsNoCase(in.nextToken(), "OFFSETS"))
        throw errPrimitiveType;
    in.unreadLine();
}

struct BlockCounts {
    int cells;
    int listLength; ///< The point numbers and the count in front of each cell.
};

BlockCounts readBlockCounts(Scanner& in)
{
    // Braces evaluate from left to right, so the cell count is read before the list length.
    // Negative counts become 0.
    const BlockCounts counts{std::max(in.nextInt(), 0), std::max(in.nextInt(), 0)};
    refuseOffsetsLayout(in);
    return counts;
}

int countPassedOverCells(Scanner& in)
{
    const int count = std::max(toInt(in.nextToken()), 0);
    refuseOffsetsLayout(in);
    return count;
}

/// Returns the number of triangles that it appended.
int readStrip(Scanner& in, std::vector<int>& triangles)
{
    in.readNextLine();
    const int pointCount = std::max(in.nextInt(), 0);
    // Each point replaces the older of the two, so that their order alternates with the triangles.
    std::array<int, 2> edge{};
    for (int i = 0; i < pointCount; ++i) {
        const int point = in.nextInt();
        // Points 10 11 12 13 give 10 11 12 and then 12 11 13, so both triangles turn the same way
        // round.
        if (i >= 2)
            triangles.insert(triangles.end(), {edge[0], edge[1], point});
        edge[i % 2] = point;
    }
    return std::max(pointCount - 2, 0);
}

using KindCounts = std::array<std::size_t, kCellKindCount>;

void append(std::vector<int> points, std::vector<int>& target)
{
    if (target.empty())
        target = std::move(points);
    else
        target.insert(target.end(), points.begin(), points.end());
}

/// Appends the points of each cell to the array of its kind, which ends up with `totals` cells.
/// The commonest kind stays in `points`, so that most numbers are never held twice.
void sortByKind(std::span<const std::uint8_t> kinds, std::vector<int> points,
                const KindCounts& totals, KindTable<int>& table)
{
    // The totals cover polygons, strips and cells together, so the commonest kind may not occur in
    // this block; its points then all move to the table.
    const auto commonest = std::ranges::max_element(totals) - totals.begin();
    auto cell = points.begin();
    auto keptEnd = points.begin();
    for (const std::uint8_t kind : kinds) {
        const int size = cellVertexCount(static_cast<CellKind>(kind));
        if (kind == commonest) {
            // Kept cells close up over those that moved out: for quad, triangle, quad, the last
            // quad goes from offset 7 to 4 and keptEnd stops at 8. Until a gap opens the cell
            // already lies in place, and std::copy must not start writing inside its own source.
            keptEnd = keptEnd == cell ? cell + size : std::copy(cell, cell + size, keptEnd);
        } else {
            table[kind].reserve(totals[kind] * size);
            table[kind].insert(table[kind].end(), cell, cell + size);
        }
        cell += size;
    }
    points.erase(keptEnd, points.end());
    append(std::move(points), table[commonest]);
}

} // namespace

void VtkCells::readVertices(Scanner& in)
{
    m_vertexCount = countPassedOverCells(in);
}

void VtkCells::readLines(Scanner& in)
{
    m_lineCount = countPassedOverCells(in);
}

void VtkCells::readPolygons(Scanner& in)
{
    m_polygons = readBlock(in, cellTriangle);
}

void VtkCells::readStrips(Scanner& in)
{
    const BlockCounts counts = readBlockCounts(in);
    m_stripLengths.clear();
    m_stripTriangles.clear();
    // A strip of n points takes n + 1 numbers in the list and gives n - 2 triangles, 3 fewer: one
    // strip of 6 points has a list length of 7 and 4 triangles, so 12 numbers are reserved.
    m_stripTriangles.reserve(3 * in.plausibleCount(counts.listLength - 3LL * counts.cells, 1));
    for (int strip = 0; strip < counts.cells; ++strip)
        m_stripLengths.push_back(readStrip(in, m_stripTriangles));
}

void VtkCells::readCells(Scanner& in)
{
    m_cells = readBlock(in, cellSegment);
    m_awaitsTypes = !m_cells.kinds.empty();
}

VtkCells::Block VtkCells::readBlock(Scanner& in, int fewestPoints)
{
    const BlockCounts counts = readBlockCounts(in);
    Block block;
    block.kinds.reserve(in.plausibleCount(counts.cells, 1));
    block.points.reserve(in.plausibleCount(counts.listLength - counts.cells, 1));
    for (int cell = 0; cell < counts.cells; ++cell) {
        in.readNextLine();
        const int pointCount = in.nextInt();
        const bool isKept = pointCount >= fewestPoints && pointCount <= cellLargestPolygon;
        block.kinds.push_back(isKept ? polygonKind(pointCount) : kDropped);
        for (int i = 0; i < pointCount; ++i) {
            const int point = in.nextInt();
            if (isKept)
                block.points.push_back(point);
        }
    }
    return block;
}

void VtkCells::readCellTypes(Scanner& in)
{
    // A count that differs is just logged; applyTypes takes one type for each cell that was read.
    if (in.nextInt() != countOf(m_cells.kinds))
        qCWarning(failureLog) << "ahtung! ne shoditso!";
    in.finishLine();
    // Types are applied once, because afterwards a kind no longer tells how many points are
    // listed.
    if (std::exchange(m_awaitsTypes, false))
        applyTypes(in, m_cells);
}

/// Closes up the point numbers in place, over those that a cell's type has no use for.
void VtkCells::applyTypes(Scanner& in, Block& block)
{
    const int* source = block.points.data();
    int* target = block.points.data();
    for (std::size_t cell = 0; cell < block.kinds.size(); ++cell) {
        in.seekToken();
        const int type = in.nextInt();
        const int listed = block.kinds[cell];
        const CellKind kind = checkedKindOfType(type, listed, cell);
        block.kinds[cell] = kind;

        // The target cannot overtake the source, since checkedKindOfType refuses a kind with more
        // points than are listed, so a forward copy reads no number that it has overwritten.
        if (target != source)
            std::copy_n(source, cellVertexCount(kind), target);
        if (type == vtkVoxel)
            turnVoxelIntoHexahedron(target);
        source += listed;
        target += cellVertexCount(kind);
    }
    block.points.resize(target - block.points.data());
}

std::int64_t VtkCells::count() const
{
    return std::ssize(m_polygons.kinds) + std::ssize(m_stripLengths) + std::ssize(m_cells.kinds) +
           m_vertexCount + m_lineCount;
}

/// Visits each kept cell with its kind and its number in the file. The format numbers vertices,
/// lines, polygons and strips in that order, whichever block stands first.
template <typename Visit>
void VtkCells::forEachCell(Visit visit) const
{
    // A dropped cell still uses up a number, and the triangles of a strip share one: after 1
    // vertex and 2 polygons, a strip of 4 points is cell 3, and both its triangles are visited
    // with 3.
    std::int64_t number = std::int64_t{m_vertexCount} + m_lineCount;
    const auto visitBlock = [&](const Block& block) {
        for (const std::uint8_t kind : block.kinds) {
            if (kind != kDropped)
                visit(static_cast<CellKind>(kind), number);
            ++number;
        }
    };
    visitBlock(m_polygons);
    for (const int length : m_stripLengths) {
        for (int i = 0; i < length; ++i)
            visit(cellTriangle, number);
        ++number;
    }
    visitBlock(m_cells);
}

KindCounts VtkCells::countByKind() const
{
    KindCounts counts{};
    forEachCell([&](CellKind kind, std::int64_t) { ++counts[kind]; });
    return counts;
}

// To be called once, after the last block: the points are moved out. The kinds and strip lengths
// stay, so count and distribute still work afterwards.
KindTable<int> VtkCells::takePointNumbers()
{
    if (m_awaitsTypes)
        throw errUnexpectedEnd;
    const KindCounts totals = countByKind();
    KindTable<int> table;
    sortByKind(m_polygons.kinds, std::move(m_polygons.points), totals, table);
    append(std::move(m_stripTriangles), table[cellTriangle]);
    sortByKind(m_cells.kinds, std::move(m_cells.points), totals, table);
    return table;
}

// The row needs count() values, and the kinds have to be final, so the cell types must be read
// first.
template <typename T>
KindTable<T> VtkCells::distribute(std::span<const T> row) const
{
    const KindCounts totals = countByKind();
    KindTable<T> table;
    for (int kind = 0; kind < kCellKindCount; ++kind)
        table[kind].reserve(totals[kind]);
    forEachCell([&](CellKind kind, std::int64_t number) { table[kind].push_back(row[number]); });
    return table;
}

// The template is defined in a source file, so a value type that other files use has to be
// instantiated here.
template KindTable<int> VtkCells::distribute(std::span<const int>) const;
template KindTable<_DREAL> VtkCells::distribute(std::span<const _DREAL>) const;
