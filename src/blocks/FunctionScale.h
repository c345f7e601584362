#pragma once

#include "blocks/BasicClass.h"

#include <cmath>

/// Turns the values of a function into coordinates of the colour scale: 0 to 1 over its range.
class FunctionScale {
public:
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

    /// Three a triangle, from the values at the points.
    std::vector<float> cornerCoordinates(std::span<const Triangle> triangles,
                                         std::span<const _DREAL> values) const
    {
        std::vector<float> coordinates;
        coordinates.reserve(3 * triangles.size());
        for (const Triangle& triangle : triangles)
            for (const int point : triangle)
                coordinates.push_back(coordinate(values[point]));
        return coordinates;
    }

private:
    double m_min;
    double m_width;
};
