/*
 * Draws one model with fixed-function OpenGL, either as a whole under the current projection or as
 * one eye of a stereo pair. Both ways set up the matrices and then meet in `drawBody`, which draws
 * the shown blocks, the plane and the box. Pick feedback and axes belong to `drawModel` alone. The
 * model is only read; blocks that could not be drawn fully are reported through the list in the
 * frame style.
 */
#include "model/ModelDrawing.h"

#include "base/OpenGL.h"
#include "model/Axes.h"
#include "model/Box.h"
#include "model/PickFeedback.h"

#include <GL/glu.h>

#include <algorithm>

namespace {

// Material and line width are OpenGL state that outlasts the call, so they are set before each
// box.
void drawBox(const ModelClass& model, double margin, const DrawSettings& settings)
{
    setMaterial(model.axisColor);
    setLineWidth(settings.axisThickness);
    drawBoundingBox(model.bboxMin, model.bboxMax, margin);
}

void drawBody(const ModelClass& model, const FrameStyle& style)
{
    const BlockStyle blockStyle{style.colorScale, style.settings, model.drawAllPoints,
                                model.funcIsolines, style.withoutTexture};
    bool whole = true;
    // `&=` does not short-circuit, so the remaining shown blocks are still drawn after one returns
    // false.
    for (BasicClass* block : model.blocks())
        if (model.isShown(*block))
            whole &= block->draw(blockStyle);
    // A model may be drawn several times with the same list, once per eye for instance, so it is
    // entered once.
    if (!whole && style.undrawn != nullptr &&
        std::ranges::find(*style.undrawn, &model) == style.undrawn->end())
        style.undrawn->push_back(&model);
    if (style.showPlane) {
        drawBox(model, kPlaneBoxMargin, style.settings);
        setMaterial(model.clipPlaneColor);
        model.intersectPlane.draw();
    }
    if (model.viewFlags.showBoundingBox)
        drawBox(model, 0, style.settings);
}

void drawOrthographicEye(const ModelClass& model, bool left, const FrameStyle& style)
{
    const StereoCamera& camera = model.camera;
    // Each eye stands a sixtieth of the half width from the middle: a half width of 120 at a
    // `nearScale` of 1 gives 2 to either side.
    const double offset = camera.orthoHalfWidth / 60 * camera.nearScale;
    const double distance =
        camera.orthoEyeDistance(camera.sceneRadius, model.transform->scaleFactor);

    const ScopedMatrix modelView(GL_MODELVIEW);
    // Both eyes look at the same point on the z axis behind the origin, so their views differ by a
    // slight turn. The model transform is multiplied in afterwards and therefore acts on the
    // points first.
    gluLookAt(left ? -offset : offset, 0, distance, 0, 0, -camera.sceneRadius * camera.farScale, 0,
              1, 0);
    multiplyModelView(model.transform->M);
    drawBody(model, style);
}

void drawPerspectiveEye(const ModelClass& model, bool left, const FrameStyle& style)
{
    const StereoCamera& camera = model.camera;
    const EyeFrustum& frustum = left ? camera.leftFrustum : camera.rightFrustum;

    const ScopedMatrix projection(GL_PROJECTION);
    glFrustum(frustum.left, frustum.right, frustum.bottom, frustum.top, camera.nearPlane,
              camera.farPlane);
    // Coming after `glFrustum` on the projection matrix, the sideways shift acts on points before
    // they are projected.
    glTranslatef(frustum.eyeShift, 0, 0);

    const ScopedMatrix modelView(GL_MODELVIEW);
    glTranslated(0, 0, camera.cameraZ * camera.nearScale);
    multiplyModelView(model.transform->M);
    drawBody(model, style);
}

} // namespace

void drawModel(const ModelClass& model, const FrameStyle& style)
{
    const ScopedMatrix modelView(GL_MODELVIEW);
    loadModelView(model.transform->M);
    drawBody(model, style);
    drawPickFeedback(model, style.settings);
    if (model.viewFlags.showAxes) {
        setLineWidth(style.settings.axisThickness);
        drawAxes(*model.transform, model.axisColor, style.settings.thicknessScale,
                 style.textRenderer);
    }
}

void drawModelForEye(const ModelClass& model, Eye eye, const FrameStyle& style)
{
    // Swapping exchanges the views, not the buffers: `Eye::Left` with `swapEyes` set gives true !=
    // true, so the right view is drawn.
    const bool left = (eye == Eye::Left) != model.camera.swapEyes;
    if (model.camera.orthoProjection)
        drawOrthographicEye(model, left, style);
    else
        drawPerspectiveEye(model, left, style);
}
