/*
 * Grows a float interval one value or one range at a time; the flag, not the zeros, tells whether
 * it holds anything.
 */
#pragma once

#include <algorithm>
#include <cmath>

/// The range of the finite values of a function: 0 to 0 while it has none.
struct ValueRange {
    float min = 0;
    float max = 0;
    bool empty = true;

    static constexpr ValueRange between(float low, float high) { return {low, high, false}; }

    void add(double value)
    {
        const auto narrowed = static_cast<float>(value);
        // The test follows the narrowing, so a double beyond the range of float, such as 1e39,
        // turns infinite and is left out.
        if (!std::isfinite(narrowed))
            return;
        min = empty ? narrowed : std::min(min, narrowed);
        max = empty ? narrowed : std::max(max, narrowed);
        empty = false;
    }

    void add(const ValueRange& other)
    {
        if (other.empty)
            return;
        add(other.min);
        add(other.max);
    }

    bool operator==(const ValueRange&) const = default;
};
