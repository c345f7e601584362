#include "blocks/SmoothNormals.h"

#include "base/Parallel.h"
#include "blocks/Geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <numbers>

namespace {

/// Points on one line rarely give a cross product of exactly 0; what rounding leaves of it has no
/// meaningful direction.
/// `cross` is that of the two sides, whose squared lengths follow.
bool hasArea(const _DREAL3& cross, double squared, double nextSquared)
{
    constexpr double kSquaredSineLimit = 1e-24;
    return dot(cross, cross) > kSquaredSineLimit * squared * nextSquared;
}

/// asin(s) / s = 1 + t × ascent(t) for t = s² up to 1/4, within 5e-12 of its value there. The
/// terms are paired, so that few multiplications wait for each other.
double arcSineAscent(double t)
{
    const double t2 = t * t;
    const double t4 = t2 * t2;
    const double low = (0.16666666666743413 + 0.07499999950944096 * t) +
                       (0.04464290858566222 + 0.030379877050986437 * t) * t2;
    const double high = (0.022413496713312497 + 0.016893419398911647 * t) +
                        (0.016908117358980235 + 0.0009586389642208815 * t) * t2;
    return low + high * t4 + 0.02845604345202446 * (t4 * t4);
}

/// The arc cosine, in double precision and rounded once. Millions of corners take one each, and
/// this is several times faster than the library's.
float arcCosine(float cosine)
{
    const double x = cosine;
    if (std::abs(x) <= 0.5)
        return static_cast<float>(std::numbers::pi / 2 - (x + x * (x * x) * arcSineAscent(x * x)));
    // acos |x| = 2 asin s, with s² = (1 - |x|) / 2.
    const double t = (1 - std::abs(x)) / 2;
    const double s = std::sqrt(t);
    const double half = s + s * t * arcSineAscent(t);
    return static_cast<float>(x > 0 ? 2 * half : std::numbers::pi - 2 * half);
}

/// In double, because the sums of a very small model underflow when squared as floats.
Float3 unitOrZero(const Float3& sum)
{
    const double size = length(toDouble(sum));
    return size > 0 ? toFloat(toDouble(sum) * (1 / size)) : Float3{};
}

/// For each point, whether more than one corner of a triangle lies on it.
std::vector<std::uint8_t> sharedPoints(std::size_t pointCount, std::span<const Triangle> triangles)
{
    std::vector<std::uint8_t> corners(pointCount);
    for (const Triangle& triangle : triangles)
        for (const int point : triangle)
            corners[point] = static_cast<std::uint8_t>(std::min(corners[point] + 1, 2));
    for (std::uint8_t& count : corners)
        count = count > 1 ? 1 : 0;
    return corners;
}

/// The normal of a triangle has length 1 unless the triangle is tiny, and then it is still short.
Float3 unitNormal(const Float3& normal)
{
    return dot(normal, normal) > 0.5F ? normal : unitOrZero(normal);
}

bool addsNormal(const _DREAL3& side, const _DREAL3& nextSide, const Float3& normal)
{
    return hasArea(vecCross(side, nextSide), dot(side, side), dot(nextSide, nextSide)) &&
           isFinite(normal);
}

/// What a triangle gives the points on it.
struct Share {
    enum Kind : std::uint8_t { None, Alone, Weighted };
    // Plain arrays, so that the room for many is not filled before it is written.
    std::array<float, 3> normalArray;
    std::array<float, 3> angles; ///< Of a weighted triangle.
    Kind kind;

