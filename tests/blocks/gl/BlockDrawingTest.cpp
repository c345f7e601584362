/*
 * Draws blocks with OpenGL on a small canvas and checks the colours of single pixels or compares
 * whole images. The fixture holds a canvas, an uploaded colour scale, a style and a prepared flat
 * grid, and its render method refreshes the drawing data before each picture. Tests then change
 * flags, points or colours and render again. Several compare two ways of drawing the same shape,
 * which have to agree pixel for pixel, and others watch the buffers and the state that drawing
 * leaves behind.
 */
#include "base/ColorScaleTexture.h"
#include "base/OpenGL.h"
#include "support/Blocks.h"
#include "support/GlCanvas.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace {

// On a mismatch the listener adds the colour actually found to the message, by name like the
// expected one.
MATCHER_P(Shows, expected, "is near " + QColor(expected).name().toStdString())
{
    *result_listener << "which is " << arg.name().toStdString();
    return isNear(arg, QColor(expected));
}

/// The square from (0, 0) to (4, 4), facing the camera, with the function x.
class BlockDrawing : public testing::Test {
protected:
    BlockDrawing()
    {
        // The view reaches a little beyond the square on each side, so that a test can also look
        // at bare background, as at x = 4.3.
        canvas.setViewedRange(-0.51, 4.49);
        scale.build(1, false);
        scale.upload();
        addVertexField(*grid, [](const _DREAL3& point) { return point.x; });
        grid->frontFaceColor = {{1, 1, 0}};
        grid->backFaceColor = {{0, 1, 1}};
        grid->pointColor = {{1, 0, 1}};
        grid->edgeColor = {{0, 0, 1}};
        grid->viewFlags.faceMode = FaceMode::Normal;
        // A constructor cannot use ASSERT_EQ, which returns from the function, so a failure here
        // is recorded and the test goes on.
        EXPECT_EQ(grid->prepare(), errNone);
    }

    QImage render(float turn = 0)
    {
        EXPECT_EQ(grid->updateDrawData({FunctionMode::Vertex, 0, ValueRange::between(0, 4)}, false),
                  errNone);
        return canvas.render([&] {
            // OpenGL applies the last of these to the points first: the line x = 2 moves to the
            // axis, the block turns, and it moves back. Half a turn therefore lands the square on
            // its own place with the back in front.
            glTranslatef(2, 0, 0);
            glRotatef(turn, 0, 1, 0);
            glTranslatef(-2, 0, 0);
            grid->draw(style);
        });
    }

    GlCanvas canvas;
    ColorScaleTexture scale;
    DrawSettings settings;
    BlockStyle style{scale, settings};
    std::unique_ptr<GridClass> grid = makeGrid(5, 5, 1);
};

std::vector<float> openGlState()
{
    std::vector<float> state;
    // Adds four zeros and returns the address of the first, because glGetFloatv writes up to four
    // numbers, as for the current colour; names with fewer leave zeros behind. The address holds
    // only until the next insertion may move the vector, so it is used at once.
    const auto room = [&state] { return &*state.insert(state.end(), 4, 0.0F); };
    for (const GLenum name : {GL_LIGHTING,
                              GL_TEXTURE_1D,
                              GL_BLEND,
                              GL_BLEND_DST,
                              GL_COLOR_MATERIAL,
                              GL_POINT_SMOOTH,
                              GL_POLYGON_OFFSET_FILL,
                              GL_DEPTH_FUNC,
                              GL_LINE_WIDTH,
                              GL_POINT_SIZE,
                              GL_CURRENT_COLOR,
                              GL_CURRENT_NORMAL,
                              GL_LIGHT_MODEL_TWO_SIDE,
                              GL_ATTRIB_STACK_DEPTH,
                              GL_VERTEX_ARRAY,
                              GL_NORMAL_ARRAY,
                              GL_COLOR_ARRAY,
                              GL_TEXTURE_COORD_ARRAY,
                              GL_ARRAY_BUFFER_BINDING,
                              GL_ELEMENT_ARRAY_BUFFER_BINDING,
                              GL_CLIENT_ATTRIB_STACK_DEPTH})
        glGetFloatv(name, room());
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, room());
    return state;
}

