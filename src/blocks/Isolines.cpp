/*
 * Cuts the triangles of a block where its function coordinate meets given values, and stores the
 * cuts as pairs of vertices with a colour for each vertex. Both `generateLines` overloads drop the
 * old lines, then walk the triangles twice: one pass counts the segments to reserve memory, the
 * next appends them. One overload draws evenly spaced levels coloured from the scale, the other a
 * single black line. The counting pass and the building pass must agree on which triangles are
 * cut, or the reserved size is wrong. `writeIsolineFile` stands apart and writes such vertex pairs
 * to a file.
 */
#include "blocks/BasicClass.h"

#include "base/Log.h"

#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

struct Corner {
    _DREAL3 position;
    float value;
};

using Corners = std::array<Corner, 3>;
using Segment = std::array<_DREAL3, 2>;

/// Leaves out the triangles with a position or value that is not finite.
template <typename Visit>
void forEachValuedTriangle(const BasicClass& block, Visit visit)
{
    // Nothing is visited without coordinates, so counts stay 0 and no segment is added.
    if (!block.hasFunctionCoordinates())
        return;
    for (std::size_t triangle = 0; triangle < block.triangles.size(); ++triangle) {
        Corners corners;
        // The position is looked up by point number, the value by corner number: triangle 2 has
        // corners 6, 7 and 8. Triangles that share a point can thus have different values there.
        for (std::size_t k = 0; k < 3; ++k)
            corners[k] = {block.points[block.triangles[triangle][k]],
                          block.cornerCoordinate(3 * triangle + k)};
        // `levelBelow` casts values to int, which is undefined for NaN, and a clamp lets NaN
        // through.
        if (std::ranges::all_of(corners, [](const Corner& corner) {
                return std::isfinite(corner.value) && isFinite(corner.position);
            }))
            visit(corners);
    }
}

void addSegment(BasicClass& block, const Segment& segment, const ByteColor& color)
{
    // Two vertices go with two copies of the colour, so the arrays stay parallel and vertices 2n
    // and 2n + 1 form segment n.
    block.isolineVertices.insert(block.isolineVertices.end(), segment.begin(), segment.end());
    block.isolineColors.insert(block.isolineColors.end(), 2, color);
}

void reserveSegments(BasicClass& block, std::size_t count)
{
    // `reserve` sets a total and does not add to what is there, so `count` must cover the whole
    // array. The callers start from cleared lines.
    block.isolineVertices.reserve(checkedCount(2, count));
    block.isolineColors.reserve(2 * count);
}

/// The point of an edge where the function has `value`; `from` if the function is constant there.
_DREAL3 crossing(const Corner& from, const Corner& to, double value)
{
    // Widened before the subtraction, so the difference is taken in double precision.
    const double rise = static_cast<double>(to.value) - from.value;
    // Levels are found in single precision, so on a nearly level edge one can lie beyond its ends.
    const double share = rise == 0 ? 0 : std::clamp((value - from.value) / rise, 0.0, 1.0);
    // With 0.2 and 0.6 at the ends, value 0.3 gives a share of 0.1 / 0.4 = 0.25, a quarter of the
    // way. It works for a falling edge too, as both differences are then negative.
    return from.position + (to.position - from.position) * share;
}

int lowestCorner(const Corners& corners)
{
    return static_cast<int>(std::ranges::min_element(corners, {}, &Corner::value) -
                            corners.begin());
}

/// The last level at or below a value. Rounding can put a value just outside 0 to 1.
int levelBelow(float value, int levels)
{
    const auto count = static_cast<float>(levels);
    // With 10 levels, 0.37 gives 3 and 1.0 gives 10. The clamp keeps the result from 0 to
    // `levels`, which `addLevelSegments` relies on when it uses `level - 1` as an index.
    return static_cast<int>(std::clamp(count * value, 0.0F, count));
}

