/*
 * Each result is worked out in the precision of the points and rounded to float only on return.
 */
#include "blocks/Geometry.h"

float polygonArea(std::span<const _DREAL3> points, std::span<const int> corners)
{
    double area = 0;
    for (std::size_t k = 2; k < corners.size(); ++k) {
        const _DREAL3& apex = points[corners[0]];
        // Areas add up without sign, so the fan is exact for flat convex polygons; fewer than
        // three corners give 0.
        area += length(vecCross(points[corners[k - 1]] - apex, points[corners[k]] - apex)) / 2;
    }
    return static_cast<float>(area);
}

float tetraVolume(std::span<const _DREAL3> points, std::span<const int> corners)
{
    const auto side = [&](int corner) { return points[corners[corner]] - points[corners[0]]; };
    return static_cast<float>(std::abs(dot(side(1), vecCross(side(2), side(3)))) / 6);
}

Plane planeFromPoints(const _DREAL3& p1, const _DREAL3& p2, const _DREAL3& p3)
{
    const _DREAL3 normal = vecCross(p2 - p1, p3 - p1);
    // The normal keeps its length, so `planeValue` gives the distance times that length.
    return {normal, -dot(normal, p1)};
}

float planeValue(const _DREAL3& point, const Plane& plane)
{
    return static_cast<float>(dot(plane.normal, point) + plane.offset);
}
