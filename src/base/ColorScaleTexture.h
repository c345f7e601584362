#pragma once

#include "base/Color.h"

#include <QtGlobal>

#include <vector>

/// The colours that function values are shown in, and the 1D texture that holds them.
class ColorScaleTexture {
public:
    ColorScaleTexture() = default;
    ~ColorScaleTexture();
    Q_DISABLE_COPY_MOVE(ColorScaleTexture)

    /// Rebuilds `table` from the fields below. Does nothing while `size` is 0.
    void build(float brightness, bool grey);

    /// These two need the OpenGL context to be current.
    void upload();
    void bind() const;

    /// What the texture shows at a coordinate, for output that cannot hold a texture.
    ByteColor colorAt(float coordinate) const;

    int size = 9; ///< Texels.
    bool repeat = false;
    int steps = 9; ///< Distinct colours in one period, at least 2.
    bool white = false;
    int alpha = 255;
    double isolineBrightness = 0.8;
    std::vector<ByteColor> table;

private:
    unsigned m_textureName = 0;
};
