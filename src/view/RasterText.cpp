/*
 * Paints a text into a transparent image with QPainter and blends its pixels into the frame at the
 * raster position. The text takes OpenGL's current colour, so callers set that before renderText.
 */
#include "view/RasterText.h"

#include "base/OpenGL.h"

#include <QImage>
#include <QPainter>

namespace {

QColor currentColor()
{
    std::array<GLfloat, 4> color{};
    glGetFloatv(GL_CURRENT_COLOR, color.data());
    return QColor::fromRgbF(color[0], color[1], color[2]);
}

QImage paintText(const QString& text, const QFont& font, double scale)
{
    const QFontMetrics metrics(font);
    // The extra character leaves room for glyphs that reach beyond their advance. At a scale of 2,
    // a size of 40 x 16 becomes 80 x 32 pixels.
    const QSize size(metrics.horizontalAdvance(text) + metrics.averageCharWidth(),
                     metrics.height());
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(currentColor());
    painter.drawText(0, metrics.ascent(), text);
    return image;
}

} // namespace

void drawPixels(const QImage& image)
{
    // QImage stores the top row first while glDrawPixels starts at the bottom. This format also
    // undoes the premultiplied alpha, as the blending below multiplies by alpha itself.
    const QImage rows = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_TEXTURE_1D);
    // Otherwise the rectangle of pixels would write depth and could hide what is drawn later.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawPixels(rows.width(), rows.height(), GL_RGBA, GL_UNSIGNED_BYTE, rows.constBits());
    glPopAttrib();
}

void RasterText::renderText(const _DREAL3& position, const QString& text, const QFont& font)
{
    // If this point is clipped, the raster position is invalid and OpenGL ignores the drawing that
    // follows.
    glRasterPos3d(position.x, position.y, position.z);
    // An empty bitmap is the way to shift the raster position by pixels: here, to the baseline.
    const auto descent = static_cast<GLfloat>(QFontMetrics(font).descent() * m_scale);
    glBitmap(0, 0, 0, 0, 0, -descent, nullptr);
    drawPixels(paintText(text, font, m_scale));
}
