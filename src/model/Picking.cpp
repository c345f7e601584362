#include "model/Picking.h"

#include <numeric>

namespace {

constexpr double kPointReach = 15;

/// The square of the view in which a pick looks, in OpenGL's window coordinates.
struct PickSquare {
    double x = 0;
    double y = 0;
    double side = 1;
};

/// A position seen from the middle of the pick square: x and y across the view, z towards the
/// viewer, all in the units of the view.
using BoxPoint = std::array<double, 3>;

/// Up to three corners, and one more for each of the six sides that cuts them.
struct Polygon {
    std::array<BoxPoint, 9> corners;
    int count = 0;

    void add(const BoxPoint& corner) { corners.at(count++) = corner; }
};

/// The part of the polygon on the inner side of one face of the box, where sign * axis <= limit.
Polygon clipped(const Polygon& polygon, int axis, double sign, double limit)
{
    Polygon kept;
    for (int corner = 0; corner < polygon.count; ++corner) {
        const BoxPoint& from = polygon.corners[corner];
        const BoxPoint& to = polygon.corners[(corner + 1) % polygon.count];
        const double fromBeyond = sign * from[axis] - limit;
        const double toBeyond = sign * to[axis] - limit;
        if (fromBeyond <= 0)
            kept.add(from);
        if ((fromBeyond < 0 && toBeyond > 0) || (fromBeyond > 0 && toBeyond < 0)) {
            const double share = fromBeyond / (fromBeyond - toBeyond);
            BoxPoint crossing;
            for (int i = 0; i < 3; ++i)
                crossing[i] = from[i] + share * (to[i] - from[i]);
            kept.add(crossing);
        }
    }
    return kept;
}

/// The volume that the pick square cuts out of the view, and the depths that selection mode would
/// report for what lies in it, found on the CPU: selection mode takes a microsecond for every
/// primitive that it is given.
class PickBox {
public:
    PickBox(const TransformClass& transform, const ViewVolume& volume, const PickSquare& square)
        : m_matrix(transform.M)
    {
        const double pixel = volume.pixelSize();
        m_centerX = square.x * pixel - volume.halfWidth;
        m_centerY = square.y * pixel - volume.halfHeight;
        m_reach = square.side / 2 * pixel;
        m_depth = volume.orthoDepth;
    }

    /// A point with the sides of the box beyond which it lies.
    struct Placed {
        BoxPoint at;
        unsigned sides = 0;
    };

    /// The blocks draw their points relative to their middles, which OpenGL places as exactly as
    /// this even far from the origin. A point beyond single precision is not drawn at all.
    Placed place(const _DREAL3& point) const
    {
        if (!isFinite(toFloat(point)))
            return {{}, kNotFinite};
        const Matrix4& M = m_matrix;
        const auto [x, y, z] = point;
        const BoxPoint at{M[0] * x + M[4] * y + M[8] * z + M[12] - m_centerX,
                          M[1] * x + M[5] * y + M[9] * z + M[13] - m_centerY,
                          M[2] * x + M[6] * y + M[10] * z + M[14]};
        return {at, sidesBeyond(at)};
    }

    std::vector<Placed> placeAll(const std::vector<_DREAL3>& points) const
    {
        std::vector<Placed> placed(points.size());
        std::ranges::transform(points, placed.begin(),
                               [this](const _DREAL3& point) { return place(point); });
        return placed;
    }

    /// How near to the viewer the nearest part of the point or triangle inside the box is, or
    /// nothing when no part of it is inside, or one of its corners is not finite.
    template <typename PlaceCorner>
    std::optional<double> nearness(std::span<const int> corners, PlaceCorner placeCorner) const
    {
        Polygon polygon;
        unsigned commonSides = ~0U;
        unsigned anySides = 0;
        for (const int corner : corners) {
            const Placed placed = placeCorner(corner);
            commonSides &= placed.sides;
            anySides |= placed.sides;
            polygon.add(placed.at);
        }
        if (commonSides != 0 || (anySides & kNotFinite) != 0)
            return std::nullopt;
        if (anySides != 0)
            polygon = clippedToBox(polygon);
        if (polygon.count == 0)
            return std::nullopt;
        return std::ranges::max(std::span(polygon.corners).first(polygon.count), {},
                                [](const BoxPoint& point) { return point[2]; })[2];
    }

private:
    static constexpr unsigned kNotFinite = 1U << 6;

