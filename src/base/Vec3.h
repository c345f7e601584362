/*
 * Three-component vectors with arithmetic by component, products, length and conversion between
 * the double precision of stored points and the single precision of drawing. Drawing subtracts an
 * origin in double and narrows only the difference with `toFloat`, so points far from the origin
 * keep their small offsets.
 */
#pragma once

#include <cmath>
#include <cstddef>

template <typename T>
struct Vec3 {
    T x{};
    T y{};
    T z{};

    // Axis 0 is x and 1 is y; every other number gives z, so callers keep it below 3.
    constexpr T& operator[](std::size_t axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr T operator[](std::size_t axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vec3 operator+(const Vec3& b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vec3 operator-(const Vec3& b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vec3 operator*(T factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3& operator+=(const Vec3& b) { return *this = *this + b; }
    constexpr bool operator==(const Vec3&) const = default;
};

/// Coordinates and function values are stored in double precision; what is drawn is in single.
using _DREAL = double;
using _DREAL3 = Vec3<_DREAL>;
using Float3 = Vec3<float>;
using Int3 = Vec3<int>;

// With IEEE floats, a component beyond about 3.4e38 becomes infinite, which `isFinite` then
// reports.
constexpr Float3 toFloat(const _DREAL3& v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

constexpr _DREAL3 toDouble(const Float3& v)
{
    return {v.x, v.y, v.z};
}

template <typename T>
constexpr T dot(const Vec3<T>& a, const Vec3<T>& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order matters: x cross y gives +z, y cross x gives -z.
template <typename T>
constexpr Vec3<T> vecCross(const Vec3<T>& a, const Vec3<T>& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// For whole numbers the root is cut: {1, 1, 0} has length 1.
template <typename T>
T length(const Vec3<T>& v)
{
    return std::sqrt(dot(v, v));
}

template <typename T>
bool isFinite(const Vec3<T>& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
