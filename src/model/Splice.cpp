#include "model/Splice.h"

#include "base/Log.h"
#include "base/Progress.h"
#include "model/DerivedModel.h"
#include "model/PointRenumbering.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

/// A grid of cells a little more than twice epsilon wide: the points within epsilon of a point
/// then lie in the two cells along each axis that surround it, even where the division rounds.
class PointCells {
public:
    PointCells(std::span<const _DREAL3> points, double epsilon)
        : m_points(points), m_epsilon(epsilon > 0 ? epsilon : 0),
          m_width(2 * m_epsilon * (1 + 1.0 / 1024)), m_next(points.size(), kNone),
          m_slots(std::bit_ceil(points.size() + points.size() / 3 + 1))
    {
    }

    /// The first kept point whose coordinates each differ from those of `point` by at most
    /// epsilon; if there is none, `point` is kept. One that is not finite stays alone.
    int firstLike(int point)
    {
        const _DREAL3& at = m_points[point];
        if (!isFinite(at))
            return point;
        int first = kNone;
        forEachNearCell(at, [&](const Cell& cell) {
            for (int kept = headOf(cell); kept != kNone; kept = m_next[kept])
                if ((first == kNone || kept < first) && isNear(m_points[kept], at))
                    first = kept;
        });
        if (first != kNone)
            return first;
        keep(point);
        return point;
    }

private:
    using Cell = std::array<double, 3>;

    struct Slot {
        std::uint32_t hash = 0;
        int head = kNone;
    };

    static constexpr int kNone = -1;

    /// Where a point has more cells along an axis than doubles can count, or with epsilon 0, two
    /// points within epsilon have the same coordinate, and the coordinate is the cell. Adding 0
    /// turns minus zero into zero.
    static constexpr double kCountableCells = 0x1p53;

    double cellAlong(double coordinate) const
    {
        const double cells = coordinate / m_width;
        return std::abs(cells) < kCountableCells ? std::floor(cells) + 0 : coordinate + 0;
    }

    Cell cellOf(const _DREAL3& point) const
    {
        return {cellAlong(point.x), cellAlong(point.y), cellAlong(point.z)};
    }

    template <typename Visit>
    void forEachNearCell(const _DREAL3& point, Visit visit) const
    {
        std::array<std::array<double, 2>, 3> near;
        std::array<int, 3> counts{};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const double cells = point[axis] / m_width;
            if (std::abs(cells) < kCountableCells) {
                near[axis] = {std::floor(cells - 0.5) + 0, std::floor(cells - 0.5) + 1};
                counts[axis] = 2;
            } else {
                near[axis] = {point[axis] + 0};
                counts[axis] = 1;
            }
        }
        for (int x = 0; x < counts[0]; ++x)
            for (int y = 0; y < counts[1]; ++y)
                for (int z = 0; z < counts[2]; ++z)
                    visit(Cell{near[0][x], near[1][y], near[2][z]});
    }

    bool isNear(const _DREAL3& a, const _DREAL3& b) const
    {
        return std::abs(a.x - b.x) <= m_epsilon && std::abs(a.y - b.y) <= m_epsilon &&
               std::abs(a.z - b.z) <= m_epsilon;
    }

    static std::uint32_t hashOf(const Cell& cell)
    {
        constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
        std::uint64_t hash = 0;
        for (const double value : cell) {
            hash ^= std::bit_cast<std::uint64_t>(value);
            hash = (hash ^ (hash >> 32)) * kGoldenRatio;
        }
        return static_cast<std::uint32_t>(hash >> 32);
    }

    /// The slot of the cell, or the empty one where it would go.
    Slot& slotOf(const Cell& cell)
    {
        const std::uint32_t hash = hashOf(cell);
        for (std::size_t probe = hash;; ++probe) {
            Slot& slot = m_slots[probe & (m_slots.size() - 1)];
            if (slot.head == kNone || (slot.hash == hash && cellOf(m_points[slot.head]) == cell))
                return slot;
        }
    }

    int headOf(const Cell& cell) { return slotOf(cell).head; }

    void keep(int point)
    {
        Slot& slot = slotOf(cellOf(m_points[point]));
        slot.hash = hashOf(cellOf(m_points[point]));
        m_next[point] = slot.head;
        slot.head = point;
    }

    std::span<const _DREAL3> m_points;
    double m_epsilon;
    double m_width;
    std::vector<int> m_next;
    std::vector<Slot> m_slots;
};

