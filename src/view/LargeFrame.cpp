#include "view/LargeFrame.h"

#include "view/GLWidget.h"
#include "view/RasterText.h"

#include <QOpenGLFramebufferObject>

namespace {

/// A driver grants far more than the machine can bear, so asking it is not enough.
constexpr double kMemoryBound = 1024.0 * 1024 * 1024;

bool fitsMemory(const QSize& pixels, int samples)
{
    // Colour and depth for each sample and for the finished frame, and the image: 4 bytes each.
    const int bytesPerPixel = 8 * (samples + 1) + 4;
    return 1.0 * pixels.width() * pixels.height() * bytesPerPixel <= kMemoryBound;
}

int largestFactor(const QSize& pixels)
{
    std::array<GLint, 2> limits{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, limits.data());
    return std::min(limits[0] / pixels.width(), limits[1] / pixels.height());
}

std::unique_ptr<QOpenGLFramebufferObject> makeBuffer(const QSize& pixels, int samples)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setInternalTextureFormat(GL_RGB8);
    format.setSamples(samples);
    return std::make_unique<QOpenGLFramebufferObject>(pixels, format);
}

void drawEnlarged(GLWidget& view, int factor)
{
    const DrawSettings settings = view.screenSettings(factor);
    RasterText text(factor * view.devicePixelRatioF());
    view.drawFrame(
        {.pixels = view.pixelSize() * factor, .settings = settings, .textRenderer = text});
}

QImage readPixels(QOpenGLFramebufferObject& buffer)
{
    QImage image(buffer.size(), QImage::Format_RGB32);
    if (image.isNull() || !buffer.bind())
        return {};
    glReadPixels(0, 0, image.width(), image.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 image.bits());
    return std::move(image).mirrored();
}

QImage readFrame(QOpenGLFramebufferObject& buffer)
{
    if (buffer.format().samples() == 0)
        return readPixels(buffer);
    const auto resolved = makeBuffer(buffer.size(), 0);
    if (!resolved->isValid())
        return {};
    QOpenGLFramebufferObject::blitFramebuffer(resolved.get(), &buffer);
    return readPixels(*resolved);
}

bool ranOutOfMemory()
{
    bool ranOut = false;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        ranOut |= error == GL_OUT_OF_MEMORY;
    return ranOut;
}

QImage tryFrame(GLWidget& view, int factor, int samples)
{
    const QSize pixels = view.pixelSize() * factor;
    if (!fitsMemory(pixels, samples))
        return {};
    const auto buffer = makeBuffer(pixels, samples);
    QImage image;
    if (buffer->isValid() && buffer->bind()) {
        drawEnlarged(view, factor);
        image = readFrame(*buffer);
    }
    QOpenGLFramebufferObject::bindDefault();
    return ranOutOfMemory() ? QImage() : image;
}

} // namespace

QImage largeFrame(GLWidget& view)
{
    view.makeCurrent();
    const int wanted = std::min(view.drawSettings.printingQuality,
                                largestFactor(view.pixelSize().expandedTo({1, 1})));
    const int screenSamples = std::max(view.format().samples(), 0);
    // Size comes before smoothing, which a large picture hardly needs.
    for (int factor = std::max(wanted, 1); factor >= 1; --factor)
        for (const int samples : {screenSamples, 0})
            if (QImage image = tryFrame(view, factor, samples); !image.isNull())
                return image;
    return {};
}
