#pragma once

#include "base/Vec3.h"

#include <array>

/// For each corner of a box, 1 on the axes where it lies on the high side.
constexpr std::array<Int3, 8> kBoxCorners{
    {{0, 1, 1}, {1, 1, 1}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}};

constexpr std::array<std::array<int, 2>, 12> kBoxEdges{{{1, 0},
                                                        {2, 1},
                                                        {3, 2},
                                                        {0, 3},
                                                        {5, 4},
                                                        {6, 5},
                                                        {7, 6},
                                                        {4, 7},
                                                        {4, 0},
                                                        {5, 1},
                                                        {6, 2},
                                                        {7, 3}}};

/// The margin of the box in which the cutting plane is shown.
constexpr double kPlaneBoxMargin = 0.1;

using BoxCorners = std::array<_DREAL3, 8>;

/// The corners of a box enlarged on every side by `margin` times its extent.
BoxCorners boxCorners(const _DREAL3& min, const _DREAL3& max, double margin);

/// Its twelve edges, in the current colour and line width.
void drawBoundingBox(const _DREAL3& min, const _DREAL3& max, double margin);