std::size_t countLevelSegments(const BasicClass& block, int levels)
{
    std::size_t count = 0;
    forEachValuedTriangle(block, [&](const Corners& corners) {
        const auto [low, high] = std::ranges::minmax(corners, {}, &Corner::value);
        // Counts the levels above the low value up to and including the high one: with 10 levels,
        // 0.25 to 0.58 gives 5 - 2 = 3, for levels 3, 4 and 5. The loop in `addLevelSegments`
        // covers the same levels.
        count += levelBelow(high.value, levels) - levelBelow(low.value, levels);
    });
    return count;
}

/// The mean of the two colours of the scale that meet at the level.
ByteColor levelColor(const IsolineLevels& scale, int level)
{
    // At least 2, so that the remainder below never divides by 0 and `paletteSize - 1` is at least
    // 1.
    const int paletteSize = std::max(scale.paletteSize, 2);
    // Entries run against the levels and repeat after `paletteSize`. With 10 levels and a palette
    // of 4, level 3 has entry 7 % 4 = 3, so entries 3 and 2 are averaged.
    const int entry = (scale.levels - level) % paletteSize;
    const Rgb a = scaleColor(entry, paletteSize - 1, scale.brightness);
    const Rgb b = scaleColor(entry - 1, paletteSize - 1, scale.brightness);
    ByteColor color = toBytes({{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2}});
    // Clamped first, because casting a float outside the range of the byte is undefined.
    color.a = static_cast<std::uint8_t>(std::clamp(scale.alpha, 0.0F, 255.0F));
    return color;
}

/// Every segment starts on the edge from the lowest to the highest corner.
void addLevelSegments(BasicClass& block, const Corners& corners, std::span<const ByteColor> colors)
{
    // The level count comes from the colours, so `colors` must hold one entry per level, the one
    // for level 1 first.
    const int levels = countOf(colors);
    const int lowest = lowestCorner(corners);
    // Among equal values both searches take the first corner, so lowest and highest are the same
    // corner just when the three values are equal. No level crosses such a triangle.
    const auto highest = std::ranges::max_element(corners, {}, &Corner::value) - corners.begin();
    if (lowest == highest)
        return;
    const Corner& low = corners[lowest];
    // The corner numbers add up to 3: with lowest 2 and highest 0, the middle is 1.
    const Corner& middle = corners[3 - lowest - highest];
    const Corner& high = corners[highest];
    const int last = levelBelow(high.value, levels);
    for (int level = levelBelow(low.value, levels) + 1; level <= last; ++level) {
        const double value = static_cast<double>(level) / levels;
        // The far end lies on the edge from low to middle up to the middle value, and on the edge
        // from middle to high above it. With 10 levels and corners 0.25, 0.42 and 0.58, levels 3
        // and 4 end on the first edge and level 5 on the second.
        const _DREAL3 end = level <= levelBelow(middle.value, levels)
                                ? crossing(low, middle, value)
                                : crossing(middle, high, value);
        addSegment(block, {crossing(low, high, value), end}, colors[level - 1]);
    }
}

void addLevelLines(BasicClass& block, const IsolineLevels& scale)
{
    if (scale.levels <= 0)
        return;
    std::vector<ByteColor> colors;
    for (int level = 1; level <= scale.levels; ++level)
        colors.push_back(levelColor(scale, level));
    reserveSegments(block, countLevelSegments(block, scale.levels));
    forEachValuedTriangle(
        block, [&](const Corners& corners) { addLevelSegments(block, corners, colors); });
}

bool reaches(const Corners& corners, double value)
{
    const auto [low, high] = std::ranges::minmax(corners, {}, &Corner::value);
    // Both bounds count, unlike in the level count. A value that touches just one corner gives a
    // segment from that corner to itself.
    return low.value <= value && value <= high.value;
}

