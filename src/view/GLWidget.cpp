/*
 * Draws the view's frames and keeps them in step with the settings. paintGL either shows the
 * rubber band or goes through drawScreenFrame, which describes the screen as a FrameTarget, to
 * drawFrame, which can render the same picture into whatever target is bound. Settings are pushed
 * to the models by applySettings, while a rebuilt colour scale is only marked as stale and reaches
 * OpenGL with the next frame, when the context is current. Models left out of a frame come back as
 * a list, which paintGL passes on to be reported.
 */
#include "view/GLWidget.h"

#include "base/OpenGL.h"
#include "view/RasterText.h"
#include "view/StatusText.h"

#include <QExposeEvent>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <QStatusBar>

namespace {

/// Asking the widget for stereo where there is none would cost it the depth buffer and the samples.
bool displayHasStereo()
{
    QSurfaceFormat wanted;
    wanted.setStereo(true);
    QOpenGLContext probe;
    probe.setFormat(wanted);
    // After create, the context's format holds what the display really gave, not what was wanted,
    // so stereo has to be read back here.
    return probe.create() && probe.format().stereo();
}

QGLFormat viewFormat()
{
    QGLFormat format(QGL::SampleBuffers);
    format.setStereo(displayHasStereo());
    return format;
}

DrawSettings withThicknessesScaled(DrawSettings settings, double factor)
{
    // The pointers lead into the by-value copy, so the caller's settings stay unscaled. The lower
    // bound keeps a thin line visible: 1 at a factor of 0.5 stays 1, and 3 at 1.5 gives 4.5,
    // rounded to 5.
    for (int* thickness :
         {&settings.pointThickness, &settings.selPointThickness, &settings.lineThickness,
          &settings.boundLineThickness, &settings.axisThickness, &settings.isoline_width})
        *thickness = qRound(std::clamp(*thickness * factor, 1.0, 1000.0));
    settings.thicknessScale = factor;
    return settings;
}

void drawRulerDistance(const ModelClass& model, TextRenderer& renderer)
{
    const std::optional<_DREAL3> to = model.pointOf(model.currentPick());
    const std::optional<_DREAL3> from = model.pointOf(model.prevPick());
    if (!from || !to)
        return;
    // Subtracted first, as points far from the origin lose their difference in single precision.
    const auto distance = static_cast<float>(length(*to - *from));
    const Rgb& color = model.selectionColor.rgb;
    glColor3f(color.r, color.g, color.b);
    loadModelView(model.transform->M);
    // The text sits halfway between the two points, often inside the model, whose surface would
    // hide it. The test is turned on again below, as initializeGL sets it only once for all
    // frames.
    glDisable(GL_DEPTH_TEST);
    renderer.renderText((*from + *to) * 0.5, "S = " + QString::number(distance, 'g', 5),
                        QFont("Arial Black", 15, QFont::Normal));
    glEnable(GL_DEPTH_TEST);
}

} // namespace

GLWidget::GLWidget(QWidget* parent, ViewHost& host) : QGLWidget(viewFormat(), parent), m_host(host)
{
    setAcceptDrops(true);
    rebuildColorScale();
    connect(&modelList, &ModelListClass::_repaint, this, qOverload<>(&QWidget::update));
    connect(&light, &Light::changedLights, this, qOverload<>(&QWidget::update));
    constexpr int kUndrawnRetryMs = 1000;
    m_undrawnRetry.setSingleShot(true);
    m_undrawnRetry.setInterval(kUndrawnRetryMs);
    connect(&m_undrawnRetry, &QTimer::timeout, this, &GLWidget::redrawWhereMemoryAllows);
}

// Members are destroyed after this body but before the QGLWidget base, so the context made current
// here still exists for them.
GLWidget::~GLWidget()
{
    // The members give their display lists and textures back.
    makeCurrent();
}

std::vector<ModelClass*> GLWidget::targetModels() const
{
    if (hasActiveModel())
        return {&activeModel()};
    // The scene has index 0 and is skipped; with no model open the result is empty.
    return {modelList.models().begin() + 1, modelList.models().end()};
}

void GLWidget::applySettings()
{
    rebuildColorScale();
    for (ModelClass* model : modelList.models()) {
        model->applyColors(drawSettings.colors);
        model->applySettings(drawSettings);
        model->updateView();
    }
    m_host.rebuildIsolines();
    m_host.legendChanged();
}

