#include "model/Splice.h"

#include "base/Log.h"
#include "model/DecimalRounding.h"
#include "model/DerivedModel.h"
#include "model/PointRenumbering.h"

#include <algorithm>
#include <bit>

namespace {

/// More than any double has, so that rounding changes nothing.
constexpr int kAllDecimals = 1000;

int decimalsOf(double epsilon)
{
    if (!(epsilon > 0))
        return kAllDecimals;
    int decimals = 0;
    for (; epsilon < 1; epsilon *= 10)
        ++decimals;
    return decimals;
}

/// Points merge when their keys are equal. Significant digits alone would collapse a mesh far from
/// the origin, and decimals alone a very small one.
using PointKey = std::array<double, 6>;

PointKey keyOf(const _DREAL3& point, int decimals)
{
    PointKey key;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        key[2 * axis] = roundFixed(point[axis], decimals);
        key[2 * axis + 1] = roundScientific(point[axis], decimals);
    }
    return key;
}

std::uint32_t hashOf(const PointKey& key)
{
    constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
    std::uint64_t hash = 0;
    for (const double value : key) {
        hash ^= std::bit_cast<std::uint64_t>(value);
        hash = (hash ^ (hash >> 32)) * kGoldenRatio;
    }
    return static_cast<std::uint32_t>(hash >> 32);
}

/// The first point of every key, in a hash table with open addressing.
class FirstPoints {
public:
    FirstPoints(std::span<const _DREAL3> points, int decimals)
        : m_points(points), m_decimals(decimals), m_hashes(points.size()),
          m_slots(std::bit_ceil(points.size() + points.size() / 3 + 1), kEmpty)
    {
        std::ranges::transform(points, m_hashes.begin(), [&](const _DREAL3& point) {
            return hashOf(keyOf(point, decimals));
        });
    }

    /// The first point that was asked for with the same key. One that is not finite stays alone.
    int firstLike(int point)
    {
        if (!isFinite(m_points[point]))
            return point;
        for (std::size_t probe = m_hashes[point];; ++probe) {
            int& slot = m_slots[probe & (m_slots.size() - 1)];
            if (slot == kEmpty)
                slot = point;
            if (haveSameKey(slot, point))
                return slot;
        }
    }

private:
    static constexpr int kEmpty = -1;

    bool haveSameKey(int a, int b) const
    {
        return m_hashes[a] == m_hashes[b] &&
               (m_points[a] == m_points[b] ||
                keyOf(m_points[a], m_decimals) == keyOf(m_points[b], m_decimals));
    }

    std::span<const _DREAL3> m_points;
    int m_decimals;
    std::vector<std::uint32_t> m_hashes;
    std::vector<int> m_slots;
};

/// False when no two points merge.
bool spliceMesh(MeshClass& mesh, int decimals)
{
    FirstPoints firstPoints(mesh.points, decimals);
    std::vector<int> newNumbers(mesh.points.size());
    std::vector<int> kept;
    for (int point = 0; point < mesh.CountOfVertices(); ++point) {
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
            if (spliceMesh(*mesh, decimalsOf(epsilon)))
                model.clearPick();
        rebuildOverlays(model);
    });
    logFirstMesh("after", model);
    // Also after a failure: the meshes before it have new points.
    const errors prepared = model.prepareData();
    model.updateView();
    return status != errNone ? status : prepared;
}
