#pragma once

#include "blocks/PointBuckets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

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

/// Hands `visit` each run of sorted items with the same key.
template <typename Item, typename Key, typename Visit>
void forEachRunOfSorted(std::span<Item> items, Key key, Visit visit)
{
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const auto runKey = key(items[first]);
        for (end = first + 1; end < items.size() && key(items[end]) == runKey;)
            ++end;
        visit(items.subspan(first, end - first));
    }
}

/// Sorts the items and hands `visit` each run of those with the same key.
template <typename Item, typename Key, typename Visit>
void forEachRun(std::span<Item> items, Key key, Visit visit)
{
    sortStably(items, key);
    forEachRunOfSorted(items, key, visit);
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

/// Sorts a bucket of many records stably by their points in linear time: one counting pass for
/// each point, from the last to the first. All the edges or faces around one edge or point share a
/// bucket, and a comparison sort of millions of them would grow faster than their number.
template <typename Record>
class LargeBucketSort {
public:
    /// False, and nothing done, for a bucket that is small or whose points spread too far.
    bool sort(std::span<Record> records)
    {
        constexpr std::size_t kSmallest = 4096;
        if (records.size() < kSmallest)
            return false;
        constexpr std::size_t kPointCount = std::tuple_size_v<decltype(Record::largerPoints)>;
        std::array<std::pair<int, int>, kPointCount> spans{};
        for (std::size_t place = 0; place < kPointCount; ++place) {
            const auto [low, high] = std::ranges::minmax(
                records, {}, [place](const Record& record) { return record.largerPoints[place]; });
            spans[place] = {low.largerPoints[place], high.largerPoints[place]};
            if (std::int64_t{spans[place].second} - spans[place].first >=
                2 * static_cast<std::int64_t>(records.size()))
                return false;
        }
        // Each pass moves the records between the bucket and the scratch, and the last must write
        // into the bucket: with an odd number of passes, they start from a copy.
        m_scratch.resize(records.size());
        std::span<Record> from = records;
        std::span<Record> to = m_scratch;
        if (kPointCount % 2 == 1) {
            std::ranges::copy(records, m_scratch.begin());
            std::swap(from, to);
        }
        for (std::size_t place = kPointCount; place-- > 0;) {
            sortBy(from, to, place, spans[place]);
            std::swap(from, to);
        }
        return true;
    }

private:
    void sortBy(std::span<const Record> from, std::span<Record> to, std::size_t place,
                std::pair<int, int> span)
    {
        const auto slot = [&](const Record& record) {
            return static_cast<std::size_t>(record.largerPoints[place] - span.first);
        };
        m_starts.assign(static_cast<std::size_t>(span.second - span.first) + 2, 0);
        for (const Record& record : from)
            ++m_starts[slot(record) + 1];
        std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
        for (const Record& record : from)
            to[m_starts[slot(record)]++] = record;
    }

    std::vector<Record> m_scratch;
    std::vector<std::uint32_t> m_starts; ///< A bucket holds fewer than 2^32 records.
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
    const auto key = [](const Record& record) { return record.key(); };
    LargeBucketSort<Record> largeSort;
    for (int point = 0; point < pointCount; ++point) {
        const std::span<Record> bucket = buckets[point];
        if (!largeSort.sort(bucket))
            sortStably(bucket, key);
        forEachRunOfSorted(bucket, key, [&](std::span<Record> group) { visit(point, group); });
    }
}
