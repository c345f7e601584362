/*
 * Draws small scenes and checks single pixels, pixel counts and label texts of the result. The
 * tests change the models or the frame style, call render and then ask the canvas, which knows
 * only the last picture, so each change needs a new render before it can be checked. Most scenes
 * are built from squares of side 1, which are 100 pixels wide here.
 */
#include "SceneFixture.h"

#include <qopengl.h>

namespace {

using SceneDrawing = SceneFixture;

// Keeps the labels in the order of drawing, each followed by a space, and ignores where they go.
struct TextRecorder final : TextRenderer {
    void renderText(const _DREAL3& /*position*/, const QString& text,
                    const QFont& /*font*/) override
    {
        texts += text.toStdString() + ' ';
    }

    std::string texts;
};

TEST_F(SceneDrawing, ShowsVisibleModelsAndZonesUnderTheirTransforms)
{
    addSquare({}, Qt::red).transform->moveX(-0.5F);
    addSquare({0, 0, 0.5}, Qt::blue).setVisible(false);
    ModelClass& zones =
        models.append(makeShownModel(makeTriangles(1, 1), shifted(makeGrid(2, 2, 1), {0, -1, 0})));
    zones.setColor(0, 255, 0);
    zones.shownZones = {1};
    render();
    EXPECT_TRUE(shows(-0.9, 0, Qt::red));
    EXPECT_TRUE(shows(0.3, -0.3, Qt::green));
    // The hidden mesh of the second model and the invisible blue square would both cover this
    // place.
    EXPECT_TRUE(shows(0.3, 0.3, GlCanvas::kBackground));
}

TEST_F(SceneDrawing, TransparentModelsComeLastAndHideNothing)
{
    addSquare({0, 0, 0.4}, Qt::red).setOpacity(true, 0.5);
    render();
    const QColor alone = canvas.colorAt(0, 0);
    addSquare({}, Qt::magenta);
    render();
    // Mixed half and half, red rises from about 160 over the grey background to 255 over magenta.
    // It would stay the same if the transparent square were drawn first and filled the depth
    // buffer. Blue near 128 shows that the red square still lies on top.
    EXPECT_GT(canvas.colorAt(0, 0).red(), alone.red() + 50);
    EXPECT_LT(canvas.colorAt(0, 0).blue(), 200);
}

TEST_F(SceneDrawing, OnlyTheCurrentModelShowsItsPlane)
{
    ModelClass& model = addSquare({}, Qt::red);
    model.clipPlaneColor.rgb = {0, 0, 1};
    model.intersectPlane.normal = {0, 0, 1};
    model.fitPlane();
    style.showPlane = true;
    render();
    // The plane reaches a little beyond the square, whose edge is at 0.5, so it can be seen by
    // itself at 0.55.
    EXPECT_TRUE(shows(0.55, 0, GlCanvas::kBackground));
    models.setCurrentModel(&model);
    render();
    EXPECT_TRUE(shows(0.55, 0, Qt::blue));
    EXPECT_TRUE(shows(0.65, 0, GlCanvas::kBackground));
}

TEST_F(SceneDrawing, ShowsTheBoxAndLabelledAxes)
{
    ModelClass& model = addSquare({}, Qt::red);
    model.axisColor.rgb = {0, 1, 0};
    model.viewFlags.showBoundingBox = true;
    render();
    // The flat box is seen as a square outline of four sides of 100 pixels.
    EXPECT_NEAR(canvas.countPixels(Qt::green), 400, 8);

    // The style holds only a pointer to the recorder, which must therefore outlive the last
    // render.
    TextRecorder recorder;
    style.textRenderer = &recorder;
    model.viewFlags.showAxes = true;
    render();
    EXPECT_GT(canvas.countPixels(Qt::green), 780);
    EXPECT_EQ(recorder.texts, "X Y Z 0.5 0.5 0.5 -0.5 -0.5 -0.5 ");
}

TEST_F(SceneDrawing, MarksThePickedCellPointAndRuler)
{
    ModelClass& model = addSquare({}, Qt::blue);
    model.meshes[0]->selectionColor.rgb = {1, 1, 1};
    model.setPick({PickKind::Mesh, 0, 0, PickType::Cell});
    render();
    // Cell 0 is the triangle below the diagonal from (-0.5, -0.5) to (0.5, 0.5); cell 1 lies above
    // it.
    EXPECT_TRUE(shows(0.3, -0.3, Qt::white));
    EXPECT_TRUE(shows(-0.3, 0.3, Qt::blue));

    const Pick corner{PickKind::Mesh, 0, 1, PickType::Point};
    model.setPick(corner);
    render();
    // Just outside the corner (0.5, -0.5), so only the mark of the point can colour it.
    EXPECT_TRUE(shows(0.51, -0.51, Qt::white));
    EXPECT_TRUE(shows(0, 0, Qt::blue));
    // The line from point 1 at (0.5, -0.5) to point 2 at (-0.5, 0.5) crosses the middle.
    model.setPick(corner, {PickKind::Mesh, 0, 2, PickType::Point});
    render();
    EXPECT_TRUE(shows(0, 0, Qt::white));
}

TEST_F(SceneDrawing, SurvivesEndlessZooming)
{
    ModelClass& model = addSquare({}, Qt::red);
    model.viewFlags.showAxes = true;
    models.append(makeShownModel(makeTriangles(1, 1)), &model).transform = model.transform;
    model.setVisible(true);
    // Unlimited, the factor would pass 1e200 and later fall below 1e-200, far outside the range of
    // a float.
    for (const float factor : {1.1F, 0.9F}) {
        for (int step = 0; step < 5000; ++step)
            model.transform->scale(factor);
        render();
    }
    // This ends only if zooming out never brought the factor to 0, which no multiplication could
    // raise again.
    while (model.transform->scaleFactor < 0.5F)
        model.transform->scale(1.1F);
    render();
    EXPECT_TRUE(shows(-0.1, -0.1, Qt::red));
}

TEST_F(SceneDrawing, ARemovedModelGivesItsBuffersBack)
{
    const MeshClass& mesh = *addSquare({}, Qt::red).meshes[0];
    render();
    // The name is copied while the mesh exists, and after a render, since glIsBuffer accepts a
    // name only once it has been bound.
    const unsigned triangles = mesh.bufferName(DrawBuffers::CornerPositions);
    EXPECT_TRUE(glIsBuffer(triangles));
    models.remove(1);
    EXPECT_FALSE(glIsBuffer(triangles));
}

} // namespace
