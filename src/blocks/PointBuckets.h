#pragma once

#include "base/Errors.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

/// Groups of the same size that follow each other in one array of point numbers, such as the
/// cells of one kind, numbered from `first` on.
struct PointGroups {
    std::span<const int> points;
    std::size_t size;
    int first;
};

/// Items filed under point numbers, in linear time and in one array, fewer than 2^32 of them. A
/// bucket keeps its items in the order in which they came.
template <typename Item>
class PointBuckets {
public:
    /// `enumerate(add)` calls `add(point, item)` for every item. It runs twice: to count and to
    /// fill.
    template <typename Enumerate>
    PointBuckets(int pointCount, Enumerate enumerate) : m_bounds(std::size_t{2} + pointCount)
    {
        // Counted one place further up, so that filling leaves each bound where it belongs.
        enumerate([this](int point, const Item&) { ++m_bounds[std::size_t{2} + point]; });
        makeRoom();
        enumerate([this](int point, const Item& item) { m_items[m_bounds[point + 1]++] = item; });
    }

    /// Files the number of each group under each of its points.
    PointBuckets(int pointCount, std::span<const PointGroups> runs)
        : m_bounds(std::size_t{2} + pointCount)
    {
        // The points of a group may lie anywhere in the buckets. Their bounds, and then their
        // places, are fetched ahead, so that many of them come from memory at once.
        constexpr std::size_t kBoundAhead = 128;
        constexpr std::size_t kPlaceAhead = 64;
        for (const PointGroups& run : runs)
            for (std::size_t place = 0; place < run.points.size(); ++place) {
                if (place + kBoundAhead < run.points.size())
                    __builtin_prefetch(&m_bounds[run.points[place + kBoundAhead] + std::size_t{2}]);
                ++m_bounds[run.points[place] + std::size_t{2}];
            }
        makeRoom();
        for (const PointGroups& run : runs) {
            int number = run.first;
            std::size_t left = run.size;
            for (std::size_t place = 0; place < run.points.size(); ++place) {
                if (place + kBoundAhead < run.points.size())
                    __builtin_prefetch(&m_bounds[run.points[place + kBoundAhead] + 1]);
                if (place + kPlaceAhead < run.points.size())
                    __builtin_prefetch(&m_items[m_bounds[run.points[place + kPlaceAhead] + 1]], 1);
                m_items[m_bounds[run.points[place] + 1]++] = Item{number};
                if (--left == 0) {
                    ++number;
                    left = run.size;
                }
            }
        }
    }

    std::span<Item> operator[](int point)
    {
        return {m_items.get() + m_bounds[point], m_items.get() + m_bounds[point + 1]};
    }

private:
    /// Turns the counts into bounds and makes room for the items.
    void makeRoom()
    {
        std::uint64_t sum = 0;
        for (Bound& bound : m_bounds) {
            sum += bound;
            if (sum > std::numeric_limits<Bound>::max())
                throw errNoMemory;
            bound = static_cast<Bound>(sum);
        }
        m_items = std::make_unique_for_overwrite<Item[]>(m_bounds.back());
    }

    /// Four bytes halve the memory that counting and filling touch out of order.
    using Bound = std::uint32_t;

    std::vector<Bound> m_bounds;
    std::unique_ptr<Item[]> m_items;
};