    unsigned sidesBeyond(const BoxPoint& point) const
    {
        const auto [x, y, z] = point;
        return unsigned{x < -m_reach} | unsigned{x > m_reach} << 1 | unsigned{y < -m_reach} << 2 |
               unsigned{y > m_reach} << 3 | unsigned{z < -m_depth} << 4 |
               unsigned{z > m_depth} << 5;
    }

    Polygon clippedToBox(Polygon polygon) const
    {
        for (int axis = 0; axis < 3; ++axis) {
            const double limit = axis == 2 ? m_depth : m_reach;
            for (const double sign : {-1.0, 1.0})
                polygon = clipped(polygon, axis, sign, limit);
        }
        return polygon;
    }

    const Matrix4& m_matrix;
    double m_centerX = 0;
    double m_centerY = 0;
    double m_reach = 0;
    double m_depth = 0;
};

/// The nearest of the elements seen so far; of several as near, the first.
struct NearestHit {
    void offer(const Pick& candidate, std::optional<double> nearness)
    {
        if (nearness && (hit.pickType == PickType::None || *nearness > m_nearness)) {
            hit = candidate;
            m_nearness = *nearness;
        }
    }

    Pick hit;

private:
    double m_nearness = 0;
};

/// A block without cells shows all its points.
std::vector<int> pickablePoints(const BasicClass& block)
{
    if (!block.viewPointIndices.empty() || !block.triangles.empty())
        return block.viewPointIndices;
    std::vector<int> all(block.points.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

/// `candidate` names the block and the type of the pick.
void offerElements(NearestHit& nearest, const ModelClass& model, Pick candidate, const PickBox& box)
{
    const BasicClass& block = *model.blockOf(candidate);
    if (!model.isShown(block))
        return;
    if (candidate.pickType == PickType::Point) {
        for (const int point : pickablePoints(block)) {
            candidate.pickElement = point;
            nearest.offer(candidate, box.nearness({&point, 1}, [&](int corner) {
                return box.place(block.points[corner]);
            }));
        }
        return;
    }
    // Placing every point once costs less unless the triangles use few of them, as in a grid.
    const bool placeFirst = 3 * block.triangles.size() >= block.points.size();
    const std::vector<PickBox::Placed> placed =
        placeFirst ? box.placeAll(block.points) : std::vector<PickBox::Placed>{};
    const auto placeCorner = [&](int corner) {
        return placeFirst ? placed[corner] : box.place(block.points[corner]);
    };
    for (int triangle = 0; triangle < countOf(block.triangles); ++triangle) {
        candidate.pickElement = triangle;
        nearest.offer(candidate, box.nearness(block.triangles[triangle], placeCorner));
    }
}

Pick findHit(const ModelClass& model, const ViewVolume& volume, const PickRequest& request)
{
    if (!model.isVisible())
        return {};
    const PickSquare square{1.0 * request.position.x(),
                            1.0 * volume.pixels.height() - request.position.y(),
                            request.type == PickType::Point ? kPointReach * request.pixelRatio : 1};
    const PickBox box(*model.transform, volume, square);
    NearestHit nearest;
    for (int position = 0; position < countOf(model.meshes); ++position)
        offerElements(nearest, model, {PickKind::Mesh, position, -1, request.type}, box);
    for (int position = 0; position < countOf(model.grids); ++position)
        if (model.isInSlice(position))
            offerElements(nearest, model, {PickKind::Grid, position, -1, request.type}, box);
    return nearest.hit;
}

void selectByClick(ModelClass& model, const Pick& hit, bool selected)
{
    MeshClass& mesh = *model.meshes[hit.pickBlock];
    mesh.setCellSelected(mesh.triangleSource(hit.pickElement), selected);
    mesh.constructSelectedTriangles();
    model.clearPick();
}

} // namespace

bool pick(ModelClass& model, const ViewVolume& volume, const PickRequest& request)
{
    Pick hit;
    guarded("pick", [&] { hit = findHit(model, volume, request); });

    if (hit.pickType == PickType::Cell && hit.pickKind == PickKind::Mesh && model.massSelect()) {
        selectByClick(model, hit, !request.deselect);
        return true;
    }
    if (hit.pickType == PickType::None)
        model.setPick({}, model.prevPick());
    else if (hit.pickType == PickType::Point && request.keepPrevious)
        model.setPick(hit, model.currentPick());
    else
        model.setPick(hit);
    return false;
}
