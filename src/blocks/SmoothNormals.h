#pragma once

#include "blocks/BasicClass.h"

/// One normal a point: the mean of those of the triangles around it,
/// weighted by their angles there. A triangle without a finite area adds nothing.
std::vector<Float3> smoothNormals(std::span<const _DREAL3> points,
                                  std::span<const Triangle> triangles);

/// What `smoothNormals` gives the points of a triangle that shares none of them.
Float3 loneTriangleNormal(std::span<const _DREAL3> points, const Triangle& triangle);

/// Whether triangle t is made of the points 3t, 3t + 1 and 3t + 2, as in a file that stores every
/// triangle apart. Each point then lies in one triangle alone.
bool takesPointsInOrder(std::span<const Triangle> triangles);