void GLWidget::rebuildColorScale()
{
    colorScale.build(drawSettings.isoline_V, drawSettings.grayScaleTexture);
    // No upload here, as this also runs without a current context, for instance from the
    // constructor.
    m_colorScaleUploaded = false;
    update();
}

void GLWidget::initializeGL()
{
    glEnable(GL_DEPTH_TEST);
    // With GL_LEQUAL, what is drawn later at the same depth still shows; the default GL_LESS would
    // reject it.
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_MULTISAMPLE);
    Light::initLighting();
}

void GLWidget::paintGL()
{
    // The native window is missing at first and may be replaced later, so each frame checks
    // whether the filter has to be installed on a new one.
    if (QWindow* window = windowHandle(); window != m_window && window != nullptr) {
        m_window = window;
        m_window->installEventFilter(this);
    }
    m_shownSize = pixelSize();
    // While a band is dragged the models are not drawn, so the status line and the list of undrawn
    // models stay as they are.
    if (m_band) {
        m_band->draw();
        return;
    }
    const std::vector<const ModelClass*> undrawn = drawScreenFrame();
    if (hasModels())
        m_host.statusLine().showMessage(statusText(activeModel()));
    // Comes after the status text, so that a report of missing memory is the message that remains.
    reportUndrawn(undrawn);
}

/// When a native window shrinks, Qt exposes all of it, as if its contents were lost; but X keeps
/// them, and the view has drawn its frame at the new size already: after a load, for one, that
/// shows a panel beside it. Such an expose would only draw the same frame again.
bool GLWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return QGLWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        const QSize before = resize->oldSize();
        const QSize after = resize->size();
        m_justShrunk = after.width() < before.width() || after.height() < before.height();
    } else if (event->type() == QEvent::Expose) {
        const QRegion exposed = static_cast<QExposeEvent*>(event)->region();
        // The exchange stands first so that the flag is used up by whichever expose comes next.
        // Only an expose of the whole window, with the last frame already at the present size, is
        // swallowed; a partial one is still drawn.
        return std::exchange(m_justShrunk, false) && m_window->isExposed() &&
               exposed == QRegion(QRect(QPoint(), m_window->size())) && m_shownSize == pixelSize();
    }
    return false;
}

DrawSettings GLWidget::screenSettings(double enlargement) const
{
    return withThicknessesScaled(drawSettings, devicePixelRatioF() * enlargement);
}

std::vector<const ModelClass*> GLWidget::drawScreenFrame()
{
    RasterText text(devicePixelRatioF());
    // In a stereo context GL_BACK names the back buffers of both eyes, so the clear in drawFrame
    // reaches both.
    glDrawBuffer(GL_BACK);
    // FrameTarget only refers to its settings. This temporary lives until the call returns, so
    // drawFrame must not keep the target.
    return drawFrame({.pixels = pixelSize(),
                      .settings = screenSettings(),
                      .textRenderer = text,
                      .allowStereo = hasStereoBuffers()});
}

std::vector<const ModelClass*> GLWidget::drawFrame(const FrameTarget& target)
{
    std::vector<const ModelClass*> undrawn;
    if (!std::exchange(m_colorScaleUploaded, true))
        colorScale.upload();
    const Rgb background = colorFromName(target.settings.colors.background);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    applyProjection(modelList, viewVolume(modelList, target.pixels));
    // The viewport keeps the size of the whole frame and slides down: with firstRow 1000, row 1000
    // of the frame lands in row 0 of the target, and the rows below it fall outside.
    if (target.firstRow != 0)
        glViewport(0, -target.firstRow, target.pixels.width(), target.pixels.height());
    // OpenGL transforms a light's position by the matrix current when it is set, so the lights
    // come before any model's matrix is loaded.
    glLoadIdentity();
    light.applyLights();
    drawModels(modelList, {.colorScale = colorScale,
                           .settings = target.settings,
                           .textRenderer = &target.textRenderer,
                           .showPlane = m_host.isClipping(),
                           .withoutTexture = target.withoutTexture,
                           .allowStereo = target.allowStereo,
                           .undrawn = &undrawn});
    drawRulerDistance(activeModel(), target.textRenderer);
    return undrawn;
}
