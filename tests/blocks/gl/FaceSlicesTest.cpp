#include "base/ColorScaleTexture.h"
#include "base/OpenGL.h"
#include "support/Blocks.h"
#include "support/GlCanvas.h"
#include "support/MemoryLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

/// The triangle draws by index since the last reset, and the most vertices that one of them took.
struct IndexedDraws {
    int count = 0;
    GLsizei largest = 0;
};
IndexedDraws indexedDraws;

} // namespace

// The linker sends the program's calls of this here.
extern "C" void __real_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
extern "C" void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    if (mode == GL_TRIANGLES) {
        ++indexedDraws.count;
        indexedDraws.largest = std::max(indexedDraws.largest, count);
    }
    __real_glDrawElements(mode, count, type, indices);
}

namespace {

// The smallest slice by index holds 16384 triangles, and this surface of some 300,000 smooth
// triangles has its points in rows, so that it draws by index.
TEST(FaceSlices, FollowTheFreeMemoryAndLookTheSameInAnySize)
{
    constexpr GLsizei kSmallestSlice = 3 * 16384;
    GlCanvas canvas;
    canvas.setViewedRange(-1, 390);
    ColorScaleTexture scale;
    DrawSettings settings;
    const BlockStyle style{scale, settings};
    const std::unique_ptr<MeshClass> mesh = makeTriangles(389, 389);
    for (_DREAL3& point : mesh->points)
        point.z = 20 * std::sin(point.x / 30) * std::cos(point.y / 20);
    ASSERT_EQ(mesh->prepare(), errNone);
    ASSERT_EQ(mesh->constructViewFaces({}), errNone);
    mesh->frontFaceColor = {{1, 1, 0}};
    mesh->backFaceColor = {{0, 1, 1}};
    mesh->viewFlags.faceMode = FaceMode::Surface;
    ASSERT_EQ(mesh->updateDrawData({}, true), errNone);
    const int slices = static_cast<int>((3 * mesh->triangles.size() - 1) / kSmallestSlice) + 1;
    const auto drawn = [&] {
        indexedDraws = {};
        return canvas.render([&] {
            glRotatef(35, 1, 1, 0);
            mesh->draw(style);
        });
    };

    const QImage plenty = drawn();
    EXPECT_LT(indexedDraws.count, slices / 2);
    EXPECT_GT(indexedDraws.largest, 2 * kSmallestSlice);
    QImage little;
    {
        // Enough for the smallest slices, and little beyond.
        const AddressSpaceLimit limit(60e6);
        little = drawn();
    }
    EXPECT_EQ(indexedDraws.count, slices);
    EXPECT_EQ(indexedDraws.largest, kSmallestSlice);
    EXPECT_LT(canvas.countPixels(GlCanvas::kBackground), 150 * 150);
    EXPECT_EQ(little, plenty);
}

} // namespace