/// False when no two points merge.
bool spliceMesh(MeshClass& mesh, double epsilon)
{
    PointCells firstPoints(mesh.points, epsilon);
    std::vector<int> newNumbers(mesh.points.size());
    std::vector<int> kept;
    for (int point = 0; point < mesh.CountOfVertices(); ++point) {
        if (point % 4096 == 0)
            reportProgress(point, mesh.CountOfVertices());
        const int first = firstPoints.firstLike(point);
        newNumbers[point] = first == point ? countOf(kept) : newNumbers[first];
        if (first == point)
            kept.push_back(point);
    }
    if (kept.size() == newNumbers.size())
        return false;
    replacePoints(mesh, kept);
    for (std::vector<int>& corners : mesh.cells)
        for (int& corner : corners)
            corner = newNumbers[corner];
    return true;
}

void logFirstMesh(const char* moment, const ModelClass& model)
{
    if (!model.meshes.empty())
        qCDebug(progressLog, "%s splice: Mesh_one->CountOfVertices = %d", moment,
                model.meshes.front()->CountOfVertices());
}

/// Positions in a cell's point list: each with the next, and the ends of the edges of its faces.
std::vector<Edge> measuredPairs(CellKind kind)
{
    std::vector<Edge> pairs;
    const auto add = [&](int a, int b) {
        const Edge pair{std::min(a, b), std::max(a, b)};
        if (std::ranges::find(pairs, pair) == pairs.end())
            pairs.push_back(pair);
    };
    const int count = cellVertexCount(kind);
    for (int corner = 0; corner < count; ++corner)
        add(corner, (corner + 1) % count);
    for (const CellFace& face : cellFaces(kind))
        for (int corner = 0; corner < face.size; ++corner)
            add(face.corners[corner], face.corners[(corner + 1) % face.size]);
    return pairs;
}

/// At most `limit`. Edges without a length do not count.
double shortestEdge(const MeshClass& mesh, CellKind kind, double limit)
{
    const std::vector<Edge> pairs = measuredPairs(kind);
    for (int index = 0, count = mesh.cellCount(kind); index < count; ++index) {
        const std::span<const int> corners = mesh.cell(kind, index);
        for (const auto& [a, b] : pairs) {
            const double distance = length(mesh.points[corners[a]] - mesh.points[corners[b]]);
            if (distance > 0)
                limit = std::min(limit, distance);
        }
    }
    return limit;
}

} // namespace

double defaultSpliceEpsilon(const ModelClass& model)
{
    constexpr double kEpsilonsPerEdge = 4;
    double shortest = kEpsilonsPerEdge;
    for (const auto& mesh : model.meshes)
        for (const CellKind kind : mesh->kinds())
            shortest = shortestEdge(*mesh, kind, shortest);
    return shortest / kEpsilonsPerEdge;
}

errors splice(ModelClass& model, double epsilon)
{
    logFirstMesh("before", model);
    const errors status = guarded("splice", [&] {
        for (const auto& mesh : model.meshes)
            if (spliceMesh(*mesh, epsilon))
                model.clearPick();
        rebuildOverlays(model);
    });
    logFirstMesh("after", model);
    // Also after a failure: the meshes before it have new points.
    const errors prepared = model.prepareData();
    model.updateView();
    return status != errNone ? status : prepared;
}
