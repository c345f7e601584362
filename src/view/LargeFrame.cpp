#include "view/LargeFrame.h"

#include "base/Progress.h"
#include "view/GLWidget.h"
#include "view/RasterText.h"

#include <QOpenGLFramebufferObject>

namespace {

/// A driver grants far more than the machine can bear, so asking it is not enough.
constexpr double kMemoryBound = 1024.0 * 1024 * 1024;

/// The buffers of a strip may take as many bytes as the picture, or this many if that is more.
constexpr double kLeastStripBytes = 32.0 * 1024 * 1024;

constexpr double kPictureBytesPerPixel = 4;

/// Colour and depth for each sample, and the colour of the finished strip: 4 bytes each.
double stripBytesPerPixel(int samples)
{
    return samples == 0 ? 8 : 8.0 * samples + 4;
}

/// The picture is drawn in strips of its whole width, so that its buffers raise the peak of the
/// memory by no more than the picture itself.
int stripRows(const QSize& pixels, int samples)
{
    const double pictureBytes = kPictureBytesPerPixel * pixels.width() * pixels.height();
    const double rowBytes = stripBytesPerPixel(samples) * pixels.width();
    const double rows = std::max(pictureBytes, kLeastStripBytes) / rowBytes;
    return static_cast<int>(std::clamp(rows, 1.0, 1.0 * pixels.height()));
}

bool fitsMemory(const QSize& pixels, int samples)
{
    const double picture = kPictureBytesPerPixel * pixels.width() * pixels.height();
    const double strip = stripBytesPerPixel(samples) * pixels.width() * stripRows(pixels, samples);
    return picture + strip <= kMemoryBound;
}

int largestFactor(const QSize& pixels)
{
    std::array<GLint, 2> limits{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, limits.data());
    return std::min(limits[0] / pixels.width(), limits[1] / pixels.height());
}

std::unique_ptr<QOpenGLFramebufferObject> makeBuffer(const QSize& pixels, int samples,
                                                     bool withDepth)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(withDepth ? QOpenGLFramebufferObject::Depth
                                   : QOpenGLFramebufferObject::NoAttachment);
    format.setInternalTextureFormat(GL_RGB8);
    format.setSamples(samples);
    return std::make_unique<QOpenGLFramebufferObject>(pixels, format);
}

/// The buffer that is drawn into, and the one that it is resolved into when it has samples.
class Strip {
public:
    Strip(const QSize& pixels, int samples)
        : m_drawn(makeBuffer(pixels, samples, true)),
          m_resolved(samples == 0 ? nullptr : makeBuffer(pixels, 0, false))
    {
    }

    bool isValid() const { return m_drawn->isValid() && (!m_resolved || m_resolved->isValid()); }
    int rows() const { return m_drawn->height(); }
    bool bind() const { return m_drawn->bind(); }

    /// Copies its lowest rows into the rows of the image from `firstRow` on, both counted from
    /// the bottom.
    bool readInto(QImage& image, int firstRow, int rowCount) const
    {
        if (m_resolved)
            QOpenGLFramebufferObject::blitFramebuffer(m_resolved.get(), m_drawn.get());
        if (!(m_resolved ? m_resolved : m_drawn)->bind())
            return false;
        glReadPixels(0, 0, image.width(), rowCount, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     image.scanLine(firstRow));
        return true;
    }

private:
    std::unique_ptr<QOpenGLFramebufferObject> m_drawn;
    std::unique_ptr<QOpenGLFramebufferObject> m_resolved;
};

/// False when a block was left out for lack of memory.
bool drawEnlarged(GLWidget& view, int factor, int firstRow)
{
    // The bar counts the rows of the picture: the slices of each strip would send it back.
    const UnheardProgress slices;
    const DrawSettings settings = view.screenSettings(factor);
    RasterText text(factor * view.devicePixelRatioF());
    return view
        .drawFrame({.pixels = view.pixelSize() * factor,
                    .settings = settings,
                    .textRenderer = text,
                    .firstRow = firstRow})
        .empty();
}

/// The image's rows run from the bottom until it is mirrored at the end.
QImage drawInStrips(GLWidget& view, int factor, int samples)
{
    const QSize pixels = view.pixelSize() * factor;
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const Strip strip({pixels.width(), stripRows(pixels, samples)}, samples);
    if (!strip.isValid())
        return {};
    for (int firstRow = 0; firstRow < pixels.height(); firstRow += strip.rows()) {
        reportProgress(firstRow, pixels.height());
        if (!strip.bind())
            return {};
        // A picture with a block missing would not show the model.
        if (!drawEnlarged(view, factor, firstRow))
            return {};
        if (!strip.readInto(image, firstRow, std::min(strip.rows(), pixels.height() - firstRow)))
            return {};
    }
    return std::move(image).mirrored();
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
    if (!fitsMemory(view.pixelSize() * factor, samples))
        return {};
    QImage image = drawInStrips(view, factor, samples);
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
