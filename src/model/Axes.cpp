/*
 * Draws the coordinate axes in view space, where a half-axis has length 1, together with ticks at
 * round model values. drawAxes loads the rotation of the transform without its shift and scale;
 * drawTicks applies the scale by hand to place a value. axisTicks picks the values that fit, and
 * each is drawn on both sides of the origin.
 */
#include "model/Axes.h"

#include "base/OpenGL.h"

#include <QFont>

namespace {

constexpr float kArrowBase = 0.97F;
constexpr float kArrowHalfWidth = 0.03F;
constexpr float kLabelOffset = 0.02F;
constexpr int kTickSize = 5;

Float3 along(int axis, float distance)
{
    // The modulo lets drawArrow ask for axis + 1 and axis + 2. The other two components must start
    // at zero.
    Float3 position;
    position[axis % 3] = distance;
    return position;
}

QFont axisFont(int pointSize)
{
    return {"Arial Black", pointSize, QFont::Normal};
}

// The span must be positive and finite, which axisTicks checks: 0 would keep the first loop
// running for good, infinity the second. A span of 25 shrinks to 2.5 with unit 10, so the step is
// 5; 0.4 grows to 4 with unit 0.1, so the step is 0.1.
float tickStep(float span)
{
    float unit = 1;
    for (; span < 1; span *= 10)
        unit *= 0.1F;
    for (; span >= 10; span *= 0.1F)
        unit *= 10;
    return span <= 3 ? unit * 0.5F : span <= 6 ? unit : unit * 2;
}

void drawArrow(int axis)
{
    const Float3 tip = along(axis, 1);
    glBegin(GL_LINES);
    emitVertex(along(axis, -1));
    emitVertex(tip);
    // Barbs in two planes keep the head visible when one plane is seen edge-on.
    for (const int across : {axis + 1, axis + 2}) {
        for (const float offset : {-kArrowHalfWidth, kArrowHalfWidth}) {
            emitVertex(tip);
            emitVertex(along(axis, kArrowBase) + along(across, offset));
        }
    }
    glEnd();
}

void drawLetters(TextRenderer& textRenderer)
{
    const QFont font = axisFont(15);
    textRenderer.renderText({0.925, 0.03, 0}, "X", font);
    textRenderer.renderText({0.03, 0.925, 0}, "Y", font);
    textRenderer.renderText({0.03, -0.03, 0.925}, "Z", font);
}

void drawTickPoint(const Float3& position, double thicknessScale)
{
    const ScopedRoundPoints round(qRound(kTickSize * thicknessScale));
    drawPrimitive(GL_POINTS, {&position, 1});
}

/// The tick of one value on each of the three axes.
void drawTicks(float value, const TransformClass& transform, double thicknessScale,
               TextRenderer* textRenderer)
{
    const Matrix4 turn = transform.orientation();
    for (int axis = 0; axis < 3; ++axis) {
        const Float3 position = along(axis, value * transform.scaleFactor);
        drawTickPoint(position, thicknessScale);
        if (textRenderer)
            textRenderer->renderText(toDouble(position + labelOffset(turn, axis)),
                                     QString::number(value, 'g', 2), axisFont(8));
    }
}

} // namespace

Float3 labelOffset(const Matrix4& orientation, int axis)
{
    // A text runs to the right of where it stands, so it stands above an axis that runs across the
    // screen and to the right of one that runs up it.
    const bool across = std::abs(orientation[4 * axis]) >= std::abs(orientation[4 * axis + 1]);
    // Without any turn, the labels of x go 0.02 up and those of y 0.02 to the right.
    const int screenAxis = across ? 1 : 0;
    // The orientation is a rotation: its transpose brings the view's direction into the axes.
    return toFloat(_DREAL3{orientation[screenAxis], orientation[4 + screenAxis],
                           orientation[8 + screenAxis]}) *
           kLabelOffset;
}

std::vector<float> axisTicks(float scaleFactor)
{
    // Negated so that NaN fails too. The second test drops scales whose reciprocal overflows,
    // vanishes or is subnormal.
    if (!(scaleFactor > 0) || !std::isnormal(1 / scaleFactor))
        return {};
    const float span = 1 / scaleFactor;
    const float step = tickStep(span);
    std::vector<float> ticks;
    // Multiplying avoids the rounding errors that adding the step again and again would pile up. A
    // tick at the tip itself is left out.
    for (float count = 1; count * step < span; ++count)
        ticks.push_back(count * step);
    return ticks;
}

void drawAxes(const TransformClass& transform, const Rgba& color, double thicknessScale,
              TextRenderer* textRenderer)
{
    const ScopedMatrix modelView(GL_MODELVIEW);
    glLoadMatrixd(transform.orientation().data());
    const ScopedAttributes saved(GL_CURRENT_BIT);
    setMaterial(color);
    glColor3f(color.rgb.r, color.rgb.g, color.rgb.b);
    for (int axis = 0; axis < 3; ++axis)
        drawArrow(axis);
    if (textRenderer)
        drawLetters(*textRenderer);
    for (const float value : axisTicks(transform.scaleFactor)) {
        drawTicks(value, transform, thicknessScale, textRenderer);
        drawTicks(-value, transform, thicknessScale, textRenderer);
    }
}
