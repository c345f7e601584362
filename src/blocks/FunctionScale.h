#pragma once

#include "base/Vec3.h"
#include "blocks/ValueRange.h"

#include <cmath>

/// Turns the values of a function into coordinates of the colour scale: 0 to 1 over its range.
class FunctionScale {
public:
    FunctionScale() = default;
    /// A range that is no wider than `flatWidth` counts as one of width 1.
    FunctionScale(const ValueRange& range, double flatWidth)
        : m_min(range.min), m_width(range.max - m_min > flatWidth ? range.max - m_min : 1)
    {
    }

    /// A value that is not finite has no place on the scale; it takes the colour of the minimum,
    /// so that it looks the same on the screen and in pictures, and cuts no triangle.
    float coordinate(_DREAL value) const
    {
        return std::isfinite(value) ? static_cast<float>((value - m_min) / m_width) : 0.0F;
    }

private:
    double m_min = 0;
    double m_width = 1;
};
