/*
 * Keeps a model's placement as a matrix and applies each turn, scaling or centring to it in place.
 * Rotations and scalings act on the translation column too, so they are about the origin of the
 * view. `scaleFactor` has to change together with the matrix, since `orientation` divides by it to
 * get the rotation back.
 */
#include "model/TransformClass.h"

namespace {

constexpr double kSmallestScale = 1e-30;
constexpr double kLargestMagnitude = 1e30;

/// Multiplies from the left by the rotation that turns the axis `from` away from the axis `to`.
void rotateRows(Matrix4& matrix, int from, int to, float angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // A quarter turn by `rotateZ` takes a translation of (1, 0) to (0, -1).
    for (int column = 0; column < 16; column += 4) {
        const double first = matrix[column + from];
        const double second = matrix[column + to];
        matrix[column + from] = c * first + s * second;
        matrix[column + to] = c * second - s * first;
    }
}

} // namespace

void TransformClass::rotateX(float angle)
{
    rotateRows(M, 1, 2, angle);
}

void TransformClass::rotateY(float angle)
{
    rotateRows(M, 2, 0, angle);
}

void TransformClass::rotateZ(float angle)
{
    rotateRows(M, 0, 1, angle);
}

void TransformClass::scale(float factor)
{
    // In double, so that a product beyond float can still be compared. A NaN factor fails both
    // comparisons and is refused as well.
    const double newScale = double{scaleFactor} * factor;
    const bool inRange = newScale >= kSmallestScale && newScale <= kLargestMagnitude;
    if (!inRange || (factor > 1 && translationLength() * factor > kLargestMagnitude))
        return;
    scaleFactor *= factor;
    for (int column = 0; column < 16; column += 4)
        for (int row = 0; row < 3; ++row)
            M[column + row] *= factor;
}

void TransformClass::centerOn(const _DREAL3& point)
{
    for (int row = 0; row < 3; ++row) {
        // With the identity and the point (2, 0, 0) the first shift is -2, and `place` then gives
        // 0.
        const double shift = -dot({M[row], M[row + 4], M[row + 8]}, point);
        M[row + 12] = std::isfinite(shift) ? shift : 0;
    }
}

_DREAL3 TransformClass::place(const _DREAL3& point) const
{
    _DREAL3 placed;
    for (int row = 0; row < 3; ++row)
        placed[row] = dot({M[row], M[row + 4], M[row + 8]}, point) + M[row + 12];
    return placed;
}

Matrix4 TransformClass::orientation() const
{
    Matrix4 rotation = kIdentityMatrix;
    for (int element = 0; element < 12; ++element)
        rotation[element] = M[element] / scaleFactor;
    return rotation;
}