/// For a triangle that reaches the value, and so has two or three edges that do.
Segment segmentAt(const Corners& corners, double value)
{
    constexpr Edge kEdges[] = {{0, 1}, {2, 1}, {0, 2}};
    std::array<_DREAL3, 3> ends;
    std::array<int, 3> edgeOf{};
    int found = 0;
    for (int edge = 0; edge < 3; ++edge) {
        const Corner& from = corners[kEdges[edge][0]];
        const Corner& to = corners[kEdges[edge][1]];
        // The product is negative when the ends lie on opposite sides of the value and 0 when an
        // end lies on it.
        if ((from.value - value) * (to.value - value) <= 0) {
            ends[found] = crossing(from, to, value);
            edgeOf[found++] = edge;
        }
    }
    // A line through a corner meets all three edges, two of them at the same point.
    const auto spread = [&](int end) { return dot(ends[end] - ends[1], ends[end] - ends[1]); };
    // Picks an end that differs from `ends[0]`. If ends 0 and 1 coincide, `spread(0)` is 0 and end
    // 2 is taken; if end 2 coincides with 0 or 1, end 1 is the other point.
    const int second = found == 3 && spread(2) > spread(0) ? 2 : 1;
    const int lowest = lowestCorner(corners);
    // Holds edge numbers, not points, in ascending order because the edges are tested in that
    // order.
    const Edge crossed{edgeOf[0], edgeOf[second]};
    // Fixes the direction of the segment. For a value strictly between the lowest and highest
    // corner, the lower values lie on its left, seen from the side where corners 0, 1, 2 run
    // anticlockwise. Swapping the entries of `kEdges` or their order breaks this.
    const bool forwards = lowest == 0 || crossed == (lowest == 1 ? Edge{1, 2} : Edge{0, 1});
    return forwards ? Segment{ends[0], ends[second]} : Segment{ends[second], ends[0]};
}

void addLineAt(BasicClass& block, double value)
{
    constexpr ByteColor kBlack{0, 0, 0, 1};
    std::size_t count = 0;
    forEachValuedTriangle(block, [&](const Corners& corners) { count += reaches(corners, value); });
    reserveSegments(block, count);
    forEachValuedTriangle(block, [&](const Corners& corners) {
        // The same test as in the counting pass; it also meets the precondition of `segmentAt`.
        if (reaches(corners, value))
            addSegment(block, segmentAt(corners, value), kBlack);
    });
}

} // namespace

void BasicClass::generateLines(const IsolineLevels& levels)
{
    clearIsolines();
    guarded("generateLines", [&] { addLevelLines(*this, levels); });
    // Set even when there are no levels and the block gets no segments.
    m_hasIsolines = true;
    qCDebug(progressLog) << "generateLines, width =" << levels.levels << isolineVertices.size();
}

void BasicClass::generateLines(double value)
{
    clearIsolines();
    // Set before the test below, so a block without function coordinates also counts as having
    // isolines, with none stored.
    m_hasIsolines = true;
    if (!hasFunctionCoordinates())
        return;
    guarded("generateLines", [&] { addLineAt(*this, value); });
    qCDebug(progressLog) << "generateLines, func =" << value
                         << ", count =" << isolineVertices.size() / 2;
}

// Expects an even number of vertices, two for each segment. An existing file of that name in the
// working directory is replaced.
void writeIsolineFile(std::span<const _DREAL3> vertices)
{
    QSaveFile file(QStringLiteral("iso.off"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&file);
    out << "OFF\n" << vertices.size() << ' ' << vertices.size() / 2 << " 0\n";
    for (const _DREAL3& vertex : vertices)
        out << vertex.x << ' ' << vertex.y << ' ' << vertex.z << '\n';
    // A segment becomes a three-point face that starts at vertex 0: four vertices give "3 0 0 1"
    // and "3 0 2 3".
    for (std::size_t first = 0; first < vertices.size(); first += 2)
        out << "3 0 " << first << ' ' << first + 1 << '\n';
    // The stream must hand its buffered text to the file before the commit. Without the commit,
    // QSaveFile leaves an existing file as it was.
    out.flush();
    file.commit();
}
