#include "blocks/DrawBuffers.h"
#include "base/OpenGL.h"
#include "base/Vec3.h"
#include "support/GlCanvas.h"

#include <QOpenGLContext>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

/// A buffer large enough to be written in pages of the program's own where OpenGL takes them.
constexpr std::size_t kLarge = 200'000;

std::vector<Float3> pattern(std::size_t count, float shift)
{
    std::vector<Float3> points(count);
    for (std::size_t index = 0; index < count; ++index)
        points[index] = {static_cast<float>(index), shift, -static_cast<float>(index) * shift};
    return points;
}

/// What OpenGL holds in the buffer, read back through it.
std::vector<Float3> heldBy(const DrawBuffers& buffers, DrawBuffers::Buffer buffer)
{
    GLint bytes = 0;
    if (!buffers.bind(buffer, GL_ARRAY_BUFFER))
        return {};
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    std::vector<Float3> held(static_cast<std::size_t>(bytes) / sizeof(Float3));
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, bytes, held.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return held;
}

} // namespace

TEST(DrawBuffers, BuffersHoldWhatWasWrittenLastThroughEverySizeAndWay)
{
    const GlCanvas canvas;
    const bool takesOwnPages =
        QOpenGLContext::currentContext()->hasExtension("GL_AMD_pinned_memory");
    DrawBuffers buffers;
    const auto filled = [&](std::size_t count, float shift) {
        buffers.invalidate(DrawBuffers::Positions);
        buffers.upload<Float3>(DrawBuffers::Positions, pattern(count, shift));
        return heldBy(buffers, DrawBuffers::Positions);
    };
    // Large to large replaces the pages that OpenGL drew from; large to small and back switches
    // between pages of ours and a store of OpenGL's.
    EXPECT_EQ(filled(kLarge, 1), pattern(kLarge, 1));
    EXPECT_EQ(buffers.drawsFromOwnPages(DrawBuffers::Positions), takesOwnPages);
    EXPECT_EQ(filled(kLarge, 2), pattern(kLarge, 2));
    EXPECT_EQ(filled(kLarge + 1000, 3), pattern(kLarge + 1000, 3));
    EXPECT_EQ(filled(10, 4), pattern(10, 4));
    EXPECT_FALSE(buffers.drawsFromOwnPages(DrawBuffers::Positions));
    EXPECT_EQ(filled(kLarge, 5), pattern(kLarge, 5));
    EXPECT_TRUE(filled(0, 6).empty());
    EXPECT_FALSE(buffers.drawsFromOwnPages(DrawBuffers::Positions));
    EXPECT_EQ(filled(kLarge, 7), pattern(kLarge, 7));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