/// The bytes that the block's buffer holds.
GLint bufferBytes(const BasicClass& block, DrawBuffers::Buffer buffer)
{
    // Stays 0 if the block has no such buffer: its name is then 0, and the query fails without
    // writing.
    GLint bytes = 0;
    glBindBuffer(GL_ARRAY_BUFFER, block.bufferName(buffer));
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    // Unbinds again, since a bound array buffer would change the meaning of later vertex pointers.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return bytes;
}

} // namespace

TEST_F(BlockDrawing, FaceModesColourTheFrontAndTheBack)
{
    // Each case gives the mode, then the colour seen from the front and from behind. Among these
    // modes, Surface alone tells the sides apart; Normal and Isosurfaces use the front colour for
    // both.
    const std::tuple<FaceMode, QColor, QColor> cases[] = {
        {FaceMode::Off, GlCanvas::kBackground, GlCanvas::kBackground},
        {FaceMode::Normal, Qt::yellow, Qt::yellow},
        {FaceMode::Surface, Qt::yellow, Qt::cyan},
        {FaceMode::Hidden, Qt::white, Qt::white},
        {FaceMode::Isosurfaces, Qt::yellow, Qt::yellow}};
    for (const auto& [mode, front, back] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        grid->viewFlags.faceMode = mode;
        render();
        EXPECT_THAT(canvas.colorAt(1.5, 1.2), Shows(front));
        EXPECT_THAT(canvas.colorAt(4.3, 1.2), Shows(GlCanvas::kBackground));
        render(180);
        EXPECT_THAT(canvas.colorAt(1.5, 1.2), Shows(back));
    }
}

TEST_F(BlockDrawing, VertexColoursShowOnlyInMaterialMode)
{
    // One colour is needed for each corner of each triangle, not for each point of the grid.
    grid->vertexColors.assign(grid->triangleVertexCount(), {0, 255, 0, 255});
    render();
    EXPECT_THAT(canvas.colorAt(1.5, 1.2), Shows(Qt::yellow));
    grid->viewFlags.faceMode = FaceMode::Material;
    render();
    EXPECT_THAT(canvas.colorAt(1.5, 1.2), Shows(Qt::green));
}

TEST_F(BlockDrawing, FlatFacesDrawFromAVertexATriangleAndLookAsCornerByCorner)
{
    // Curved and turned, so that every triangle catches the light at an angle of its own. Vertex
    // colours, which these modes ignore, keep the copy drawing corner by corner.
    for (_DREAL3& point : grid->points)
        point.z = std::sin(point.x * 1.3) * std::cos(point.y * 0.7);
    // Moved points reach the drawing only through prepare, and the clone must be taken after it to
    // start from the same shape.
    ASSERT_EQ(grid->prepare(), errNone);
    const std::unique_ptr<GridClass> byCorner = grid->clone();
    const auto draw = [&](GridClass& block) {
        EXPECT_EQ(block.updateDrawData({FunctionMode::Vertex, 0, ValueRange::between(0, 4)}, false),
                  errNone);
        if (&block == byCorner.get())
            block.vertexColors.assign(block.triangleVertexCount(), {0, 255, 0, 255});
        return canvas.render([&] {
            glRotatef(35, 1, 1, 0);
            block.draw(style);
        });
    };
    for (const FaceMode mode : {FaceMode::Normal, FaceMode::Surface, FaceMode::Function}) {
        SCOPED_TRACE(static_cast<int>(mode));
        grid->viewFlags.faceMode = byCorner->viewFlags.faceMode = mode;
        EXPECT_EQ(draw(*grid), draw(*byCorner));
    }
    const GLint vertexBytes = bufferBytes(*grid, DrawBuffers::CornerPositions);
    // The grid has 25 points and 32 triangles, so this allows at most 57 vertices, against the 96
    // that drawing corner by corner takes.
    EXPECT_LE(vertexBytes, (grid->CountOfVertices() + countOf(grid->triangles)) * sizeof(Float3));
    EXPECT_EQ(bufferBytes(*byCorner, DrawBuffers::CornerPositions),
              grid->triangleVertexCount() * sizeof(Float3));
}