    Float3 normal() const { return {normalArray[0], normalArray[1], normalArray[2]}; }
};

/// A triangle without area gives nothing, and one with no shared point its normal alone.
Share shareOf(std::span<const _DREAL3> points, std::span<const std::uint8_t> shared,
              const Triangle& triangle)
{
    const auto [a, b, c] = triangle;
    const std::array sides{points[b] - points[a], points[c] - points[b], points[a] - points[c]};
    // That of `triangleNormal`, whose sides these are.
    const _DREAL3 cross = vecCross(sides[0], sides[1]);
    const Float3 normal = crossNormal(cross);
    Share share{{normal.x, normal.y, normal.z}, {}, Share::None};
    const std::array squared{dot(sides[0], sides[0]), dot(sides[1], sides[1]),
                             dot(sides[2], sides[2])};
    if (!hasArea(cross, squared[0], squared[1]) || !isFinite(normal))
        return share;
    if ((shared[a] | shared[b] | shared[c]) == 0) {
        share.kind = Share::Alone;
        return share;
    }
    // The inner angle where the side before a corner ends and the one after it begins. The three
    // are apart, so that each waits only for its own square roots and divisions.
    std::array<float, 3> cosines{};
    for (int corner = 0; corner < 3; ++corner) {
        const int before = (corner + 2) % 3;
        cosines[corner] = static_cast<float>(-dot(sides[before], sides[corner]) /
                                             std::sqrt(squared[before] * squared[corner]));
    }
    for (int corner = 0; corner < 3; ++corner)
        share.angles[corner] = arcCosine(std::clamp(cosines[corner], -1.0F, 1.0F));
    share.kind = Share::Weighted;
    return share;
}

/// A point of a triangle alone takes its normal as flat faces have it: weighing it would only
/// scale it. The others add it, weighted by the angle there, to their sums.
void addShare(const Share& share, std::span<const std::uint8_t> shared, const Triangle& triangle,
              std::vector<Float3>& sums)
{
    if (share.kind == Share::None)
        return;
    if (share.kind == Share::Alone) {
        const Float3 unit = unitNormal(share.normal());
        for (const int point : triangle)
            sums[point] = unit;
        return;
    }
    for (int corner = 0; corner < 3; ++corner) {
        Float3& sum = sums[triangle[corner]];
        sum = shared[triangle[corner]] != 0 ? sum + share.normal() * share.angles[corner]
                                            : unitNormal(share.normal());
    }
}

} // namespace

std::vector<Float3> smoothNormals(std::span<const _DREAL3> points,
                                  std::span<const Triangle> triangles)
{
    const std::vector<std::uint8_t> shared = sharedPoints(points.size(), triangles);
    std::vector<Float3> pointNormals(points.size());
    // The triangles are weighed on threads, slice by slice, and added in their order, so that the
    // sums are those of one thread. Rounds bound the memory of what is weighed.
    constexpr std::size_t kSlice = 1 << 14;
    constexpr std::size_t kRound = 32 * kSlice;
    const auto shares = std::make_unique_for_overwrite<Share[]>(std::min(kRound, triangles.size()));
    for (std::size_t first = 0; first < triangles.size(); first += kRound) {
        const auto round = triangles.subspan(first, std::min(kRound, triangles.size() - first));
        forEachInParallel((round.size() + kSlice - 1) / kSlice, [&](std::size_t slice) {
            const std::size_t end = std::min(round.size(), (slice + 1) * kSlice);
            for (std::size_t index = slice * kSlice; index < end; ++index)
                shares[index] = shareOf(points, shared, round[index]);
        });
        for (std::size_t index = 0; index < round.size(); ++index)
            addShare(shares[index], shared, round[index], pointNormals);
    }
    forEachRunInParallel(pointNormals.size(), [&](std::size_t, std::size_t first, std::size_t end) {
        for (std::size_t point = first; point < end; ++point)
            if (shared[point] != 0)
                pointNormals[point] = unitOrZero(pointNormals[point]);
    });
    return pointNormals;
}

Float3 loneTriangleNormal(std::span<const _DREAL3> points, const Triangle& triangle)
{
    const auto [a, b, c] = triangle;
    const Float3 normal = triangleNormal(points[a], points[b], points[c]);
    return addsNormal(points[b] - points[a], points[c] - points[b], normal) ? unitNormal(normal)
                                                                            : Float3{};
}

bool takesPointsInOrder(std::span<const Triangle> triangles)
{
    // In runs that look at every triangle, which the compiler can compare several at a time.
    constexpr std::size_t kRun = 4096;
    for (std::size_t first = 0; first < triangles.size(); first += kRun) {
        const std::size_t end = std::min(triangles.size(), first + kRun);
        int differs = 0;
        for (std::size_t triangle = first; triangle < end; ++triangle) {
            const int point = 3 * static_cast<int>(triangle);
            const auto& [a, b, c] = triangles[triangle];
            differs |= (a ^ point) | (b ^ (point + 1)) | (c ^ (point + 2));
        }
        if (differs != 0)
            return false;
    }
    return true;
}
