#include "model/IntersectPlaneClass.h"

#include "base/OpenGL.h"
#include "blocks/Geometry.h"
#include "model/Box.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kOnPlaneTolerance = 1e-7;

using CornerValues = std::array<double, 8>;

/// A point of the section, with one bit for each face of the box that it lies on.
struct SectionPoint {
    _DREAL3 position;
    unsigned faces = 0;
};

unsigned facesAt(int corner)
{
    unsigned faces = 0;
    for (int axis = 0; axis < 3; ++axis)
        faces |= 1U << (axis + 3 * kBoxCorners[corner][axis]);
    return faces;
}

int axisBetween(int first, int second)
{
    const Int3 step = kBoxCorners[first] - kBoxCorners[second];
    return step.x != 0 ? 0 : step.y != 0 ? 1 : 2;
}

/// A corner that is all but on the plane gets 0, so that its edges do not yield it once more.
CornerValues planeValues(const IntersectPlaneClass& plane, const BoxCorners& corners)
{
    CornerValues values{};
    double largest = 0;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        values[corner] = dot(corners[corner] - plane.point, plane.normal);
        largest = std::max(largest, std::abs(values[corner]));
    }
    // A tiny box would otherwise lie within the tolerance as a whole.
    const double tolerance = kOnPlaneTolerance * std::min(largest, 1.0);
    std::ranges::replace_if(
        values, [&](double value) { return std::abs(value) < tolerance; }, 0.0);
    return values;
}

/// Where the line through `corner` along the axis meets the plane.
_DREAL3 crossing(const IntersectPlaneClass& plane, const _DREAL3& corner, int axis)
{
    _DREAL3 position = corner;
    position[axis] = plane.point[axis];
    position[axis] -= dot(position - plane.point, plane.normal) / plane.normal[axis];
    return position;
}

std::vector<SectionPoint> sectionPoints(const IntersectPlaneClass& plane, const BoxCorners& corners)
{
    const CornerValues values = planeValues(plane, corners);
    std::vector<SectionPoint> points;
    for (int corner = 0; corner < 8; ++corner)
        if (values[corner] == 0)
            points.push_back({corners[corner], facesAt(corner)});
    for (const auto& [first, second] : kBoxEdges)
        if (values[first] * values[second] < 0)
            points.push_back({crossing(plane, corners[second], axisBetween(first, second)),
                              facesAt(first) & facesAt(second)});
    return points;
}

/// When the section is itself a face of the box, that face does not tell which points are adjacent.
void forgetCommonFace(std::vector<SectionPoint>& points)
{
    unsigned common = ~0U;
    for (const SectionPoint& point : points)
        common &= point.faces;
    for (SectionPoint& point : points)
        point.faces &= ~common;
}

/// Walks from each point to one that shares a face of the box with it.
std::vector<_DREAL3> outline(std::vector<SectionPoint> points)
{
    std::vector<_DREAL3> polygon;
    unsigned lastFaces = ~0U;
    for (std::size_t pass = 0; pass < points.size(); ++pass) {
        for (SectionPoint& point : points) {
            if ((point.faces & lastFaces) == 0)
                continue;
            polygon.push_back(point.position);
            lastFaces = std::exchange(point.faces, 0);
        }
    }
    return polygon;
}

} // namespace

void IntersectPlaneClass::fitToBox(const _DREAL3& bboxMin, const _DREAL3& bboxMax)
{
    polygon.clear();
    if (normal == _DREAL3{})
        return;
    auto points = sectionPoints(*this, boxCorners(bboxMin, bboxMax, kPlaneBoxMargin));
    if (points.size() == 4)
        forgetCommonFace(points);
    polygon = outline(std::move(points));
}

void IntersectPlaneClass::applyStep(const TransformClass& step)
{
    point += step.translation();
    Float3 turned;
    for (int axis = 0; axis < 3; ++axis)
        turned[axis] = static_cast<float>(
            dot({step.M[4 * axis], step.M[4 * axis + 1], step.M[4 * axis + 2]}, normal));
    normal = toDouble(vecNormalize(turned));
}

void IntersectPlaneClass::draw() const
{
    // Relative to a corner, as the blocks draw relative to their middles: OpenGL would round the
    // corners of a plane far from the origin, and the large translation back to the view.
    const RelativePoints corners = relativeToFirst(polygon);
    const ScopedOrigin placed(corners.origin);
    drawPrimitive(GL_LINE_LOOP, corners.offsets);
    drawPrimitive(GL_TRIANGLE_FAN, corners.offsets);
}
