#include "base/ColorScaleTexture.h"
#include "base/OpenGL.h"
#include "support/Blocks.h"
#include "support/GlCanvas.h"
#include "support/MemoryLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

/// The draws of triangles since the last reset, and the most vertices that one of them took.
struct TriangleDraws {
    int count = 0;
    GLsizei largest = 0;

    void note(GLenum mode, GLsizei vertices)
    {
        if (mode != GL_TRIANGLES)
            return;
        ++count;
        largest = std::max(largest, vertices);
    }
};
TriangleDraws triangleDraws;

} // namespace

// The linker sends the program's calls of these here.
extern "C" void __real_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
extern "C" void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    triangleDraws.note(mode, count);
    __real_glDrawElements(mode, count, type, indices);
}

extern "C" void __real_glDrawArrays(GLenum mode, GLint first, GLsizei count);
extern "C" void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    triangleDraws.note(mode, count);
    __real_glDrawArrays(mode, first, count);
}

namespace {

// The smallest slice holds 16384 triangles. This surface of some 300,000 smooth triangles has its
// points in rows, so that it draws by index; its copy with three points a triangle draws them in
// order.
TEST(FaceSlices, FollowTheFreeMemoryAndLookTheSameInAnySize)
{
    constexpr GLsizei kSmallestSlice = 3 * 16384;
    GlCanvas canvas;
    canvas.setViewedRange(-1, 390);
    ColorScaleTexture scale;
    DrawSettings settings;
    const BlockStyle style{scale, settings};
    std::unique_ptr<MeshClass> byIndex = makeTriangles(389, 389);
    for (_DREAL3& point : byIndex->points)
        point.z = 20 * std::sin(point.x / 30) * std::cos(point.y / 20);
    std::unique_ptr<MeshClass> inOrder = separateTriangles(*byIndex);
    // The first frame after a fill ends a load, whose peak it keeps: by index, where the block
    // holds little beside the renderer, in the smallest slices.
    const struct {
        const char* name;
        MeshClass* mesh;
        bool smallestFirst;
    } cases[] = {{"by index", byIndex.get(), true}, {"in order", inOrder.get(), false}};
    for (const auto& [name, mesh, smallestFirst] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(mesh->prepare(), errNone);
        ASSERT_EQ(mesh->constructViewFaces({}), errNone);
        mesh->frontFaceColor = {{1, 1, 0}};
        mesh->backFaceColor = {{0, 1, 1}};
        mesh->viewFlags.faceMode = FaceMode::Surface;
        ASSERT_EQ(mesh->updateDrawData({}, true), errNone);
        const int slices = static_cast<int>((3 * mesh->triangles.size() - 1) / kSmallestSlice) + 1;
        const auto drawn = [&] {
            triangleDraws = {};
            return canvas.render([&] {
                glRotatef(35, 1, 1, 0);
                mesh->draw(style);
            });
        };

        const QImage first = drawn();
        EXPECT_EQ(triangleDraws.largest == kSmallestSlice, smallestFirst);
        const QImage plenty = drawn();
        EXPECT_LT(triangleDraws.count, slices / 2);
        EXPECT_GT(triangleDraws.largest, 2 * kSmallestSlice);
        QImage little;
        {
            // Enough for the smallest slices, and little beyond.
            const AddressSpaceLimit limit(60e6);
            little = drawn();
        }
        EXPECT_EQ(triangleDraws.count, slices);
        EXPECT_EQ(triangleDraws.largest, kSmallestSlice);
        EXPECT_LT(canvas.countPixels(GlCanvas::kBackground), 150 * 150);
        EXPECT_EQ(little, plenty);
        EXPECT_EQ(first, plenty);
    }
}

} // namespace
