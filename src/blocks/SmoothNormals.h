#pragma once

#include "blocks/BasicClass.h"

/// Three normals a triangle. A point's normal is the mean of those of the triangles around it,
/// weighted by their angles there. A triangle without a finite area adds nothing.
std::vector<Float3> smoothNormals(std::span<const _DREAL3> points,
                                  std::span<const Triangle> triangles);
