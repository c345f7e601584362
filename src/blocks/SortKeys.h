#pragma once

#include "blocks/PointBuckets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

// Edges and faces are equal when they have the same points in any order, and are ordered by their
// point numbers taken from the smallest up.

/// Sorts two, three or four point numbers without a branch.
template <std::size_t N>
constexpr std::array<int, N> ascending(std::array<int, N> points)
{
    const auto order = [&points](std::size_t low, std::size_t high) {
        const int first = points[low];
        const int second = points[high];
        points[low] = first < second ? first : second;
        points[high] = first < second ? second : first;
    };
    order(0, 1);
    if constexpr (N == 3) {
        order(0, 2);
        order(1, 2);
    } else if constexpr (N == 4) {
        order(2, 3);
        order(1, 3);
        order(0, 2);
        order(1, 2);
    }
    return points;
}

/// A stable sort that is quick on the few items that usually meet at one point.
template <typename Item, typename Key>
void sortStably(std::span<Item> items, Key key)
{
    constexpr std::size_t kInsertionLimit = 96;
    if (items.size() > kInsertionLimit) {
        std::ranges::stable_sort(items, {}, key);
        return;
    }
    for (std::size_t next = 1; next < items.size(); ++next) {
        const Item item = items[next];
        const auto itemKey = key(item);
        std::size_t place = next;
        for (; place > 0 && itemKey < key(items[place - 1]); --place)
            items[place] = items[place - 1];
        items[place] = item;
    }
}

/// Sorts the items and hands `visit` each run of those with the same key.
template <typename Item, typename Key, typename Visit>
void forEachRun(std::span<Item> items, Key key, Visit visit)
{
    sortStably(items, key);
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const auto runKey = key(items[first]);
        for (end = first + 1; end < items.size() && key(items[end]) == runKey;)
            ++end;
        visit(items.subspan(first, end - first));
    }
}

struct NoPayload {};

/// An edge or face of N points in the bucket of its smallest point.
template <std::size_t N, typename Payload>
struct SortRecord {
    std::array<int, N - 1> largerPoints;
    [[no_unique_address]] Payload payload;

    auto key() const
    {
        if constexpr (N == 2)
            return largerPoints[0];
        else if constexpr (N == 3)
            return firstTwoPoints();
        else
            return std::pair(firstTwoPoints(), largerPoints[2]);
    }

    std::int64_t firstTwoPoints() const
    {
        return (std::int64_t{largerPoints[0]} << 32) + largerPoints[1];
    }
};

/// Brings equal edges or faces together, in close to linear time.
///
/// `enumerate(add)` calls `add(points, payload)` for each of them, and runs twice. `visit` gets the
/// groups in ascending order, each as its smallest point and its records in the order of adding.
template <std::size_t N, typename Payload, typename Enumerate, typename Visit>
void forEachEqualGroup(int pointCount, Enumerate enumerate, Visit visit)
{
    using Record = SortRecord<N, Payload>;
    PointBuckets<Record> buckets(pointCount, [&](auto addToBucket) {
        enumerate([&](const std::array<int, N>& points, const Payload& payload) {
            const std::array<int, N> sorted = ascending(points);
            Record record{{}, payload};
            std::copy_n(sorted.begin() + 1, N - 1, record.largerPoints.begin());
            addToBucket(sorted[0], record);
        });
    });
    for (int point = 0; point < pointCount; ++point)
        forEachRun(
            buckets[point], [](const Record& record) { return record.key(); },
            [&](std::span<Record> group) { visit(point, group); });
}
