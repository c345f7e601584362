#pragma once

#include "model/ModelListClass.h"
#include "model/TextRenderer.h"

#include <QSize>

#include <vector>

/// The box that the view shows: 2 across its shorter side, and deep enough for every model.
struct ViewVolume {
    double pixelSize() const { return 2.0 * halfWidth / pixels.width(); }

    QSize pixels;
    float halfWidth = 1;
    float halfHeight = 1;
    float orthoDepth = 1;
};

ViewVolume viewVolume(const ModelListClass& models, const QSize& pixels);

/// Sets the viewport and the orthographic projection, and brings the camera of every model in line
/// with them. It leaves the model-view matrix current.
void applyProjection(ModelListClass& models, const ViewVolume& volume);

/// Multiplies the current matrix by the orthographic projection of the volume.
void multiplyProjection(const ViewVolume& volume);

/// What drawing the models needs from the view.
struct FrameStyle {
    const ColorScaleTexture& colorScale;
    const DrawSettings& settings;
    TextRenderer* textRenderer = nullptr; ///< Without it there are no labels.
    bool showPlane = false;               ///< The cutting plane of the current model.
    bool withoutTexture = false;          ///< See BlockStyle.
    bool allowStereo = false;             ///< The target has a left and a right back buffer.
    /// Where given, gathers the models of which a block was left out for lack of memory.
    std::vector<const ModelClass*>* undrawn = nullptr;
};

/// Draws the visible models, the opaque ones first, into a cleared target with the lights set.
/// While one of them is in stereo, all are drawn once for each eye, and GL_BACK is the draw buffer
/// afterwards; otherwise the draw buffer is left alone. Both matrices are left as they were.
void drawModels(const ModelListClass& models, const FrameStyle& style);
