#pragma once

#include <QString>

#include <cstdint>

/// Components from 0 to 1.
struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;

    bool operator==(const Rgb&) const = default;
};

struct Rgba {
    Rgb rgb;
    float alpha = 1;

    bool operator==(const Rgba&) const = default;
};

struct ByteColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const ByteColor&) const = default;
};

/// Reads "#rrggbb". A pair that is not hexadecimal gives 0.
Rgb colorFromName(const QString& name);

/// Rounds down; a component outside 0 to 1 counts as the nearer of the two.
ByteColor toBytes(const Rgba& color);

/// The hue is in degrees and may lie outside 0..360.
Rgb hsvToRgb(float hue, float value, float saturation);

/// The full hue on a scale that runs from red at 0 over green to blue.
Rgb scaleColor(double position, double bluePosition, float value);

/// In degrees; 0 for a grey.
float rgbToHue(const Rgb& color);

/// A distinct colour for each material number from 1 up.
ByteColor materialColor(long long material, float alpha);