TEST_F(BlockDrawing, TrianglesOfPointsInOrderDrawWithoutIndicesAndLookTheSame)
{
    // As in a file of separate triangles: the triangles take the points three at a time. In the
    // copy the first two triangles trade their points, so that it needs its indices.
    std::unique_ptr<MeshClass> inOrder = separateTriangles(*makeTriangles(4, 4));
    for (_DREAL3& point : inOrder->points)
        point.z = std::sin(point.x * 1.3) * std::cos(point.y * 0.7);
    std::unique_ptr<MeshClass> traded = inOrder->clone();
    // Points and corners are swapped together, so triangle 0 now names points 3, 4, 5, which hold
    // the old places of 0, 1, 2. Shape and drawing order stay the same, and only the need for
    // indices differs.
    std::swap_ranges(traded->points.begin(), traded->points.begin() + 3,
                     traded->points.begin() + 3);
    std::vector<int>& corners = traded->cells[cellTriangle];
    std::swap_ranges(corners.begin(), corners.begin() + 3, corners.begin() + 3);
    const auto drawn = [&](MeshClass& mesh) {
        EXPECT_EQ(mesh.prepare(), errNone);
        EXPECT_EQ(mesh.constructViewFaces({}), errNone);
        mesh.frontFaceColor = {{1, 1, 0}};
        mesh.viewFlags.faceMode = FaceMode::Normal;
        EXPECT_EQ(mesh.updateDrawData({}, true), errNone);
        return canvas.render([&] {
            glRotatef(35, 1, 1, 0);
            mesh.draw(style);
        });
    };
    EXPECT_EQ(drawn(*inOrder), drawn(*traded));
    // Buffer name 0 means that no index buffer was ever made.
    EXPECT_EQ(inOrder->bufferName(DrawBuffers::Triangles), 0U);
    EXPECT_NE(traded->bufferName(DrawBuffers::Triangles), 0U);
}

TEST_F(BlockDrawing, FacesDrawnAnotherWayAfterAChangeLookAsThoseOfAFreshCopy)
{
    // The ways share buffers with elements of other kinds: flat faces with a vertex function take
    // a vertex a triangle, with a cell function a corner; smooth faces an element a point.
    std::unique_ptr<MeshClass> mesh = withCellNumbers(makeTriangles(4, 4));
    addVertexField(*mesh, [](const _DREAL3& point) { return point.x; });
    // The two pointers need a cast to the common base, since the braces must hold a single type.
    for (BasicClass* block :
         {static_cast<BasicClass*>(grid.get()), static_cast<BasicClass*>(mesh.get())})
        for (_DREAL3& point : block->points)
            point.z = std::sin(point.x * 1.3) * std::cos(point.y * 0.7);
    grid = withCellNumbers(std::move(grid));
    ASSERT_EQ(grid->prepare(), errNone);
    ASSERT_EQ(mesh->prepare(), errNone);
    ASSERT_EQ(mesh->constructViewFaces({}), errNone);
    mesh->viewFlags.faceMode = grid->viewFlags.faceMode = FaceMode::Function;
    const auto drawn = [&](BasicClass& block, FunctionMode mode, bool smooth) {
        EXPECT_EQ(block.updateDrawData({mode, 0, ValueRange::between(0, 16)}, smooth), errNone);
        return canvas.render([&] {
            glRotatef(35, 1, 1, 0);
            block.draw(style);
        });
    };
    // Each step changes the way the faces are drawn, and the last returns to the first way after
    // smooth drawing. Leftovers of the previous layout in a shared buffer would show as a
    // difference from the clone.
    const std::pair<FunctionMode, bool> steps[] = {{FunctionMode::Vertex, false},
                                                   {FunctionMode::Cell, false},
                                                   {FunctionMode::Vertex, true},
                                                   {FunctionMode::Vertex, false}};
    for (const auto& [mode, smooth] : steps) {
        SCOPED_TRACE(static_cast<int>(mode) * 2 + smooth);
        // The clone has buffers of its own and fills them from nothing, whereas the block goes on
        // with those of the earlier steps.
        EXPECT_EQ(drawn(*grid, mode, smooth), drawn(*grid->clone(), mode, smooth));
        EXPECT_EQ(drawn(*mesh, mode, smooth), drawn(*mesh->clone(), mode, smooth));
    }
}

