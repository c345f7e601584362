/*
 * Draws results derived from one grid and checks that removing them frees their OpenGL names and
 * their hold on the shared transform. Each round derives a model, appends it under its source,
 * draws it and removes it, while counts of display lists and buffers are compared with those of
 * the source alone.
 */
#include "base/ColorScaleTexture.h"
#include "base/OpenGL.h"
#include "model/Copies.h"
#include "model/Isosurfaces.h"
#include "model/SceneDrawing.h"
#include "model/Sections.h"
#include "support/DerivedModels.h"
#include "support/GlCanvas.h"

#include <gtest/gtest.h>

namespace {

class DerivedModelDrawing : public testing::Test {
protected:
    void render()
    {
        canvas.render([this] { drawModels(models, {scale, settings}); });
    }

    /// Far more names are tried than a hundred models take.
    static int namesInUse()
    {
        int count = 0;
        // Lists and buffers are numbered separately, so one name can count twice.
        for (GLuint name = 1; name < 5000; ++name)
            count += glIsList(name) + glIsBuffer(name);
        return count;
    }

    GlCanvas canvas{32, 32};
    ColorScaleTexture scale;
    DrawSettings settings;
    ModelListClass models;
};

TEST_F(DerivedModelDrawing, AHundredResultsLeaveNoListOrBufferBehind)
{
    ModelClass& source = models.append(makeShownModel(withField(makeGrid(3, 3, 3), &_DREAL3::z)));
    const std::function<DerivedModel()> operations[] = {
        [&] { return cloneFull(source); },
        [&] { return convertGridsToMeshes(source); },
        [&] {
            return createIsosurfaces(source, {0.5, 1.5});
        },
        [&] {
            return setCubesIntersection(source, {{1, 1, 1}, {0, 0, 1}});
        },
        [&] {
            return setSmoothIntersection(source, {1, 1, 0.7}, {0, 0, 1}, true);
        },
    };
    // The source is drawn first, so that its own names are part of the count to return to.
    render();
    const int namesOfSource = namesInUse();
    for (int round = 0; round < 100; ++round) {
        models.append(soundModel(operations[round % std::size(operations)]()), &source);
        render();
        ASSERT_FALSE(isNear(canvas.colorAt(0.5, 0.5), GlCanvas::kBackground)) << round;
        // Without new names here the equality at the end would prove nothing.
        ASSERT_GT(namesInUse(), namesOfSource);
        models.remove(models.count() - 1);
        source.setVisible(true);
    }
    EXPECT_EQ(namesInUse(), namesOfSource);
    EXPECT_EQ(source.countDescendants(), 0);
    // Results share the transform of their source, so a count of 1 shows that none of them still
    // holds it.
    EXPECT_EQ(source.transform.use_count(), 1);
}

} // namespace
