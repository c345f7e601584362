/*
 * Checks the pictures for the left and the right eye without a stereo display. Calls of
 * glDrawBuffer land in a wrapper that records the requested buffer and selects one of two colour
 * attachments instead. The fixture binds a framebuffer with these attachments in place of the
 * canvas's own, and renderEye chooses which one the canvas reads back. Every test runs once with a
 * perspective and once with an orthographic camera.
 */
#include "SceneFixture.h"

#include <QOpenGLFramebufferObject>
#include <qopengl.h>

// No virtual screen offers stereo. The linker sends glDrawBuffer here, and two colour attachments
// that share a depth buffer stand in for the two back buffers.

namespace {

constexpr GLenum kLeft = GL_COLOR_ATTACHMENT0;
constexpr GLenum kRight = GL_COLOR_ATTACHMENT1;

// Shared by all tests of the program, so the fixture empties it at the start of each.
std::vector<GLenum> drawBuffers;

} // namespace

extern "C" void __real_glDrawBuffer(GLenum buffer);

extern "C" void __wrap_glDrawBuffer(GLenum buffer)
{
    drawBuffers.push_back(buffer);
    // Everything but the right back buffer goes left, GL_BACK included.
    __real_glDrawBuffer(buffer == GL_BACK_RIGHT ? kRight : kLeft);
}

namespace {

/// The mean column of the pixels in which red dominates.
double redColumn(const QImage& picture)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (const QColor color = picture.pixelColor(x, y); color.red() > color.green() + 50) {
                sum += x;
                ++count;
            }
        }
    }
    // Without any red pixel this is 0 / 0, a NaN, and fails every comparison with EXPECT_GT.
    return sum / count;
}

/// The parameter is `orthoProjection`.
class Stereo : public SceneFixture, public testing::WithParamInterface<bool> {
protected:
    Stereo()
    {
        // The canvas reads as many pixels as its own frame has, so both attachments keep that size
        // of 200 x 200.
        m_eyes.addColorAttachment(m_eyes.size());
        m_eyes.bind();
        style.allowStereo = true;
        drawBuffers.clear();
    }

    ModelClass& addStereoSquare(const _DREAL3& middle, const QColor& color)
    {
        ModelClass& model = addSquare(middle, color);
        model.viewFlags.showIn3D = true;
        model.camera.orthoProjection = GetParam();
        return model;
    }

    QImage renderEye(GLenum eye)
    {
        // The clear in the canvas reaches only the current draw buffer, so the right one is
        // cleared here and the left one is selected last. The real function keeps these calls out
        // of the record.
        __real_glDrawBuffer(kRight);
        glClear(GL_COLOR_BUFFER_BIT);
        __real_glDrawBuffer(kLeft);
        glReadBuffer(eye);
        return render();
    }

private:
    QOpenGLFramebufferObject m_eyes{200, 200, QOpenGLFramebufferObject::Depth};
};

TEST_P(Stereo, ANearModelLiesFurtherRightForTheLeftEye)
{
    ModelClass& model = addStereoSquare({0, 0, 0.5}, Qt::red);
    const QImage left = renderEye(kLeft);
    // Checked before the second render, which adds its own calls to the record. The closing
    // GL_BACK ends the choice of a single eye.
    EXPECT_THAT(drawBuffers, testing::ElementsAre(GL_BACK_LEFT, GL_BACK_RIGHT, GL_BACK));
    const QImage right = renderEye(kRight);
    EXPECT_GT(redColumn(left), redColumn(right) + 1);

    model.camera.swapEyes = true;
    EXPECT_EQ(renderEye(kLeft), right);
    EXPECT_EQ(renderEye(kRight), left);
}

TEST_P(Stereo, BothEyesSeeEveryModel)
{
    // A plain model among stereo ones; a quarter of it is in view, 50 x 50 pixels.
    addSquare({-1, 1, 0}, Qt::blue);
    addStereoSquare({-0.5, 0, 0}, Qt::red);
    addStereoSquare({0.5, 0, 0}, Qt::green);
    for (const GLenum eye : {kLeft, kRight}) {
        renderEye(eye);
        for (const QColor color : {Qt::blue, Qt::red, Qt::green})
            EXPECT_GT(canvas.countPixels(color), 300);
    }
}

TEST_P(Stereo, AnyMultipliersGiveAValidProjection)
{
    StereoCamera& camera = addStereoSquare({}, Qt::red).camera;
    // Equal multipliers can make the near and far distances equal, and glOrtho and glFrustum
    // reject that; glFrustum also rejects distances that are not positive.
    for (const double scale : {0, -5}) {
        camera.nearScale = camera.focusScale = camera.farScale = scale;
        renderEye(kLeft); // The canvas fails the test on an OpenGL error.
    }
}

TEST_P(Stereo, ATargetWithOneBufferGetsThePlainPicture)
{
    addStereoSquare({}, Qt::red);
    style.allowStereo = false;
    renderEye(kLeft);
    // The square keeps its exact size and no buffer is chosen, though the model asks for 3D.
    EXPECT_EQ(canvas.countPixels(Qt::red), 100 * 100);
    EXPECT_THAT(drawBuffers, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Projections, Stereo, testing::Bool());

} // namespace