TEST_F(BlockDrawing, FunctionShowsTheWholeScaleUnlitWithAndWithoutTheTexture)
{
    render();
    grid->viewFlags.faceMode = FaceMode::Function;
    // With the light off, lit faces would come out darker than the scale, so the full colours
    // below show that this mode draws without lighting.
    glDisable(GL_LIGHT0);
    render();
    // The function is x and the range 0 to 4, so the left edge shows the start of the scale, x = 2
    // its middle and the right edge its end.
    EXPECT_THAT(canvas.colorAt(0.02, 1), Shows(qRgb(0, 0, 224)));
    EXPECT_THAT(canvas.colorAt(2, 1), Shows(qRgb(0, 224, 0)));
    EXPECT_THAT(canvas.colorAt(3.97, 1), Shows(qRgb(224, 0, 0)));

    scale.build(1, true); // Not uploaded, so only colours per vertex can be grey.
    // The texture still holds the coloured scale, so grey proves that the colours were taken from
    // the rebuilt scale and not from the texture.
    style.withoutTexture = true;
    render();
    EXPECT_THAT(canvas.colorAt(0, 1), Shows(Qt::black));
    EXPECT_THAT(canvas.colorAt(2, 1), Shows(qRgb(124, 124, 124)));
}

TEST_F(BlockDrawing, ValuesThatAreNotFiniteShowTheScalesMinimumWithAndWithoutTheTexture)
{
    std::vector<_DREAL>& values = grid->vertexFunctions[0];
    // The values are changed in place without another prepare; the updateDrawData in render picks
    // them up. Its range is given as 0 to 4, so the infinities cannot stretch it.
    values[grid->pointIndex(2, 2, 0)] = std::numeric_limits<double>::quiet_NaN();
    values[grid->pointIndex(3, 1, 0)] = std::numeric_limits<double>::infinity();
    values[grid->pointIndex(1, 3, 0)] = -std::numeric_limits<double>::infinity();
    grid->viewFlags.faceMode = FaceMode::Function;
    glDisable(GL_LIGHT0);
    for (const bool withoutTexture : {false, true}) {
        SCOPED_TRACE(withoutTexture);
        style.withoutTexture = withoutTexture;
        render();
        // Positive infinity also takes the minimum, not the maximum.
        for (const auto& [x, y] : {std::pair{2, 2}, {3, 1}, {1, 3}})
            EXPECT_THAT(canvas.colorAt(x, y), Shows(qRgb(0, 0, 224))) << x << ", " << y;
        // Looks on all sides of the first two points, where a triangle lost because of its
        // corner's value would leave a hole.
        for (const double x : {1.8, 2.2, 2.8, 3.2})
            for (const double y : {0.8, 1.2, 1.8, 2.2, 2.8, 3.2})
                EXPECT_FALSE(isNear(canvas.colorAt(x, y), GlCanvas::kBackground)) << x << ", " << y;
    }
}

TEST_F(BlockDrawing, BlockColourOverridesTheFunction)
{
    grid->viewFlags.faceMode = FaceMode::Function;
    grid->blockColor = {{1, 0, 1}};
    render();
    EXPECT_THAT(canvas.colorAt(2, 1), Shows(Qt::magenta));
}

TEST_F(BlockDrawing, TransparentFacesBlendByTheirOwnColour)
{
    grid->viewFlags.transparent = true;
    grid->setOpacity(0.5);
    render();
    // Half of yellow gives 128 in red and green, and what lies behind adds 64 there. Blue stays at
    // 0, because yellow has none to let the background through.
    EXPECT_THAT(canvas.colorAt(1.5, 1.2), Shows(qRgb(128 + 64, 128 + 64, 0)));
}

