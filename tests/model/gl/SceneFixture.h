#pragma once

#include "base/ColorScaleTexture.h"
#include "model/SceneDrawing.h"
#include "support/GlCanvas.h"
#include "support/ShownModel.h"

#include <gmock/gmock.h>

/// A model list in a view of 200 x 200 pixels that shows x and y from -1 to 1.
class SceneFixture : public testing::Test {
protected:
    /// A square of side 1 around a point, facing the viewer.
    ModelClass& addSquare(const _DREAL3& middle, const QColor& color)
    {
        ModelClass& model = models.append(
            makeShownModel(shifted(makeTriangles(1, 1), middle - _DREAL3{0.5, 0.5, 0})));
        model.setColor(color.red(), color.green(), color.blue());
        return model;
    }

    ViewVolume volume() const { return viewVolume(models, {200, 200}); }

    QImage render()
    {
        return canvas.render([this] {
            applyProjection(models, volume());
            drawModels(models, style);
        });
    }

    bool shows(double x, double y, const QColor& color) const
    {
        return isNear(canvas.colorAt(x, y), color);
    }

    GlCanvas canvas;
    ColorScaleTexture colorScale;
    DrawSettings settings;
    FrameStyle style{colorScale, settings};
    ModelListClass models;
};
