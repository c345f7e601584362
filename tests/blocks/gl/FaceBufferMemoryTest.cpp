#include "base/ColorScaleTexture.h"
#include "support/Blocks.h"
#include "support/GlCanvas.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>

// The heap that this program takes through `new`, which every standard container uses: what the
// driver takes for its buffers goes through malloc and is not counted.
namespace {

std::atomic<std::size_t> heldBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* counted(void* block)
{
    if (block == nullptr)
        return nullptr;
    const std::size_t held = heldBytes += malloc_usable_size(block);
    for (std::size_t peak = peakBytes;
         held > peak && !peakBytes.compare_exchange_weak(peak, held);) {
    }
    return block;
}

void* take(std::size_t bytes, std::size_t alignment = 0) noexcept
{
    bytes = std::max<std::size_t>(bytes, 1);
    if (alignment <= alignof(std::max_align_t))
        return counted(std::malloc(bytes));
    return counted(std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment));
}

void* takeOrThrow(std::size_t bytes, std::size_t alignment = 0)
{
    void* block = take(bytes, alignment);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void give(void* block) noexcept
{
    if (block == nullptr)
        return;
    heldBytes -= malloc_usable_size(block);
    std::free(block);
}

/// The most that was held through `new` above the moment of construction.
class HeapRise {
public:
    HeapRise() : m_before(heldBytes) { peakBytes = m_before; }
    std::size_t peak() const { return peakBytes - m_before; }

private:
    std::size_t m_before;
};

} // namespace

// Every form, so that no block is taken by one allocator and given back to another.
void* operator new(std::size_t bytes)
{
    return takeOrThrow(bytes);
}
void* operator new[](std::size_t bytes)
{
    return takeOrThrow(bytes);
}
void* operator new(std::size_t bytes, std::align_val_t alignment)
{
    return takeOrThrow(bytes, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t bytes, std::align_val_t alignment)
{
    return takeOrThrow(bytes, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t bytes, const std::nothrow_t& /*unused*/) noexcept
{
    return take(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t& /*unused*/) noexcept
{
    return take(bytes);
}
void* operator new(std::size_t bytes, std::align_val_t alignment,
                   const std::nothrow_t& /*unused*/) noexcept
{
    return take(bytes, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t bytes, std::align_val_t alignment,
                     const std::nothrow_t& /*unused*/) noexcept
{
    return take(bytes, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept
{
    give(block);
}
void operator delete[](void* block) noexcept
{
    give(block);
}
void operator delete(void* block, std::size_t /*bytes*/) noexcept
{
    give(block);
}
void operator delete[](void* block, std::size_t /*bytes*/) noexcept
{
    give(block);
}
void operator delete(void* block, std::align_val_t /*alignment*/) noexcept
{
    give(block);
}
void operator delete[](void* block, std::align_val_t /*alignment*/) noexcept
{
    give(block);
}
void operator delete(void* block, std::size_t /*bytes*/, std::align_val_t /*alignment*/) noexcept
{
    give(block);
}
void operator delete[](void* block, std::size_t /*bytes*/, std::align_val_t /*alignment*/) noexcept
{
    give(block);
}
void operator delete(void* block, const std::nothrow_t& /*unused*/) noexcept
{
    give(block);
}
void operator delete[](void* block, const std::nothrow_t& /*unused*/) noexcept
{
    give(block);
}
void operator delete(void* block, std::align_val_t /*alignment*/,
                     const std::nothrow_t& /*unused*/) noexcept
{
    give(block);
}
void operator delete[](void* block, std::align_val_t /*alignment*/,
                       const std::nothrow_t& /*unused*/) noexcept
{
    give(block);
}

// The flat faces of a lattice are as large as the model's own triangles, and a large model has
// little room to spare at its first frame: their vertices go straight into the buffers.
TEST(FaceBufferMemory, FlatFacesAreFilledWithoutACopyOfThem)
{
    GlCanvas canvas;
    canvas.setViewedRange(-1, 65);
    ColorScaleTexture scale;
    scale.build(1, false);
    scale.upload();
    DrawSettings settings;
    const BlockStyle style{scale, settings};
    const auto shown = [&](int size) {
        std::unique_ptr<GridClass> grid = withField(
            makeGrid(size, size, size), [](const _DREAL3& point) { return point.x + point.y; });
        for (_DREAL3& point : grid->points)
            point.z += std::sin(point.x / 5);
        EXPECT_EQ(grid->prepare(), errNone);
        grid->viewFlags.faceMode = FaceMode::Function;
        EXPECT_EQ(
            grid->updateDrawData({FunctionMode::Vertex, 0, ValueRange::between(0, 128)}, false),
            errNone);
        return grid;
    };
    // Once drawn small, so that the renderer has built its shaders for these faces.
    const std::unique_ptr<GridClass> small = shown(4);
    canvas.render([&] { small->draw(style); });
    const std::unique_ptr<GridClass> grid = shown(64);
    const std::size_t triangleBytes = grid->triangles.size() * sizeof(Triangle);
    std::size_t rise = 0;
    canvas.render([&] {
        const HeapRise heap;
        grid->draw(style);
        rise = heap.peak();
    });
    EXPECT_LT(canvas.countPixels(GlCanvas::kBackground), 200 * 200);
    EXPECT_LT(rise, triangleBytes / 4);
}
