#pragma once

#include "blocks/BasicClass.h"

/// One normal a point: the mean of those of the triangles around it,
/// weighted by their angles there. A triangle without a finite area adds nothing.
std::vector<Float3> smoothNormals(std::span<const _DREAL3> points,
                                  std::span<const Triangle> triangles);
