#include "model/CellTetrahedra.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

float meanOf(const NodeValues& values, int first, int count)
{
    const auto begin = values.begin() + first;
    return static_cast<float>(std::accumulate(begin, begin + count, 0.0) / count);
}

/// The points at which the surface crosses the edges between the nodes, then the nodes to keep.
template <typename KeepsLevel>
CutPolygon collectPoints(const NodeValues& levels, std::span<const int> nodes, KeepsLevel keeps)
{
    CutPolygon polygon;
    for (std::size_t first = 0; first < nodes.size(); ++first) {
        for (const int to : nodes.subspan(first + 1)) {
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

int& SharedPoints::numberAt(std::uint64_t place)
{
    if (2 * (m_count + 1) > m_slots.size())
        grow();
    constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
    const std::uint64_t stored = place + 1;
    for (std::size_t probe = (stored * kGoldenRatio) >> 32;; ++probe) {
        Slot& slot = m_slots[probe & (m_slots.size() - 1)];
        if (slot.place == stored)
            return slot.number;
        if (slot.place == 0) {
            ++m_count;
            slot.place = stored;
            return slot.number;
        }
    }
}

void SharedPoints::grow()
{
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(2 * m_slots.size()));
    m_count = 0;
    for (const Slot& slot : old)
        if (slot.place != 0)
            numberAt(slot.place - 1) = slot.number;
}

SplitCell::SplitCell(const GridClass& grid, int i, int j, int k)
    : m_corners(grid.getCellData(i, j, k)), m_placeStrides{
                                                4 * static_cast<std::uint64_t>(grid.ni) - 3,
                                                (4 * static_cast<std::uint64_t>(grid.ni) - 3) *
                                                    (4 * static_cast<std::uint64_t>(grid.nj) - 3)}
{
    for (std::size_t axis = 0; axis < m_coordinates.size(); ++axis)
        m_coordinates[axis] = sample([&](int point) { return grid.points[point][axis]; });
    const auto ni = static_cast<std::uint64_t>(grid.ni);
    const auto nj = static_cast<std::uint64_t>(grid.nj);
    for (int node = 0; node < kFirstCentreNode; ++node) {
        const auto point = static_cast<std::uint64_t>(m_corners[node / 4][node % 4]);
        m_places[node] = {2 * (point % ni), 2 * (point / ni % nj), 2 * (point / ni / nj)};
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
        m_places[kCellCentreNode][axis] = cellSum / 24;
    }
}

CutPolygon SplitCell::facingUp(CutPolygon polygon) const
{
    if (polygon.size < 3)
        return polygon;
    auto& corners = polygon.corners;
    const Float3 middle = position(corners[1]);
    if (vecCross(middle - position(corners[0]), position(corners[2]) - middle).z < 0)
        std::swap(corners[1], corners[polygon.size - 1]);
    return polygon;
}

void SplitCell::fillCentres(NodeValues& values)
{
    for (int face = 0; face < kCellFaceCount; ++face)
        values[kFirstCentreNode + face] = meanOf(values, 4 * face, 4);
    values[kCellCentreNode] = meanOf(values, 0, 8);
}

Float3 SplitCell::position(const CutPoint& point) const
{
    return {point.interpolate(m_coordinates[0]), point.interpolate(m_coordinates[1]),
            point.interpolate(m_coordinates[2])};
}

std::uint64_t SplitCell::placeOf(const CutPoint& point) const
{
    // Each sum is a point of a lattice twice as fine again, and no two of the segments between
    // the nodes of a cell, nor a node, have the same middle.
    const NodePlace& from = m_places[point.from];
    const NodePlace& to = m_places[point.to];
    return from[0] + to[0] + m_placeStrides[0] * (from[1] + to[1]) +
           m_placeStrides[1] * (from[2] + to[2]);
}

CutPolygon cutTetrahedron(const NodeValues& levels, const Tetrahedron& nodes)
{
    if (std::ranges::none_of(nodes, [&](int node) { return levels[node] < 0; }))
        return {};
    return collectPoints(levels, nodes, [](double level) { return level == 0; });
}

CutPolygon clipOuterSide(const NodeValues& levels, const Tetrahedron& nodes)
{
    const auto side = std::span(nodes).first<3>();
    if (std::ranges::none_of(side, [&](int node) { return levels[node] < 0; }))
        return {};
    return collectPoints(levels, side, [](double level) { return level <= 0; });
}
