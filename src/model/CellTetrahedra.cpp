#include "model/CellTetrahedra.h"

#include <algorithm>
#include <numeric>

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

SplitCell::SplitCell(const GridClass& grid, int i, int j, int k)
    : m_corners(grid.getCellData(i, j, k))
{
    for (std::size_t axis = 0; axis < m_coordinates.size(); ++axis)
        m_coordinates[axis] = sample([&](int point) { return grid.points[point][axis]; });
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

bool SplitCell::addPolygon(const CutPolygon& polygon, MeshClass& mesh) const
{
    if (polygon.size < 3)
        return false;
    for (const CutPoint& point : polygon.points()) {
        mesh.cells[polygonKind(polygon.size)].push_back(checkedCount(mesh.points.size()));
        mesh.points.push_back(toDouble(position(point)));
    }
    return true;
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
