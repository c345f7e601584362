/*
 * Converts colours between names, float components, bytes and hues, and picks colours for scales
 * and material numbers. scaleColor() and materialColor() both go through hsvToRgb(), which wraps
 * whatever hue it gets, so their arithmetic may leave 0 to 360. The functions keep no state.
 */
#include "base/Color.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kBlueHue = 240;

float hexPair(const QString& name, int position)
{
    return static_cast<float>(name.midRef(position, 2).toUInt(nullptr, 16)) / 255;
}

std::uint8_t toByte(float component)
{
    // The test also sends NaN to 0. The cast cuts the fraction: 0.5 gives 127.
    return component > 0 ? static_cast<std::uint8_t>(std::min(component, 1.0F) * 255) : 0;
}

/// Each generation is darker than the one before and puts its hues halfway between the old ones.
Rgb laterMaterialColor(long long material)
{
    const auto number = static_cast<double>(material);
    double hueCount = 6;
    int generation = 1;
    // Materials up to 12 stay in generation 1; 13 to 24 get 12 hues and generation 2.
    for (; 2 * hueCount < number; hueCount *= 2)
        ++generation;
    // Material 13 gets hue 10 and value 0.75. Material 4 gets -100, which hsvToRgb() wraps to 260.
    const double hue = (number - hueCount - 1) * (kBlueHue / hueCount) + kBlueHue / (2 * hueCount);
    return hsvToRgb(static_cast<float>(hue), static_cast<float>(0.5 / generation + 0.5), 1);
}

} // namespace

Rgb colorFromName(const QString& name)
{
    return {hexPair(name, 1), hexPair(name, 3), hexPair(name, 5)};
}

ByteColor toBytes(const Rgba& color)
{
    return {toByte(color.rgb.r), toByte(color.rgb.g), toByte(color.rgb.b), toByte(color.alpha)};
}

Rgb hsvToRgb(float hue, float value, float saturation)
{
    // An infinite or NaN hue counts as red, which covers a bluePosition of 0 in scaleColor().
    const float sixths = std::isfinite(hue) ? hue / 60 : 0;
    const float sector = std::floor(sixths);
    const float fraction = sixths - sector;
    const float low = (1 - saturation) * value;
    const float falling = (1 - fraction * saturation) * value;
    const float rising = (1 - (1 - fraction) * saturation) * value;
    const Rgb bySector[] = {{value, rising, low},  {falling, value, low}, {low, value, rising},
                            {low, falling, value}, {rising, low, value},  {value, low, falling}};
    // fmod keeps the cast within int, and adding 6 handles negative sectors: -2 becomes 4.
    return bySector[(static_cast<int>(std::fmod(sector, 6.0F)) + 6) % 6];
}

Rgb scaleColor(double position, double bluePosition, float value)
{
    return hsvToRgb(static_cast<float>(position * kBlueHue / bluePosition), value, 1);
}

float rgbToHue(const Rgb& color)
{
    const auto [r, g, b] = color;
    const auto [low, high] = std::minmax({r, g, b});
    // A grey has no hue, and the divisions below would be by zero.
    if (low == high)
        return 0;
    if (high == r)
        return (g - b) * 60 / (high - low) + (g < b ? 360.0F : 0.0F);
    if (high == g)
        return (b - r) * 60 / (high - low) + 120;
    return (r - g) * 60 / (high - low) + 240;
}

ByteColor materialColor(long long material, float alpha)
{
    if (material > 3)
        return toBytes({laterMaterialColor(material), alpha});
    // Materials 1, 2 and 3 get hues 0, 80 and 160; numbers below 1 count as 1.
    return toBytes({hsvToRgb(static_cast<float>(std::max(material, 1LL) - 1) * 80, 1, 1), alpha});
}
