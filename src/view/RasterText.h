#pragma once

#include "model/TextRenderer.h"

class QImage;

/// Draws an image over the frame with its bottom left corner at OpenGL's raster position.
void drawPixels(const QImage& image);

/// Draws texts as pixels, which unlike QGLWidget::renderText works in a framebuffer object too.
class RasterText final : public TextRenderer {
public:
    /// `scale` is the number of pixels to one logical pixel.
    explicit RasterText(double scale) : m_scale(scale) {}

    void renderText(const _DREAL3& position, const QString& text, const QFont& font) override;

private:
    double m_scale;
};
