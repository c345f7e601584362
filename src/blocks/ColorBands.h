#pragma once

#include "base/Vec3.h"

#include <array>
#include <vector>

struct ScaleVertex {
    Float3 position;
    float coordinate = 0; ///< On the colour scale, from 0 to 1.
};

/// Cuts a triangle where it crosses the centres of a scale's texels, so that blending the colours
/// of a piece's corners gives what the texture would. Returns three vertices a piece.
std::vector<ScaleVertex> colorBands(const std::array<ScaleVertex, 3>& triangle, int texels);
