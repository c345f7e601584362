#pragma once

#include "base/Vec3.h"

#include <array>

/// Column-major, as OpenGL takes it. In double, because far from the origin the translation of a
/// float would move the model off its place by a step of its own.
using Matrix4 = std::array<double, 16>;

constexpr Matrix4 kIdentityMatrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// Places a model in the view: a rotation times `scaleFactor`, and a translation.
class TransformClass {
public:
    void setIdentity() { *this = {}; }

    // By minus the angle, in radians, about the axes and the origin of the view.
    void rotateX(float angle);
    void rotateY(float angle);
    void rotateZ(float angle);

    void moveX(float distance) { M[12] += distance; }
    void moveY(float distance) { M[13] += distance; }
    void moveZ(float distance) { M[14] += distance; }

    /// Scales the translation too. A factor that would lead near the limits of float, or is not
    /// positive, changes nothing.
    void scale(float factor);
    /// Sets the translation that brings a point of the model to the origin of the view.
    void centerOn(const _DREAL3& point);

    /// Where a point of the model comes in the view.
    _DREAL3 place(const _DREAL3& point) const;
    _DREAL3 translation() const { return {M[12], M[13], M[14]}; }
    double translationLength() const { return std::hypot(M[12], M[13], M[14]); }
    /// The rotation alone.
    Matrix4 orientation() const;

    Matrix4 M = kIdentityMatrix;
    float scaleFactor = 1;
};
