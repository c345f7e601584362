/*
 * Cuts a hexahedral grid cell where a level function is zero. SplitCell lists the corners face by
 * face and adds the centre of each face and of the cell; tetrahedra between such nodes are cut by
 * cutPartlyBelow or, on their outer side, by clipOuterSide. The resulting polygon names its points
 * by pairs of nodes, and placeOf turns a pair into a key that neighbouring cells compute alike.
 * SharedPoints maps a key to a point number and holds one slab of cells at a time.
 */
#include "model/CellTetrahedra.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

double meanOf(const NodeValues& values, int first, int count)
{
    const auto begin = values.begin() + first;
    return std::accumulate(begin, begin + count, 0.0) / count;
}

/// The centres of each face and of the cell take the means of the corners.
template <typename Narrow>
void fillMeans(NodeValues& values, Narrow narrow)
{
    for (int face = 0; face < kCellFaceCount; ++face)
        values[kFirstCentreNode + face] = narrow(meanOf(values, 4 * face, 4));
    // The first two faces must be opposite ones, so that their eight entries are the eight
    // distinct corners.
    values[kCellCentreNode] = narrow(meanOf(values, 0, 8));
}

/// The points at which the surface crosses the edges between the nodes, then the nodes to keep.
template <typename KeepsLevel>
CutPolygon collectPoints(const NodeValues& levels, std::span<const int> nodes, KeepsLevel keeps)
{
    CutPolygon polygon;
    for (std::size_t first = 0; first < nodes.size(); ++first) {
        for (const int to : nodes.subspan(first + 1)) {
            // Strict signs leave out an end that is exactly 0; such a node is added once, by the
            // loop further down. From -1 to 3 the fraction is -1 / (-1 - 3) = 0.25.
            const double start = levels[nodes[first]];
            const double end = levels[to];
            if ((start < 0 && end > 0) || (start > 0 && end < 0))
                polygon.add({nodes[first], to, start / (start - end)});
        }
    }
    for (const int node : nodes)
        if (keeps(levels[node]))
            polygon.add({node, node});
    // Four points are always found in the order of a Z.
    if (polygon.size == 4)
        std::swap(polygon.corners[2], polygon.corners[3]);
    return polygon;
}

} // namespace

CutPolygon CutPolygon::ofNodes(const std::array<int, 4>& nodes)
{
    CutPolygon polygon;
    for (const int node : nodes)
        polygon.add({node, node});
    return polygon;
}

// The reference points into the table, so it holds until the next call, which may move the slots.
int& SharedPoints::numberAt(std::uint64_t place, std::uint64_t along, int slab)
{
    if (slab != m_slab)
        moveTo(slab);
    // 0 marks a free slot, so places are stored one higher.
    Slot& slot = insert(place + 1);
    // Runs from 0 to 4 across the slab; 4 is the face shared with the next one, where it counts as
    // 0.
    slot.along = static_cast<std::uint32_t>(along - 4 * static_cast<std::uint64_t>(slab));
    return slot.number;
}

// Linear probing ends because the table is kept at least half empty. The mask needs a size that is
// a power of two, which doubling preserves.
SharedPoints::Slot& SharedPoints::insert(std::uint64_t stored)
{
    if (2 * (m_used.size() + 1) > m_slots.size())
        grow();
    constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
    for (std::size_t probe = (stored * kGoldenRatio) >> 32;; ++probe) {
        const std::size_t index = probe & (m_slots.size() - 1);
        Slot& slot = m_slots[index];
        if (slot.place == stored)
            return slot;
        if (slot.place == 0) {
            m_used.push_back(static_cast<std::uint32_t>(index));
            slot.place = stored;
            return slot;
        }
    }
}

void SharedPoints::moveTo(int slab)
{
    // The points on the face between the two slabs stay.
    std::vector<Slot> kept;
    // Clearing the used slots spares a pass over the whole table. After a move to any slab but the
    // next, nothing is kept.
    for (const std::uint32_t index : m_used) {
        if (slab == m_slab + 1 && m_slots[index].along == 4)
            kept.push_back({m_slots[index].place, 0, m_slots[index].number});
        m_slots[index] = {};
    }
    m_used.clear();
    m_slab = slab;
    for (const Slot& slot : kept)
        insert(slot.place) = slot;
}

// A slot's index depends on the table's size, so the entries are inserted afresh; insert also
// refills m_used.
void SharedPoints::grow()
{
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(2 * m_slots.size()));
    m_used.clear();
    for (const Slot& slot : old)
        if (slot.place != 0)
            insert(slot.place) = slot;
}

