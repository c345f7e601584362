#pragma once

#include "base/Vec3.h"

#include <array>
#include <span>

// Inline, because normals are taken for millions of triangles at a time.

/// `v` scaled to length 1, unless it is shorter than 1e-10.
inline Float3 vecNormalize(const Float3& v)
{
    constexpr double kShortest = 1e-10;
    const float size = length(v);
    return size >= kShortest ? v * static_cast<float>(1.0 / size) : v;
}

/// The unit normal in single precision of a triangle with this cross product of two sides; for a
/// triangle without area, the short cross product itself.
inline Float3 crossNormal(const _DREAL3& cross)
{
    return vecNormalize(toFloat(cross));
}

/// The sides are taken in double precision: far from the origin, points rounded to single
/// precision lie so far apart that the sides of a small triangle would be lost, and a model there
/// would be lit unlike the same model at the origin.
inline Float3 triangleNormal(const _DREAL3& p0, const _DREAL3& p1, const _DREAL3& p2)
{
    return crossNormal(vecCross(p1 - p0, p2 - p1));
}

/// The area of the fan from the first corner.
float polygonArea(std::span<const _DREAL3> points, std::span<const int> corners);
float tetraVolume(std::span<const _DREAL3> points, std::span<const int> corners);

/// The points p with dot(normal, p) + offset = 0. The normal may have any length.
struct Plane {
    _DREAL3 normal;
    double offset = 0;
};

Plane planeFromPoints(const _DREAL3& p1, const _DREAL3& p2, const _DREAL3& p3);
float planeValue(const _DREAL3& point, const Plane& plane);

/// The volume under the rubber band: its corners top left, top right, bottom right and bottom left,
/// each first at the near and then at the far depth.
using SelectionFrustum = std::array<_DREAL3, 8>;

/// A cutting plane and the two options of a cut.
struct PlaneCut {
    _DREAL3 point;
    _DREAL3 normal;
    bool include = false; ///< Keep the cells that the plane crosses.
    bool invert = false;  ///< Keep the other side.
};
