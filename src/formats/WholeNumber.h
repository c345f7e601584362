#pragma once

#include <cmath>
#include <limits>
#include <optional>

/// The value cut towards zero. Nothing when that is no number or one that an int cannot hold.
inline std::optional<int> wholeNumber(double value)
{
    using Limits = std::numeric_limits<int>;
    const double whole = std::trunc(value);
    if (whole >= Limits::min() && whole <= Limits::max())
        return static_cast<int>(whole);
    return std::nullopt;
}