TEST_F(BlockDrawing, PointsLinesAndHighlightsLieOverTheFaces)
{
    grid->viewFlags.showPoints = true;
    grid->viewFlags.edgeMode = EdgeMode::Surface;
    // In a grid five points wide, point 6 is (1, 1), so this edge is a diagonal through (0.5,
    // 0.5), where no grid line runs.
    grid->boundaryEdges = {{0, 6}};
    grid->boundaryEdgeColor = {{0, 1, 0}};
    ASSERT_EQ(grid->constructNeighbourBox({3, 3, 0}, 1), errNone);
    render();
    EXPECT_THAT(canvas.colorAt(2, 2), Shows(Qt::magenta));
    EXPECT_THAT(canvas.colorAt(2, 2.5), Shows(Qt::blue));
    EXPECT_THAT(canvas.colorAt(0.5, 0.5), Shows(Qt::green));
    EXPECT_THAT(canvas.colorAt(3.5, 3.3), Shows(Qt::red));

    // Without this the neighbour box would still colour (3.5, 3.3) red in the next picture.
    grid->clearSelectedFaces();
    canvas.render([&] {
        grid->draw(style);
        // Drawn after the block so that it lies over the faces. Triangle 2 marks its whole cell,
        // here the square from (0, 1) to (1, 2).
        grid->drawTriangleCell(2);
    });
    EXPECT_THAT(canvas.colorAt(3.5, 3.3), Shows(Qt::yellow));
    EXPECT_THAT(canvas.colorAt(0.5, 1.3), Shows(Qt::red));
}

TEST_F(BlockDrawing, PointsFollowThePlaneUnlessAllAreDrawn)
{
    grid->viewFlags.showPoints = true;
    // Fills the buffers with the points of the whole grid first, so that the next picture also
    // shows whether the cut replaces them.
    render();
    ASSERT_EQ(grid->intersectIJK({1, -1, -1}), errNone);
    render();
    EXPECT_THAT(canvas.colorAt(1, 2), Shows(Qt::magenta));
    EXPECT_THAT(canvas.colorAt(2, 2), Shows(GlCanvas::kBackground));
    style.drawAllPoints = true;
    render();
    EXPECT_THAT(canvas.colorAt(2, 2), Shows(Qt::magenta));
}

TEST_F(BlockDrawing, IsolinesTakeTheirOwnOrTheFunctionsColour)
{
    grid->viewFlags.faceMode = FaceMode::Function;
    grid->viewFlags.showIsolines = true;
    // Isolines are switched on but none exist yet, which must draw without trouble. This also
    // hands the block its function, as generateLines is told only levels and a palette size.
    render();
    grid->generateLines({.levels = 2, .paletteSize = 2});
    render();
    // The line at x = 2 follows the middle value of the range 0 to 4.
    EXPECT_THAT(canvas.colorAt(2, 1.5), Shows(Qt::white));
    style.isolineColors = true;
    render();
    EXPECT_THAT(canvas.colorAt(2, 1.5), Shows(qRgb(127, 0, 127)));
}

TEST_F(BlockDrawing, LeavesTheOpenGlStateAlone)
{
    const std::vector<float> before = openGlState();
    // Members not named here go back to their defaults, the face mode among them, so the loop sets
    // it afterwards.
    grid->viewFlags = {.showPoints = true,
                       .edgeMode = EdgeMode::Contour,
                       .transparent = true,
                       .showIsolines = true};
    style.isolineColors = true;
    settings.pointThickness = settings.lineThickness = 0;
    for (const FaceMode mode : {FaceMode::Material, FaceMode::Function}) {
        grid->viewFlags.faceMode = mode;
        render();
        grid->generateLines({.levels = 9, .paletteSize = 9});
        // Draws once more now that there are isolines, so their state changes are covered along
        // with those of points, edges and blending.
        render();
        grid->drawTriangleCell(0);
        EXPECT_EQ(openGlState(), before);
    }
}

