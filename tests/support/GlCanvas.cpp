/*
 * Sets up an OpenGL context that draws into a framebuffer object and returns each frame as an
 * image. The constructor fixes light, depth test and background, setViewedRange the projection,
 * and render keeps the last picture for colorAt and countPixels.
 */
#include "support/GlCanvas.h"

#include "base/OpenGL.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

// The order matters: the frame is destroyed first, while its context still exists, and the surface
// last.
struct GlCanvas::Context {
    QOffscreenSurface surface;
    QOpenGLContext openGl;
    std::optional<QOpenGLFramebufferObject> frame;
};

GlCanvas::GlCanvas(int width, int height) : m_context(std::make_unique<Context>())
{
    auto& [surface, openGl, frame] = *m_context;
    surface.create();
    if (!openGl.create() || !openGl.makeCurrent(&surface))
        throw std::runtime_error("No OpenGL context: run the test through scripts/with-display.");
    frame.emplace(width, height, QOpenGLFramebufferObject::Depth);
    frame->bind();

    glViewport(0, 0, width, height);
    const QColor background(kBackground);
    glClearColor(background.redF(), background.greenF(), background.blueF(), 1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const GLfloat noAmbientLight[] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, noAmbientLight);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    // Scaled models would otherwise have normals of another length and so another brightness.
    glEnable(GL_NORMALIZE);
    setViewedRange(m_low, m_high);
}

// Defined here because the header knows Context only by name, which is not enough to delete it.
GlCanvas::~GlCanvas() = default;

void GlCanvas::setViewedRange(double low, double high)
{
    m_low = low;
    m_high = high;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(low, high, low, high, -100, 100);
    // render resets the current matrix, so the model matrix must be the selected one.
    glMatrixMode(GL_MODELVIEW);
}

QImage GlCanvas::render(const std::function<void()>& draw)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    draw();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});

    QImage picture(m_context->frame->size(), QImage::Format_RGB888);
    glReadPixels(0, 0, picture.width(), picture.height(), GL_RGB, GL_UNSIGNED_BYTE, picture.bits());
    // OpenGL delivers the bottom row first, QImage expects the top row first.
    m_picture = picture.mirrored().convertToFormat(QImage::Format_RGB32);
    return m_picture;
}

// With 200 pixels for -1 to 1, x = 0.5 gives column 150 and y = -0.5 gives row 199 - 50 = 149. A
// coordinate equal to the upper end already lies outside the picture.
QColor GlCanvas::colorAt(double x, double y) const
{
    const auto pixel = [this](double coordinate, int count) {
        return static_cast<int>((coordinate - m_low) / (m_high - m_low) * count);
    };
    return m_picture.pixelColor(pixel(x, m_picture.width()),
                                m_picture.height() - 1 - pixel(y, m_picture.height()));
}

int GlCanvas::countPixels(const QColor& color) const
{
    int count = 0;
    for (int y = 0; y < m_picture.height(); ++y)
        for (int x = 0; x < m_picture.width(); ++x)
            count += isNear(m_picture.pixelColor(x, y), color);
    return count;
}

bool isNear(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
