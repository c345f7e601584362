#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>

/// The OpenGL buffer objects of a block, and which of them are out of date. The names are taken
/// from OpenGL at the first fill and given back on destruction, so a block that was never drawn
/// owns none. A copy starts without buffers.
///
/// Where OpenGL can draw from the program's own memory, a large buffer is written in pages of
/// ours that the buffer object then takes as they are. A buffer of OpenGL's own is cleared by the
/// driver before it is written, which for the tens of megabytes of a million triangles costs more
/// than writing them.
class DrawBuffers {
public:
    enum Buffer {
        // One element a point, or indices into them.
        Positions,
        Normals,
        Coordinates,
        Triangles,
        ViewPoints,
        Lines,
        // One element a triangle corner, for attributes that differ between the corners of a point;
        // or, for flat faces, one element a vertex of those that `Triangles` then numbers.
        CornerPositions,
        CornerNormals,
        CornerCoordinates,
        CornerColors,
        BufferCount
    };

    DrawBuffers();
    DrawBuffers(const DrawBuffers&);
    DrawBuffers& operator=(const DrawBuffers&) = delete;
    ~DrawBuffers();

    void invalidate(Buffer buffer) { m_upToDate.reset(buffer); }
    void invalidateAll() { m_upToDate.reset(); }
    bool isUpToDate(Buffer buffer) const { return m_upToDate[buffer]; }

    /// Unless the buffer is up to date, gives it room for `count` elements and lets `write` fill
    /// them in place through a `std::span<Element>`, so that no second copy is made on the way.
    template <typename Element, typename Write>
    void fill(Buffer buffer, std::size_t count, Write write)
    {
        if (m_upToDate[buffer])
            return;
        if (void* data = map(buffer, count * sizeof(Element))) {
            write(std::span(static_cast<Element*>(data), count));
            unmap(buffer);
        }
    }

    /// Copies an array as it stands, unless the buffer is up to date.
    template <typename Element>
    void upload(Buffer buffer, std::span<const Element> elements)
    {
        fill<Element>(buffer, elements.size(),
                      [&](std::span<Element> data) { std::ranges::copy(elements, data.begin()); });
    }

    /// Gives back the storage of buffers that the present data does not draw from.
    void drop(std::initializer_list<Buffer> buffers);

    /// Binds the buffer to an OpenGL target, if it holds what was last filled into it and that was
    /// not empty.
    bool bind(Buffer buffer, unsigned target) const;

    /// The OpenGL name of a buffer, or 0 while it has none.
    unsigned name(Buffer buffer) const { return m_names[buffer]; }

    /// Whether the triangles were filled in since they or their attributes last changed, and in
    /// which of the three ways. Flat faces by index take their vertices from the corner buffers.
    /// Faces by index whose triangles take the points three at a time, as separate triangles do,
    /// need no `Triangles`.
    bool facesFilled = false;
    bool facesByIndex = false;
    bool facesFlat = false;
    bool facesInPointOrder = false;
    /// Whether the faces have been drawn since they were filled.
    bool facesDrawn = false;

    /// Whether a buffer that was last filled could not be given its storage, as when OpenGL ran
    /// out of memory, or the renderer had no room to draw from them. What they hold is then not
    /// drawn.
    bool ranOutOfMemory() const { return m_refused.any() || m_noRoomToDraw; }
    /// Whether the renderer had the memory that drawing from the buffers takes, when last asked.
    void setRoomToDraw(bool room) { m_noRoomToDraw = !room; }
    bool hasRoomToDraw() const { return !m_noRoomToDraw; }

    /// Whether the buffer draws from pages of the program's own.
    bool drawsFromOwnPages(Buffer buffer) const { return m_pages[buffer] != nullptr; }

private:
    class Pages;

    void* map(Buffer buffer, std::size_t bytes);
    void unmap(Buffer buffer);
    static void release(std::unique_ptr<Pages> pages);

    std::array<unsigned, BufferCount> m_names{};
    std::array<std::unique_ptr<Pages>, BufferCount> m_pages;
    // The pages being written between `map` and `unmap`.
    std::unique_ptr<Pages> m_writing;
    std::bitset<BufferCount> m_empty;
    std::bitset<BufferCount> m_refused;
    bool m_noRoomToDraw = false;
    std::bitset<BufferCount> m_upToDate;
};
