/*
 * Builds a table of byte colours, sends it to OpenGL as a 1D texture, and samples the same table
 * on the CPU with matching interpolation. Call build before upload, which sends whatever the table
 * holds; colorAt needs only the table.
 */
#include "base/ColorScaleTexture.h"

#include "base/Errors.h"
#include "base/OpenGL.h"

#include <algorithm>
#include <cmath>

namespace {

/// The scale stops just short of full intensity: 255 becomes 249.
std::uint8_t dimmed(double level)
{
    return static_cast<std::uint8_t>(std::clamp(level, 0.0, 255.0) * 0.98 + 0.01);
}

Rgb texelColor(const ColorScaleTexture& scale, int texel, bool grey)
{
    if (scale.white)
        return {1, 1, 1};
    // At least 2, so that the division by steps - 1 below is never by zero.
    const int steps = std::max(scale.steps, 2);
    if (grey) {
        const float level = static_cast<float>(texel % steps) / static_cast<float>(steps - 1);
        return {level, level, level};
    }
    // Counted from the far end, unlike grey: with size and steps 9, texel 0 gets index 8 and texel
    // 8 gets 0.
    return scaleColor((scale.size - texel - 1) % steps, steps - 1, 0.9F);
}

} // namespace

ColorScaleTexture::~ColorScaleTexture()
{
    if (m_textureName != 0)
        glDeleteTextures(1, &m_textureName);
}

void ColorScaleTexture::build(float brightness, bool grey)
{
    if (size <= 0)
        return;
    table.resize(size);
    for (int texel = 0; texel < size; ++texel) {
        const auto [r, g, b] = texelColor(*this, texel, grey);
        table[texel] = {dimmed(r * 255.0), dimmed(g * 255.0), dimmed(b * 255.0), dimmed(alpha)};
    }
    isolineBrightness = brightness;
}

void ColorScaleTexture::upload()
{
    // The name is made once; later uploads replace the image under it.
    if (m_textureName == 0)
        glGenTextures(1, &m_textureName);
    bind();
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // GL_CLAMP would blend both ends of the scale with the black border.
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, countOf(table), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 table.data());
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void ColorScaleTexture::bind() const
{
    glBindTexture(GL_TEXTURE_1D, m_textureName);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
}

ByteColor ColorScaleTexture::colorAt(float coordinate) const
{
    if (table.empty())
        return {};
    const int last = countOf(table) - 1;
    // Texel centres lie half a texel in, as GL_LINEAR has them: of 9 texels, coordinate 0.5 gives
    // 4.5 - 0.5 = 4, the middle one.
    const double centred = coordinate * (last + 1.0) - 0.5;
    // Clamps as GL_CLAMP_TO_EDGE does; NaN fails the comparison and becomes 0.
    const double position = centred > 0 ? std::min<double>(centred, last) : 0;
    const int texel = static_cast<int>(position);
    const auto mix = [weight = position - texel](double from, double to) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, weight)));
    };
    const ByteColor& low = table[texel];
    // The last texel has no neighbour, so it is mixed with itself.
    const ByteColor& high = table[std::min(texel + 1, last)];
    return {mix(low.r, high.r), mix(low.g, high.g), mix(low.b, high.b), mix(low.a, high.a)};
}
