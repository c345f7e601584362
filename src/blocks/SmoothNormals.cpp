#include "blocks/SmoothNormals.h"

#include "blocks/Geometry.h"

namespace {

/// Points on one line rarely give a cross product of exactly 0; what rounding leaves of it has no
/// meaningful direction.
bool hasArea(const _DREAL3& side, const _DREAL3& nextSide)
{
    constexpr double kSquaredSineLimit = 1e-24;
    const _DREAL3 cross = vecCross(side, nextSide);
    return dot(cross, cross) > kSquaredSineLimit * dot(side, side) * dot(nextSide, nextSide);
}

/// The inner angle where one side of a triangle ends and the next begins.
float cornerAngle(const _DREAL3& arriving, const _DREAL3& leaving)
{
    const double cosine =
        -dot(arriving, leaving) / std::sqrt(dot(arriving, arriving) * dot(leaving, leaving));
    return std::acos(std::clamp(static_cast<float>(cosine), -1.0F, 1.0F));
}

void addWeightedNormal(std::span<const _DREAL3> points, const Triangle& triangle,
                       std::vector<Float3>& sums)
{
    const auto [a, b, c] = triangle;
    const _DREAL3 ab = points[b] - points[a];
    const _DREAL3 bc = points[c] - points[b];
    const _DREAL3 ca = points[a] - points[c];
    const Float3 normal = triangleNormal(points[a], points[b], points[c]);
    if (!hasArea(ab, bc) || !isFinite(normal))
        return;
    sums[a] += normal * cornerAngle(ca, ab);
    sums[b] += normal * cornerAngle(ab, bc);
    sums[c] += normal * cornerAngle(bc, ca);
}

/// In double, because the sums of a very small model underflow when squared as floats.
Float3 unitOrZero(const Float3& sum)
{
    const double size = length(toDouble(sum));
    return size > 0 ? toFloat(toDouble(sum) * (1 / size)) : Float3{};
}

} // namespace

std::vector<Float3> smoothNormals(std::span<const _DREAL3> points,
                                  std::span<const Triangle> triangles)
{
    std::vector<Float3> pointNormals(points.size());
    for (const Triangle& triangle : triangles)
        addWeightedNormal(points, triangle, pointNormals);
    std::ranges::transform(pointNormals, pointNormals.begin(), unitOrZero);
    return pointNormals;
}