// With 3 points in a row, doubled positions run from 0 to 4 and their sums in placeOf from 0 to 8:
// that is 9 values, or 4 * 3 - 3.
SplitCell::SplitCell(const GridClass& grid, int i, int j, int k)
    : m_corners(grid.getCellData(i, j, k)),
      m_placeStrides{4 * static_cast<std::uint64_t>(grid.ni) - 3,
                     (4 * static_cast<std::uint64_t>(grid.ni) - 3) *
                         (4 * static_cast<std::uint64_t>(grid.nj) - 3)},
      m_slab(i), m_name(static_cast<std::uint32_t>(grid.pointIndex(i, j, k)) + 1)
{
    // The coordinates keep their centres in double precision, as the points do.
    for (std::size_t axis = 0; axis < m_coordinates.size(); ++axis) {
        for (int node = 0; node < kFirstCentreNode; ++node)
            m_coordinates[axis][node] = grid.points[m_corners[node / 4][node % 4]][axis];
        fillMeans(m_coordinates[axis], [](double mean) { return mean; });
    }
    const int first = grid.pointIndex(i, j, k);
    const int layer = grid.ni * grid.nj;
    for (int node = 0; node < kFirstCentreNode; ++node) {
        // Splits the index difference into steps: with ni = 10 and a layer of 50, 61 is one layer,
        // one row and one point.
        int step = m_corners[node / 4][node % 4] - first;
        const int dk = step >= layer ? 1 : 0;
        step -= dk * layer;
        const int dj = step >= grid.ni ? 1 : 0;
        const int di = step - dj * grid.ni;
        // Doubled, so that the centres fall on whole numbers: between 2 and 4 lies 3.
        m_places[node] = {2 * static_cast<std::uint64_t>(i + di),
                          2 * static_cast<std::uint64_t>(j + dj),
                          2 * static_cast<std::uint64_t>(k + dk)};
    }
    // A centre is the mean of its corners.
    for (std::size_t axis = 0; axis < 3; ++axis) {
        std::uint64_t cellSum = 0;
        for (int face = 0; face < kCellFaceCount; ++face) {
            std::uint64_t faceSum = 0;
            for (int corner = 0; corner < 4; ++corner)
                faceSum += m_places[4 * face + corner][axis];
            m_places[kFirstCentreNode + face][axis] = faceSum / 4;
            cellSum += faceSum;
        }
        // Each corner lies on three faces, so the sum has 24 terms.
        m_places[kCellCentreNode][axis] = cellSum / 24;
    }
}

CutPolygon SplitCell::facingUp(CutPolygon polygon, SharedPoints& shared) const
{
    if (polygon.size < 3)
        return polygon;
    auto& corners = polygon.corners;
    const auto at = [&](const CutPoint& point) { return cellPoint(point, shared).position; };
    const _DREAL3 middle = at(corners[1]);
    // Swapping the second corner with the last reverses the turn and keeps the first: 0, 1, 2, 3
    // becomes 0, 3, 2, 1.
    if (vecCross(middle - at(corners[0]), at(corners[2]) - middle).z < 0)
        std::swap(corners[1], corners[polygon.size - 1]);
    return polygon;
}

void SplitCell::fillCentres(NodeValues& values)
{
    fillMeans(values, [](double mean) { return static_cast<float>(mean); });
}

_DREAL3 SplitCell::position(const CutPoint& point) const
{
    return {point.exactly(m_coordinates[0]), point.exactly(m_coordinates[1]),
            point.exactly(m_coordinates[2])};
}

std::uint64_t SplitCell::placeOf(const CutPoint& point) const
{
    // Each sum is a point of a lattice twice as fine again, and no two of the segments between
    // the nodes of a cell, nor a node, have the same middle.
    const NodePlace& from = m_places[point.from];
    const NodePlace& to = m_places[point.to];
    // The sum is the same in both directions of an edge, and the fraction plays no part: an edge
    // has one shared point, wherever the cut lies on it.
    return from[0] + to[0] + m_placeStrides[0] * (from[1] + to[1]) +
           m_placeStrides[1] * (from[2] + to[2]);
}

CutPolygon cutPartlyBelow(const NodeValues& levels, const Tetrahedron& nodes)
{
    return collectPoints(levels, nodes, [](double level) { return level == 0; });
}

CutPolygon clipOuterSide(const NodeValues& levels, const Tetrahedron& nodes)
{
    const auto side = std::span(nodes).first<3>();
    // Without this test, a side that merely touches the surface or lies in it would still give
    // points.
    if (std::ranges::none_of(side, [&](int node) { return levels[node] < 0; }))
        return {};
    return collectPoints(levels, side, [](double level) { return level <= 0; });
}
