/*
 * Slices a triangle from its low end upwards, at the texel centres strictly inside its coordinate
 * range. Each cut sends the part below to the output as a triangle fan and keeps the rest for the
 * next level, so levels must rise.
 */
#include "blocks/ColorBands.h"

#include <algorithm>

namespace {

using Polygon = std::vector<ScaleVertex>;

/// In texels. The colours of a narrower triangle are close enough as they are.
constexpr float kNarrowestToCut = 0.5F;

/// Returns the part below the level, and leaves the part above it.
Polygon cutOffBelow(Polygon& polygon, float level)
{
    Polygon below;
    Polygon above;
    // Starting from the last corner includes the closing edge; the polygon must not be empty.
    ScaleVertex from = polygon.back();
    for (const ScaleVertex& to : polygon) {
        const auto [low, high] = std::minmax(from.coordinate, to.coordinate);
        // A corner exactly on the level joins both parts below, so only a strict crossing adds a
        // point, and the divisor is never zero.
        if (low < level && level < high) {
            const float share = (level - from.coordinate) / (to.coordinate - from.coordinate);
            below.push_back({from.position + (to.position - from.position) * share, level});
            above.push_back(below.back());
        }
        if (to.coordinate <= level)
            below.push_back(to);
        if (to.coordinate >= level)
            above.push_back(to);
        from = to;
    }
    polygon = std::move(above);
    return below;
}

void appendFan(const Polygon& polygon, std::vector<ScaleVertex>& pieces)
{
    for (std::size_t corner = 2; corner < polygon.size(); ++corner)
        pieces.insert(pieces.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
}

} // namespace

std::vector<ScaleVertex> colorBands(const std::array<ScaleVertex, 3>& triangle, int texels)
{
    Polygon rest(triangle.begin(), triangle.end());
    const auto [low, high] = std::ranges::minmax(triangle, {}, &ScaleVertex::coordinate);
    const auto count = static_cast<float>(texels);
    if ((high.coordinate - low.coordinate) * count < kNarrowestToCut)
        return rest;
    std::vector<ScaleVertex> pieces;
    // With 4 texels and coordinates 0.2, 0.2 and 0.7, the cuts fall at 0.375 and 0.625, giving 2 +
    // 2 + 1 triangles.
    for (float centre = 0.5F; centre < count; ++centre)
        if (const float level = centre / count; low.coordinate < level && level < high.coordinate)
            appendFan(cutOffBelow(rest, level), pieces);
    appendFan(rest, pieces);
    return pieces;
}
