/*
 * Sets up the view volume and draws all models into it, once or once for each eye. viewVolume
 * gives the extents, applyProjection loads them into OpenGL and sets up each model's stereo
 * camera, and drawModels then draws with those cameras, so a changed size needs applyProjection
 * first. Each image is drawn in two passes, opaque models before transparent ones.
 */
#include "model/SceneDrawing.h"

#include "base/OpenGL.h"
#include "model/ModelDrawing.h"

namespace {

bool isInStereo(const ModelClass* model)
{
    return model->isVisible() && model->viewFlags.showIn3D;
}

void drawPass(const ModelListClass& models, bool transparent, std::optional<Eye> eye,
              const FrameStyle& style)
{
    for (const ModelClass* model : models.models()) {
        if (!model->isVisible() || model->isTransparent() != transparent)
            continue;
        FrameStyle ownStyle = style;
        // Only the current model may show its plane, even when the style asks for it.
        ownStyle.showPlane = style.showPlane && model == &models.current();
        // A model without stereo is drawn alike in both images.
        if (eye && isInStereo(model))
            drawModelForEye(*model, *eye, ownStyle);
        else
            drawModel(*model, ownStyle);
    }
}

void drawImage(const ModelListClass& models, std::optional<Eye> eye, const FrameStyle& style)
{
    drawPass(models, false, eye, style);
    // Transparent models are still tested against the opaque depths but write none, so they do not
    // hide one another. Writing must be on again afterwards, because glClear obeys the mask too
    // and drawModels clears the depth between the eyes.
    glDepthMask(GL_FALSE);
    drawPass(models, true, eye, style);
    glDepthMask(GL_TRUE);
}

/// Orthographic stereo moves the model away from its eyes, and must not push it out of the depth.
float depthWithEyes(const ModelListClass& models)
{
    float depth = models.scene().clampedRadius();
    for (const ModelClass* model : models.models()) {
        const StereoCamera& camera = model->camera;
        if (!model->viewFlags.showIn3D || !camera.orthoProjection)
            continue;
        const TransformClass& transform = *model->transform;
        const double radius = model->computeRadius();
        // The farthest the model can reach: the distance of its placed center, its scaled radius
        // and the shift for the eye.
        const double reach = length(transform.place(model->center)) +
                             radius * transform.scaleFactor +
                             std::abs(camera.orthoEyeDistance(radius, transform.scaleFactor));
        // The cap keeps the value finite when it is narrowed to float.
        depth = std::max(depth, static_cast<float>(std::min(reach, 1e37)));
    }
    return depth;
}

} // namespace

ViewVolume viewVolume(const ModelListClass& models, const QSize& pixels)
{
    // At least one pixel each way, so the divisions below never divide by zero.
    const QSize size = pixels.expandedTo({1, 1});
    const auto width = static_cast<float>(size.width());
    const auto height = static_cast<float>(size.height());
    // The shorter side spans -1 to 1: 800 x 600 pixels give half sizes of about 1.33 and 1.
    const float shorter = std::min(width, height);
    return {size, width / shorter, height / shorter, depthWithEyes(models)};
}

void applyProjection(ModelListClass& models, const ViewVolume& volume)
{
    glViewport(0, 0, volume.pixels.width(), volume.pixels.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    multiplyProjection(volume);
    glMatrixMode(GL_MODELVIEW);

    for (ModelClass* model : models.models()) {
        StereoCamera& camera = model->camera;
        camera.aspect = double{volume.halfWidth} / volume.halfHeight;
        camera.orthoHalfWidth = volume.halfWidth;
        camera.sceneRadius = model->computeRadius();
        camera.setupStereoFrustums();
    }
}

void multiplyProjection(const ViewVolume& volume)
{
    // Multiplies the current matrix instead of replacing it, so the caller loads the identity or
    // its own matrix first.
    glOrtho(-volume.halfWidth, volume.halfWidth, -volume.halfHeight, volume.halfHeight,
            -volume.orthoDepth, volume.orthoDepth);
}

void drawModels(const ModelListClass& models, const FrameStyle& style)
{
    glEnable(GL_DEPTH_TEST);
    if (!style.allowStereo || std::ranges::none_of(models.models(), isInStereo)) {
        drawImage(models, std::nullopt, style);
        return;
    }
    glDrawBuffer(GL_BACK_LEFT);
    drawImage(models, Eye::Left, style);
    glDrawBuffer(GL_BACK_RIGHT);
    glClear(GL_DEPTH_BUFFER_BIT); // The eyes share one depth buffer.
    drawImage(models, Eye::Right, style);
    // Later drawing without stereo goes to both eyes' back buffers again.
    glDrawBuffer(GL_BACK);
}
