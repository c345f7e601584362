#pragma once

#include "model/TransformClass.h"

#include <vector>

/// The plane that cuts a model, and the polygon that shows it.
class IntersectPlaneClass {
public:
    /// The polygon becomes the section of the box, enlarged by a tenth on every side.
    void fitToBox(const _DREAL3& bboxMin, const _DREAL3& bboxMax);
    /// Folds a drag step into the point and the normal: the point takes the step's translation,
    /// and the normal is turned back by its rotation and given length 1. `fitToBox` follows.
    void applyStep(const TransformClass& step);
    /// In the current colour.
    void draw() const;

    _DREAL3 point;
    _DREAL3 normal{1, 0, 0};
    std::vector<_DREAL3> polygon;
};