TEST_F(BlockDrawing, BuffersAreFilledOnlyWhenShownAndChanged)
{
    grid->viewFlags.faceMode = FaceMode::Off;
    render();
    // With faces off nothing has been uploaded, so the buffer has not even got a name.
    EXPECT_EQ(grid->bufferName(DrawBuffers::CornerPositions), 0U);

    grid->viewFlags.faceMode = FaceMode::Normal;
    const QImage first = render();
    grid->points[0] = {-9, -9, 0};
    // The point has moved, but the buffers keep the old position until prepare marks the change.
    EXPECT_EQ(render(), first);
    ASSERT_EQ(grid->prepare(), errNone);
    EXPECT_NE(render(), first);
}

TEST_F(BlockDrawing, ABlockDeletesItsOwnBuffersAndNoOthers)
{
    const QImage first = render();
    const unsigned faces = grid->bufferName(DrawBuffers::CornerPositions);
    // A block that was never drawn has no buffers, and deleting it must leave those of others
    // alone.
    makeGrid(2, 2, 2).reset();
    // The clone dies at the end of this expression. If it had copied the buffer names, it would
    // take the grid's buffers with it and the next render would differ.
    EXPECT_EQ(canvas.render([&] { grid->clone()->draw(style); }), first);
    EXPECT_EQ(render(), first);
    grid.reset();
    EXPECT_FALSE(glIsBuffer(faces));
}

TEST_F(BlockDrawing, TheScaleReusesOneTexture)
{
    const auto uploadedName = [this] {
        GLint name = 0;
        scale.upload();
        // Reads the name back from the binding, so this relies on upload leaving its texture
        // bound. The fixture has already uploaded once, and a new texture for each upload would
        // give a new name.
        glGetIntegerv(GL_TEXTURE_BINDING_1D, &name);
        return name;
    };
    const GLint first = uploadedName();
    EXPECT_EQ(uploadedName(), first);
}

TEST(LargeBlockDrawing, EveryTriangleAndLineOfAManyTimesLargerBlockIsDrawn)
{
    // Big enough that the faces and lines are sent to OpenGL in several parts: any part lost or
    // drawn from the wrong place leaves the background showing.
    GlCanvas canvas;
    // The blocks reach from 0 to 256, so the view lies wholly inside them and no pixel may show
    // the background.
    canvas.setViewedRange(1, 255);
    ColorScaleTexture scale;
    DrawSettings settings;
    const BlockStyle style{scale, settings};
    const std::unique_ptr<GridClass> grid = makeGrid(257, 257, 1);
    const std::unique_ptr<MeshClass> mesh = makeTriangles(256, 256);
    const std::unique_ptr<MeshClass> separate = separateTriangles(*mesh);
    ASSERT_EQ(grid->prepare(), errNone);
    for (MeshClass* each : {mesh.get(), separate.get()}) {
        ASSERT_EQ(each->prepare(), errNone);
        // Meshes need their faces constructed before they have anything to draw, while the grid is
        // ready after prepare.
        ASSERT_EQ(each->constructViewFaces({}), errNone);
    }
    // A grid draws its flat faces from a vertex a triangle; a mesh its smooth faces by index, and
    // separate triangles without indices.
    const std::tuple<BasicClass*, EdgeMode, QColor> cases[] = {
        {grid.get(), EdgeMode::Off, Qt::yellow},
        {mesh.get(), EdgeMode::Off, Qt::yellow},
        {separate.get(), EdgeMode::Off, Qt::yellow},
        {grid.get(), EdgeMode::Surface, Qt::blue}};
    for (const auto& [block, edges, shown] : cases) {
        SCOPED_TRACE(shown.name().toStdString());
        block->frontFaceColor = {{1, 1, 0}};
        block->edgeColor = {{0, 0, 1}};
        // Edges are drawn without faces, so that a missing line uncovers the background instead of
        // a yellow face.
        block->viewFlags.faceMode = edges == EdgeMode::Off ? FaceMode::Normal : FaceMode::Off;
        block->viewFlags.edgeMode = edges;
        ASSERT_EQ(block->updateDrawData({}, true), errNone);
        canvas.render([&] { block->draw(style); });
        // The canvas is 200 pixels wide for 254 units, about 1.27 units a pixel. Grid lines one
        // unit apart thus cover every pixel, and the blue case can demand a full canvas just as
        // the faces do.
        EXPECT_EQ(canvas.countPixels(shown), 200 * 200);
    }
}
