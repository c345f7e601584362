#pragma once

#include "base/Errors.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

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
        std::uint64_t sum = 0;
        for (Bound& bound : m_bounds) {
            sum += bound;
            if (sum > std::numeric_limits<Bound>::max())
                throw errNoMemory;
            bound = static_cast<Bound>(sum);
        }
        m_items = std::make_unique_for_overwrite<Item[]>(m_bounds.back());
        enumerate([this](int point, const Item& item) { m_items[m_bounds[point + 1]++] = item; });
    }

    std::span<Item> operator[](int point)
    {
        return {m_items.get() + m_bounds[point], m_items.get() + m_bounds[point + 1]};
    }

private:
    /// Four bytes halve the memory that counting and filling touch out of order.
    using Bound = std::uint32_t;

    std::vector<Bound> m_bounds;
    std::unique_ptr<Item[]> m_items;
};
