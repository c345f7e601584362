#pragma once

#include "blocks/GridClass.h"
#include "blocks/MeshClass.h"

#include <array>
#include <cstdint>

// Surfaces through a grid are found in 24 tetrahedra a cell: each joins one edge of a face to the
// centre of that face and to the centre of the cell. Their vertices are the cell's nodes: the four
// corners of each face of `GridClass::getCellData`, then the face centres, then the cell centre.
// The "level" of a node is 0 on the surface, and its sign tells the side.

constexpr int kCellFaceCount = 6;

/// From a cell to the one behind each of its faces.
constexpr std::array<Int3, kCellFaceCount> kFaceSteps{
    {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};
constexpr int kFirstCentreNode = 4 * kCellFaceCount;
constexpr int kCellCentreNode = kFirstCentreNode + kCellFaceCount;

using NodeValues = std::array<double, kCellCentreNode + 1>;

/// The nodes at the two ends of the edge, the face centre and the cell centre.
using Tetrahedron = std::array<int, 4>;

/// The point at the fraction `t` of the way between two nodes.
struct CutPoint {
    int from = 0;
    int to = 0;
    double t = 0;

    /// In single precision.
    float interpolate(const NodeValues& values) const
    {
        return static_cast<float>(exactly(values));
    }
    /// In double precision, as coordinates need: rounded to single precision, the points of a
    /// grid far from the origin would snap to steps larger than its cells.
    double exactly(const NodeValues& values) const
    {
        const double start = values[from];
        return from == to ? start : start + t * (values[to] - start);
    }
};

/// Up to four points of a cell. Fewer than three are no polygon.
struct CutPolygon {
    static CutPolygon ofNodes(const std::array<int, 4>& nodes);

    void add(const CutPoint& point) { corners[size++] = point; }
    std::span<const CutPoint> points() const { return std::span(corners).first(size); }

    std::array<CutPoint, 4> corners;
    int size = 0;
};

/// The points that the polygons of one grid share: one for each place where they can lie, a node
/// or a point between two nodes of a cell, which the sum of the two nodes' positions names. The
/// cells come in slabs of one I, in order: a point can be shared only within a slab and with the
/// next, so only those two are kept.
class SharedPoints {
public:
    /// The number of the point at the place, or -1 the first time. Then the caller appends the
    /// point and stores its number there before it asks again. `along` is the place's I, which
    /// lies from 4 × slab to 4 × slab + 4.
    int& numberAt(std::uint64_t place, std::uint64_t along, int slab);

    /// What the polygons of one cell have learnt of a point between two of its nodes. Several of
    /// them pass through each such point, and the cell is the same for a few dozen calls.
    struct CellPoint {
        std::uint32_t cell = 0; ///< Which cell learnt it, never 0.
        int number = -1;        ///< -1 until a polygon of the cell took the point.
        _DREAL3 position;
    };

    /// The record of the point for that cell. A record left by another cell starts afresh, with
    /// `position()` and no number.
    template <typename Position>
    CellPoint& cellPoint(std::uint32_t cell, const CutPoint& point, Position position)
    {
        CellPoint& known = m_cellPoints[point.from * kNodeCount + point.to];
        if (known.cell != cell)
            known = {cell, -1, position()};
        return known;
    }

private:
    static constexpr int kNodeCount = kCellCentreNode + 1;

    struct Slot {
        std::uint64_t place = 0; ///< One more than the place, so that 0 is free.
        std::uint32_t along = 0;
        int number = -1;
    };

    Slot& insert(std::uint64_t stored);
    void moveTo(int slab);
    void grow();

    std::vector<Slot> m_slots = std::vector<Slot>(1024);
    std::vector<std::uint32_t> m_used;
    int m_slab = -1;
    std::vector<CellPoint> m_cellPoints = std::vector<CellPoint>(kNodeCount * kNodeCount);
};

/// One solid cell of a grid with its nodes.
class SplitCell {
public:
    SplitCell(const GridClass& grid, int i, int j, int k);

    /// `valueAt(point)` at the corners, and its means, in single precision, at the centres.
    template <typename ValueAt>
    NodeValues sample(ValueAt valueAt) const
    {
        NodeValues values;
        for (int node = 0; node < kFirstCentreNode; ++node)
            values[node] = valueAt(m_corners[node / 4][node % 4]);
        fillCentres(values);
        return values;
    }

    /// The polygon, reversed if its normal points down the z axis.
    CutPolygon facingUp(CutPolygon polygon, SharedPoints& shared) const;
    /// Appends a triangle or quadrilateral. It takes the point of `shared` where one lies already,
    /// else appends one and calls `onNewPoint(point)`. False if there is no polygon.
    template <typename OnNewPoint>
    bool addPolygon(const CutPolygon& polygon, MeshClass& mesh, SharedPoints& shared,
                    OnNewPoint onNewPoint) const
    {
        if (polygon.size < 3)
            return false;
        std::vector<int>& corners = mesh.cells[polygonKind(polygon.size)];
        for (const CutPoint& point : polygon.points()) {
            SharedPoints::CellPoint& known = cellPoint(point, shared);
            if (known.number < 0) {
                int& number = shared.numberAt(placeOf(point), alongOf(point), m_slab);
                if (number < 0) {
                    number = checkedCount(mesh.points.size());
                    mesh.points.push_back(known.position);
                    onNewPoint(point);
                }
                known.number = number;
            }
            corners.push_back(known.number);
        }
        return true;
    }

    /// The name of the point's place in the grid, which `SharedPoints` keys on.
    std::uint64_t placeOf(const CutPoint& point) const;
    /// The place's I, four times the I of the lattice: from 4 × i to 4 × i + 4 in cell (i, j, k).
    std::uint64_t alongOf(const CutPoint& point) const
    {
        return m_places[point.from][0] + m_places[point.to][0];
    }

private:
    SharedPoints::CellPoint& cellPoint(const CutPoint& point, SharedPoints& shared) const
    {
        return shared.cellPoint(m_name, point, [&] { return position(point); });
    }

    /// Lattice positions, doubled so that centres have them too.
    using NodePlace = std::array<std::uint64_t, 3>;

    static void fillCentres(NodeValues& values);
    _DREAL3 position(const CutPoint& point) const;

    GridClass::CellCorners m_corners;
    std::array<NodeValues, 3> m_coordinates;
    std::array<NodePlace, kCellCentreNode + 1> m_places;
    /// Of the sums of two places.
    std::array<std::uint64_t, 2> m_placeStrides;
    int m_slab;
    /// One more than the number of the cell's first corner.
    std::uint32_t m_name;
};

/// The part of `cutTetrahedron` that finds the points, for a tetrahedron with nodes below the
/// surface and nodes that are not.
CutPolygon cutPartlyBelow(const NodeValues& levels, const Tetrahedron& nodes);

/// Where the surface passes through the tetrahedron. Of two tetrahedra that share a face on the
/// surface, the one below it gives that face.
inline CutPolygon cutTetrahedron(const NodeValues& levels, const Tetrahedron& nodes)
{
    // Most tetrahedra of a crossed cell lie wholly on one side, with nothing to collect.
    const auto isBelow = [&](int corner) { return levels[nodes[corner]] < 0 ? 1 : 0; };
    const int below = isBelow(0) + isBelow(1) + isBelow(2) + isBelow(3);
    if (below == 0 || below == static_cast<int>(nodes.size()))
        return {};
    return cutPartlyBelow(levels, nodes);
}

/// The part of the tetrahedron's side on the cell's face that is not above the surface.
CutPolygon clipOuterSide(const NodeValues& levels, const Tetrahedron& nodes);

/// Calls `visitFace(face, polygon)` for each face of the cell that lies on the surface, and
/// `visitTetrahedron(nodes)` for the tetrahedra of the others. A cell with a level that is not
/// finite has neither.
template <typename VisitFace, typename VisitTetrahedron>
void walkCell(const NodeValues& levels, VisitFace visitFace, VisitTetrahedron visitTetrahedron)
{
    if (!std::isfinite(levels[kCellCentreNode]))
        return;
    for (int face = 0; face < kCellFaceCount; ++face) {
        const std::array nodes{4 * face, 4 * face + 1, 4 * face + 2, 4 * face + 3};
        if (std::ranges::all_of(nodes, [&](int node) { return levels[node] == 0; })) {
            visitFace(face, CutPolygon::ofNodes(nodes));
            continue;
        }
        for (int edge = 0; edge < 4; ++edge)
            visitTetrahedron(Tetrahedron{nodes[edge], nodes[(edge + 1) % 4],
                                         kFirstCentreNode + face, kCellCentreNode});
    }
}
