#include "blocks/BasicClass.h"

#include "base/ColorScaleTexture.h"
#include "base/MemoryGuard.h"
#include "base/OpenGL.h"
#include "base/Parallel.h"
#include "base/Progress.h"
#include "blocks/ColorBands.h"
#include "blocks/Geometry.h"
#include "blocks/SmoothNormals.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace {

/// All that drawing a block changes outside its faces.
constexpr GLbitfield kBlockAttributes = GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_ENABLE_BIT |
                                        GL_LIGHTING_BIT | GL_LINE_BIT | GL_POINT_BIT;
constexpr GLbitfield kFaceAttributes =
    GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT | GL_TEXTURE_BIT;

void emitColor(const ByteColor& color)
{
    glColor4ub(color.r, color.g, color.b, color.a);
}

void emitNormal(const Float3& normal)
{
    glNormal3f(normal.x, normal.y, normal.z);
}

Float3 relative(const _DREAL3& point, const _DREAL3& origin)
{
    return toFloat(point - origin);
}

void emitLines(const BasicClass& block, std::span<const Edge> lines, const _DREAL3& origin)
{
    glBegin(GL_LINES);
    for (const Edge& line : lines)
        for (const int point : line)
            emitVertex(relative(block.points[point], origin));
    glEnd();
}

/// Marks the end of what was sent so far and starts the renderer on it. Where the driver has no
/// fences: null, after waiting for the renderer to finish.
GLsync markSent()
{
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (fence == nullptr)
        glFinish();
    else
        glFlush();
    return fence;
}

void waitFor(GLsync fence)
{
    if (fence == nullptr)
        return;
    constexpr GLuint64 kSecond = 1'000'000'000;
    while (glClientWaitSync(fence, 0, kSecond) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(fence);
}

/// The vertices of the smallest slice of faces: 16384 triangles, or 24576 lines. The renderer holds
/// some 200 bytes a triangle, so two slices cost it about 7 MB.
constexpr std::size_t kSlice = std::size_t{6} << 13;
/// The largest slice of triangles drawn in order. These have three vertices of their own, for which
/// the block already holds some 150 bytes a triangle; beside that, slices eight times larger cost
/// the renderer little more. A million separate triangles draw about 15 % faster in them.
constexpr std::size_t kInOrderSlice = std::size_t{6} << 16;
/// Flat faces by index are mostly the outer faces of a lattice, which are few beside the points
/// that its load spends its time on, and take some 40 bytes a triangle of their own. Their slices
/// of 2048 triangles keep what the renderer holds of them below that, for more waits.
constexpr std::size_t kFlatSlice = std::size_t{6} << 10;

/// What the renderer holds of triangles that it has been sent and has not yet drawn.
double heldBytes(std::size_t triangles)
{
    constexpr double kTriangleBytes = 210;
    return kTriangleBytes * static_cast<double>(triangles);
}

/// The slices of one way of drawing faces, in vertices. A large block takes the smallest where
/// memory is short, and larger ones where it is free: in the first frame after its faces were
/// filled, which ends a load, up to `firstFrame`, which is small beside what the block itself
/// holds, so that opening a file peaks where it does; in the frames after it, as a turn draws them,
/// up to `largest`.
struct SliceRange {
    std::size_t smallest;
    std::size_t firstFrame;
    std::size_t largest;
};

/// The renderer spends time on each slice whatever its size, as it loads and stores every tile that
/// the slice touches: slices eight times larger draw a million triangles by index a third faster,
/// and slices of half a million triangles draw four million a tenth faster again.
SliceRange faceSlices(const DrawBuffers& buffers)
{
    if (buffers.facesFlat)
        return {kFlatSlice, kFlatSlice, kFlatSlice};
    if (buffers.facesByIndex && !buffers.facesInPointOrder)
        return {kSlice, kSlice, 64 * kSlice};
    return {kSlice, kInOrderSlice, kInOrderSlice};
}

/// The renderer cannot fail a draw: where it finds no memory for what it is sent, or for compiling
/// its shaders, it ends the program. So a block with more than a slice of faces is drawn only where
/// this much is free: the two smallest slices in flight, the most that it is sent ahead, and room
/// for the renderer's own work.
double rendererBytes(std::size_t triangles, const DrawBuffers& buffers)
{
    constexpr double kOwnWork = 32e6;
    const std::size_t slice = faceSlices(buffers).smallest;
    return kOwnWork + heldBytes(std::min(triangles, 2 * slice / 3));
}

/// How faces are sent: the vertices of a slice, and the most slices that the renderer holds.
struct Slicing {
    std::size_t vertices = kSlice;
    std::size_t inFlight = 2;
};

/// Two slices in flight, or three of those larger than a first frame takes, so that the first
/// frame keeps its peak. A slice that the renderer rasterises slower than the next is sent then
/// holds up neither that one nor the one after it.
Slicing slicingOf(std::size_t slice, const SliceRange& range)
{
    return {slice, slice > range.firstFrame ? std::size_t{3} : std::size_t{2}};
}

/// The largest slice of the range, doubling from the smallest, whose slices in flight take no
/// more than a tenth of the memory that is free beyond what the block needs to draw at all: the
/// other blocks of the frame, and the work after it, keep their room. Slices stop growing at an
/// eighth of the block, so that the renderer still draws one while the next is sent: a million
/// triangles by index draw slower in one slice than in eight.
Slicing faceSlice(std::size_t triangles, const DrawBuffers& buffers)
{
    const SliceRange range = faceSlices(buffers);
    const std::size_t largest = buffers.facesDrawn ? range.largest : range.firstFrame;
    if (3 * triangles <= range.smallest || largest == range.smallest)
        return slicingOf(range.smallest, range);
    const double spare = (freeMemoryBytes() - rendererBytes(triangles, buffers)) / 10;
    const auto held = [&](std::size_t slice) {
        return heldBytes(slicingOf(slice, range).inFlight * slice / 3);
    };
    std::size_t slice = range.smallest;
    while (2 * slice <= largest && 8 * slice < 3 * triangles && held(2 * slice) <= spare)
        slice *= 2;
    return slicingOf(slice, range);
}

/// Hands `draw` the vertices from 0 to `count` in slices. A software renderer holds all that it
/// was sent until it rasterises it, for a million triangles more than the model itself takes. So
/// once a slice is sent, it waits for the one sent `inFlight - 1` slices before it: the renderer
/// rasterises those while the next is sent, and holds no more than `inFlight`. Slices end between
/// whole triangles and whole lines.
///
/// The first frame of a large block takes seconds, and the waits between slices are where it can
/// tell how far it has come.
template <typename Draw>
void forEachSlice(std::size_t count, const Slicing& slicing, Draw draw)
{
    const std::size_t slice = slicing.vertices;
    if (count <= slice) {
        draw(0, count);
        return;
    }
    // The fences of the slices sent ahead, as a ring whose next is the oldest.
    std::array<GLsync, 2> ahead{};
    const std::size_t ring = std::clamp<std::size_t>(slicing.inFlight - 1, 1, ahead.size());
    for (std::size_t first = 0, oldest = 0; first < count; first += slice) {
        draw(first, std::min(slice, count - first));
        waitFor(std::exchange(ahead.at(oldest), markSent()));
        oldest = (oldest + 1) % ring;
        reportProgress(static_cast<std::int64_t>(first), static_cast<std::int64_t>(count));
    }
    for (GLsync fence : ahead)
        if (fence != nullptr)
            glDeleteSync(fence); // Kept until the renderer is done with it.
}

/// Vertex arrays and the buffers bound to them for one scope.
class ScopedArrays {
public:
    explicit ScopedArrays(const DrawBuffers& buffers) : m_buffers(buffers)
    {
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    }

    ~ScopedArrays()
    {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glPopClientAttrib();
    }

    Q_DISABLE_COPY_MOVE(ScopedArrays)

    /// `point` sets the array's pointer into the bound buffer.
    template <typename Point>
    bool use(DrawBuffers::Buffer buffer, GLenum array, Point point)
    {
        if (!m_buffers.bind(buffer, GL_ARRAY_BUFFER))
            return false;
        glEnableClientState(array);
        point();
        return true;
    }

    bool usePositions(DrawBuffers::Buffer buffer)
    {
        return use(buffer, GL_VERTEX_ARRAY, [] { glVertexPointer(3, GL_FLOAT, 0, nullptr); });
    }

    static void drawInOrder(GLenum primitive, std::size_t count, const Slicing& slicing)
    {
        forEachSlice(count, slicing, [primitive](std::size_t first, std::size_t size) {
            glDrawArrays(primitive, static_cast<GLint>(first), static_cast<GLsizei>(size));
        });
    }

    void drawIndexed(DrawBuffers::Buffer indices, GLenum primitive, std::size_t count,
                     const Slicing& slicing = {})
    {
        if (count == 0 || !m_buffers.bind(indices, GL_ELEMENT_ARRAY_BUFFER))
            return;
        forEachSlice(count, slicing, [&](std::size_t first, std::size_t size) {
            // With an index buffer bound, the pointer is an offset into it.
            const auto offset = std::bit_cast<const void*>(first * sizeof(GLuint));
            glDrawElements(primitive, static_cast<GLsizei>(size), GL_UNSIGNED_INT, offset);
        });
    }

private:
    const DrawBuffers& m_buffers;
};

/// A triangle takes the colour of its last corner. Where the three corners have one normal, and
/// so one colour, that is the colour that smooth shading gives. Feedback reports each corner lit
/// with its own normal, so whoever records the frame is told.
class ScopedFlatShading {
public:
    ScopedFlatShading()
    {
        glGetIntegerv(GL_SHADE_MODEL, &m_before);
        glShadeModel(GL_FLAT);
        PenObserver::notify();
    }
    ~ScopedFlatShading()
    {
        glShadeModel(static_cast<GLenum>(m_before));
        PenObserver::notify();
    }
    Q_DISABLE_COPY_MOVE(ScopedFlatShading)

private:
    GLint m_before = GL_SMOOTH;
};

/// OpenGL ignores the colours and coordinates that a face mode does not switch on, so one set of
/// arrays serves every mode.
void callFaces(const BasicClass& block, const DrawBuffers& buffers)
{
    using B = DrawBuffers;
    ScopedArrays arrays(buffers);
    const Slicing slicing = faceSlice(block.triangles.size(), buffers);
    const auto normals = [] { glNormalPointer(GL_FLOAT, 0, nullptr); };
    const auto coordinates = [] { glTexCoordPointer(1, GL_FLOAT, 0, nullptr); };
    if (buffers.facesByIndex) {
        if (!arrays.usePositions(B::Positions))
            return;
        arrays.use(B::Normals, GL_NORMAL_ARRAY, normals);
        arrays.use(B::Coordinates, GL_TEXTURE_COORD_ARRAY, coordinates);
        if (buffers.facesInPointOrder)
            ScopedArrays::drawInOrder(GL_TRIANGLES, 3 * block.triangles.size(), slicing);
        else
            arrays.drawIndexed(B::Triangles, GL_TRIANGLES, 3 * block.triangles.size(), slicing);
        return;
    }
    if (buffers.facesFlat) {
        if (!arrays.usePositions(B::CornerPositions))
            return;
        arrays.use(B::CornerNormals, GL_NORMAL_ARRAY, normals);
        arrays.use(B::CornerCoordinates, GL_TEXTURE_COORD_ARRAY, coordinates);
        const ScopedFlatShading flat;
        arrays.drawIndexed(B::Triangles, GL_TRIANGLES, 3 * block.triangles.size(), slicing);
        return;
    }
    if (!arrays.usePositions(B::CornerPositions))
        return;
    arrays.use(B::CornerNormals, GL_NORMAL_ARRAY, normals);
    arrays.use(B::CornerCoordinates, GL_TEXTURE_COORD_ARRAY, coordinates);
    arrays.use(B::CornerColors, GL_COLOR_ARRAY,
               [] { glColorPointer(4, GL_UNSIGNED_BYTE, 0, nullptr); });
    ScopedArrays::drawInOrder(GL_TRIANGLES, 3 * block.triangles.size(), slicing);
}

void callPoints(const BasicClass& block, const DrawBuffers& buffers, bool all)
{
    ScopedArrays arrays(buffers);
    if (!arrays.usePositions(DrawBuffers::Positions))
        return;
    if (all)
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(block.points.size()));
    else
        arrays.drawIndexed(DrawBuffers::ViewPoints, GL_POINTS, block.viewPointIndices.size());
}

void callLines(const BasicClass& block, const DrawBuffers& buffers)
{
    ScopedArrays arrays(buffers);
    if (arrays.usePositions(DrawBuffers::Positions))
        arrays.drawIndexed(DrawBuffers::Lines, GL_LINES, 2 * block.edges.size());
}

void emitColorBands(const BasicClass& block, const ColorScaleTexture& scale, const _DREAL3& origin)
{
    std::size_t corner = 0;
    const auto next = [&](int point) {
        return ScaleVertex{relative(block.points[point], origin), block.cornerCoordinate(corner++)};
    };
    glBegin(GL_TRIANGLES);
    for (const auto& [a, b, c] : block.triangles) {
        for (const ScaleVertex& vertex : colorBands({next(a), next(b), next(c)}, scale.size)) {
            emitColor(scale.colorAt(vertex.coordinate));
            emitVertex(vertex.position);
        }
    }
    glEnd();
}

void emitFlatTriangles(std::span<const _DREAL3> points, std::span<const Triangle> triangles,
                       const _DREAL3& origin)
{
    glBegin(GL_TRIANGLES);
    for (const auto& [a, b, c] : triangles) {
        emitNormal(triangleNormal(points[a], points[b], points[c]));
        for (const int point : {a, b, c})
            emitVertex(relative(points[point], origin));
    }
    glEnd();
}

void emitIsolines(const BasicClass& block, const _DREAL3& origin)
{
    glBegin(GL_LINES);
    for (std::size_t vertex = 0; vertex < block.isolineVertices.size(); ++vertex) {
        emitColor(block.isolineColors[vertex]);
        emitVertex(relative(block.isolineVertices[vertex], origin));
    }
    glEnd();
}

bool hasBlockColor(const BasicClass& block)
{
    return block.blockColor.rgb != Rgb{};
}

bool showsFaces(const BasicClass& block)
{
    return block.viewFlags.faceMode != FaceMode::Off && !block.triangles.empty();
}

bool showsFunction(const BasicClass& block)
{
    return block.viewFlags.faceMode == FaceMode::Function && block.hasFunctionCoordinates() &&
           !hasBlockColor(block);
}

bool showsPoints(const BasicClass& block)
{
    return block.viewFlags.showPoints || !block.hasCells();
}

bool showsEdges(const BasicClass& block)
{
    return block.viewFlags.edgeMode != EdgeMode::Off && !block.edges.empty();
}

bool showsIsolines(const BasicClass& block)
{
    return block.viewFlags.showIsolines && !block.isolineVertices.empty();
}

void lightBothSides()
{
    glEnable(GL_LIGHTING);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
}

void setFaceMaterial(const BasicClass& block)
{
    const FaceMode mode = block.viewFlags.faceMode;
    if (hasBlockColor(block)) {
        setMaterial(block.blockColor);
    } else if (mode == FaceMode::Surface) {
        setMaterial(block.frontFaceColor, GL_FRONT);
        setMaterial(block.backFaceColor, GL_BACK);
    } else if (mode == FaceMode::Material) {
        glEnable(GL_COLOR_MATERIAL);
    } else {
        setMaterial(mode == FaceMode::Hidden ? block.faceColor : block.frontFaceColor);
    }
}

/// What a block has built to draw from.
struct Built {
    const DisplayLists& lists;
    const DrawBuffers& buffers;
    bool allPoints = false;
    _DREAL3 origin;
};

void drawFunctionFaces(const BasicClass& block, const Built& built, const BlockStyle& style)
{
    if (style.withoutTexture) {
        glDisable(GL_LIGHTING); // As the texture replaces the lit colour.
        emitColorBands(block, style.colorScale, built.origin);
    } else {
        glEnable(GL_TEXTURE_1D);
        style.colorScale.bind();
        callFaces(block, built.buffers);
    }
}

void drawFaces(const BasicClass& block, const Built& built, const BlockStyle& style)
{
    const ScopedAttributes saved(kFaceAttributes);
    // Pushed back, so that the lines and the overlay that lie in the faces win the depth test.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);
    if (block.viewFlags.transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_SRC_COLOR);
    }
    PenObserver::notify();
    setFaceMaterial(block);
    if (showsFunction(block))
        drawFunctionFaces(block, built, style);
    else
        callFaces(block, built.buffers);
}

void drawOverlay(const BasicClass& block, const Built& built)
{
    // Points and lines are lit by the current normal, which must not be that of the last triangle.
    const ScopedAttributes saved(GL_CURRENT_BIT | GL_POLYGON_BIT);
    // In front of the faces, but behind the lines that lie in them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.5F, 1);
    setMaterial(block.selectionColor);
    built.lists.call(DisplayLists::SelectedFaces);
}

void drawPoints(const BasicClass& block, const Built& built, const BlockStyle& style)
{
    const ScopedRoundPoints round(style.settings.pointThickness);
    setMaterial(block.pointColor);
    callPoints(block, built.buffers, built.allPoints);
}

void setLineStyle(const Rgba& color, int width)
{
    setMaterial(color);
    setLineWidth(width);
}

void drawLines(const BasicClass& block, const Built& built, const BlockStyle& style)
{
    if (showsEdges(block)) {
        setLineStyle(block.edgeColor, style.settings.lineThickness);
        callLines(block, built.buffers);
    }
    if (!block.boundaryEdges.empty()) {
        setLineStyle(block.boundaryEdgeColor, style.settings.boundLineThickness);
        emitLines(block, block.boundaryEdges, built.origin);
    }
    if (showsIsolines(block)) {
        setLineStyle(block.isolineColor, style.settings.isoline_width);
        if (style.isolineColors)
            glDisable(GL_LIGHTING);
        built.lists.call(DisplayLists::Isolines);
    }
}

/// The coordinates of the points, when every corner has that of its point; nothing otherwise.
/// A function of the points gives them as the buffer is filled: then they are empty.
std::optional<std::vector<float>> pointCoordinates(const BasicClass& block)
{
    std::vector<float> coordinates(block.funcCoords.empty() ? 0 : block.points.size());
    if (coordinates.empty())
        return coordinates;
    std::size_t corner = 0;
    for (const Triangle& triangle : block.triangles)
        for (const int point : triangle)
            coordinates[point] = block.funcCoords[corner++];
    corner = 0;
    for (const Triangle& triangle : block.triangles)
        for (const int point : triangle)
            if (coordinates[point] != block.funcCoords[corner++])
                return std::nullopt;
    return coordinates;
}

/// One a vertex, mapped from the value of the function at the point of each vertex.
template <typename PointOf>
void fillPointCoordinates(DrawBuffers& buffers, DrawBuffers::Buffer buffer, const BasicClass& block,
                          std::size_t count, PointOf pointOf)
{
    buffers.fill<float>(buffer, count, [&](std::span<float> at) {
        for (std::size_t vertex = 0; vertex < at.size(); ++vertex)
            at[vertex] = block.pointCoordinate(pointOf(vertex));
    });
}

void fillPositions(DrawBuffers& buffers, std::span<const _DREAL3> points, const _DREAL3& origin)
{
    buffers.fill<Float3>(DrawBuffers::Positions, points.size(), [&](std::span<Float3> positions) {
        forEachRunInParallel(points.size(), [&](std::size_t, std::size_t first, std::size_t end) {
            for (std::size_t point = first; point < end; ++point)
                positions[point] = relative(points[point], origin);
        });
    });
}

/// One a point, for triangles that take the points in order; the points after them have none.
void fillTriangleNormals(DrawBuffers& buffers, std::span<const _DREAL3> points,
                         std::span<const Triangle> triangles)
{
    buffers.fill<Float3>(DrawBuffers::Normals, points.size(), [&](std::span<Float3> at) {
        forEachRunInParallel(triangles.size(),
                             [&](std::size_t, std::size_t first, std::size_t end) {
                                 for (std::size_t triangle = first; triangle < end; ++triangle)
                                     std::fill_n(at.begin() + 3 * triangle, 3,
                                                 loneTriangleNormal(points, triangles[triangle]));
                             });
        std::fill(at.begin() + 3 * triangles.size(), at.end(), Float3{});
    });
}

/// Numbers the points that the triangles use, in the order of the points, without an array as long
/// as all the points: a grid shows few of its points.
class UsedPoints {
public:
    UsedPoints(std::size_t pointCount, std::span<const Triangle> triangles)
        : m_words(pointCount / kBits + 1)
    {
        for (const Triangle& triangle : triangles)
            for (const int point : triangle)
                m_words[word(point)] |= bit(point);
        m_before.reserve(m_words.size());
        for (const std::uint64_t bits : m_words) {
            m_before.push_back(m_count);
            m_count += std::popcount(bits);
        }
    }

    int count() const { return m_count; }
    int number(int point) const
    {
        return m_before[word(point)] + std::popcount(m_words[word(point)] & (bit(point) - 1));
    }

    /// The points in the order of their numbers.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (std::size_t at = 0; at < m_words.size(); ++at)
            for (std::uint64_t bits = m_words[at]; bits != 0; bits &= bits - 1)
                visit(static_cast<int>(at * kBits) + std::countr_zero(bits));
    }

private:
    static constexpr int kBits = 64;
    static std::size_t word(int point) { return static_cast<std::size_t>(point) / kBits; }
    static std::uint64_t bit(int point) { return std::uint64_t{1} << (point % kBits); }

    std::vector<std::uint64_t> m_words;
    std::vector<int> m_before;
    int m_count = 0;
};

/// Flat faces drawn by index. Each used point has a vertex, and the last corner of each triangle a
/// vertex that no other triangle ends at, which carries the triangle's normal: a quad of a
/// lattice needs two vertices instead of six corners. The used points come first, in their order;
/// a triangle that ends at a point where an earlier one ended takes the next vertex after them.
/// Each pass finds those vertices anew, so that nothing as large as the faces is kept beside the
/// buffers that they fill.
class FlatVertices {
public:
    explicit FlatVertices(const BasicClass& block)
        : m_block(block), m_used(block.points.size(), block.triangles), m_count(m_used.count())
    {
        forEachTriangle([this](std::size_t, const Triangle& vertices) {
            m_count = std::max(m_count, vertices[2] + 1);
        });
    }

    std::size_t count() const { return static_cast<std::size_t>(m_count); }
    int usedPointCount() const { return m_used.count(); }

    /// `visit(triangle, vertices)` in the order of the triangles.
    template <typename Visit>
    void forEachTriangle(Visit visit) const
    {
        std::vector<bool> ended(static_cast<std::size_t>(m_used.count()));
        int next = m_used.count();
        for (std::size_t triangle = 0; triangle < m_block.triangles.size(); ++triangle) {
            const auto& [a, b, c] = m_block.triangles[triangle];
            int last = m_used.number(c);
            if (ended[last])
                last = next++;
            else
                ended[last] = true;
            visit(triangle, Triangle{m_used.number(a), m_used.number(b), last});
        }
    }

    /// `visit(vertex, point)` for each vertex.
    template <typename Visit>
    void forEachVertex(Visit visit) const
    {
        int vertex = 0;
        m_used.forEach([&](int point) { visit(vertex++, point); });
        forEachTriangle([&](std::size_t triangle, const Triangle& vertices) {
            if (vertices[2] >= m_used.count())
                visit(vertices[2], m_block.triangles[triangle][2]);
        });
    }

    /// One a vertex, when the block has `funcCoords`; but empty when two corners of a vertex
    /// differ, and then the faces cannot be drawn this way.
    std::vector<float> coordinates() const
    {
        std::vector<float> coordinates(count());
        const auto forEachCorner = [&](auto visit) {
            forEachTriangle([&](std::size_t triangle, const Triangle& vertices) {
                for (std::size_t corner = 0; corner < 3; ++corner)
                    visit(vertices[corner], m_block.funcCoords[3 * triangle + corner]);
            });
        };
        forEachCorner([&](int vertex, float coordinate) { coordinates[vertex] = coordinate; });
        bool agree = true;
        forEachCorner([&](int vertex, float coordinate) {
            agree = agree && coordinates[vertex] == coordinate;
        });
        return agree ? coordinates : std::vector<float>{};
    }

private:
    const BasicClass& m_block;
    UsedPoints m_used;
    int m_count;
};

void fillFlatFaces(DrawBuffers& buffers, const BasicClass& block, const FlatVertices& flat,
                   std::span<const float> coordinates, const _DREAL3& origin)
{
    using B = DrawBuffers;
    buffers.drop({B::Normals, B::Coordinates, B::CornerColors});
    buffers.fill<Float3>(B::CornerPositions, flat.count(), [&](std::span<Float3> at) {
        flat.forEachVertex(
            [&](int vertex, int point) { at[vertex] = relative(block.points[point], origin); });
    });
    // The normal of a vertex that ends no triangle is never used.
    buffers.fill<Float3>(B::CornerNormals, flat.count(), [&](std::span<Float3> at) {
        std::fill_n(at.begin(), flat.usedPointCount(), Float3{0, 0, 1});
        flat.forEachTriangle([&](std::size_t triangle, const Triangle& vertices) {
            at[vertices[2]] = block.cornerNormal(3 * triangle);
        });
    });
    if (block.coordinatesPerPoint())
        buffers.fill<float>(B::CornerCoordinates, flat.count(), [&](std::span<float> at) {
            flat.forEachVertex(
                [&](int vertex, int point) { at[vertex] = block.pointCoordinate(point); });
        });
    else
        buffers.upload<float>(B::CornerCoordinates, coordinates);
    buffers.fill<Triangle>(B::Triangles, block.triangles.size(), [&](std::span<Triangle> at) {
        flat.forEachTriangle(
            [&](std::size_t triangle, const Triangle& vertices) { at[triangle] = vertices; });
    });
    buffers.facesFilled = buffers.isUpToDate(B::Triangles);
}

} // namespace

/// Where every corner has the attributes of its point, the triangles draw by index from arrays of
/// one element a point. Flat faces whose corners differ only in their normals draw by index from
/// arrays of a vertex a triangle and a point. The rest draw from arrays of one element a corner.
void BasicClass::buildFaceBuffers()
{
    using B = DrawBuffers;
    if (m_buffers.facesFilled)
        return;
    m_buffers.facesDrawn = false;
    std::optional<std::vector<float>> coordinates;
    if (vertexColors.empty() && !m_flatNormals)
        coordinates = pointCoordinates(*this);
    std::optional<FlatVertices> flat;
    std::vector<float> flatCoordinates;
    if (!coordinates && vertexColors.empty() && m_flatNormals) {
        flat.emplace(*this);
        if (!funcCoords.empty() && (flatCoordinates = flat->coordinates()).empty())
            flat.reset();
    }
    // Flat faces keep other elements in the buffers that the other two ways use.
    if (std::exchange(m_buffers.facesFlat, flat.has_value()) != flat.has_value())
        for (const auto buffer :
             {B::Triangles, B::CornerPositions, B::CornerNormals, B::CornerCoordinates})
            m_buffers.invalidate(buffer);
    m_buffers.facesByIndex = coordinates.has_value();
    if (m_buffers.facesByIndex) {
        buildFacesByIndex(*coordinates);
        return;
    }
    if (flat) {
        fillFlatFaces(m_buffers, *this, *flat, flatCoordinates, m_drawOrigin);
        return;
    }
    m_buffers.drop({B::Normals, B::Coordinates, B::Triangles});
    m_buffers.fill<Float3>(B::CornerPositions, 3 * triangles.size(), [this](std::span<Float3> at) {
        auto corner = at.begin();
        for (const Triangle& triangle : triangles)
            for (const int point : triangle)
                *corner++ = relative(points[point], m_drawOrigin);
    });
    m_buffers.fill<Float3>(B::CornerNormals, hasNormals() ? 3 * triangles.size() : 0,
                           [this](std::span<Float3> at) {
                               for (std::size_t corner = 0; corner < at.size(); ++corner)
                                   at[corner] = cornerNormal(corner);
                           });
    m_buffers.fill<float>(B::CornerCoordinates, hasFunctionCoordinates() ? 3 * triangles.size() : 0,
                          [this](std::span<float> at) {
                              for (std::size_t corner = 0; corner < at.size(); ++corner)
                                  at[corner] = cornerCoordinate(corner);
                          });
    m_buffers.upload<ByteColor>(B::CornerColors, vertexColors);
    m_buffers.facesFilled = m_buffers.isUpToDate(B::CornerPositions);
}

void BasicClass::buildFacesByIndex(std::span<const float> coordinates)
{
    using B = DrawBuffers;
    m_buffers.drop({B::CornerPositions, B::CornerNormals, B::CornerCoordinates, B::CornerColors});
    fillPositions(m_buffers, points, m_drawOrigin);
    if (m_separateTriangleNormals)
        fillTriangleNormals(m_buffers, points, triangles);
    else
        m_buffers.upload<Float3>(B::Normals, normals);
    if (coordinatesPerPoint())
        fillPointCoordinates(m_buffers, B::Coordinates, *this, points.size(),
                             [](std::size_t point) { return static_cast<int>(point); });
    else
        m_buffers.upload<float>(B::Coordinates, coordinates);
    m_buffers.facesInPointOrder = m_separateTriangleNormals || takesPointsInOrder(triangles);
    if (m_buffers.facesInPointOrder)
        m_buffers.drop({B::Triangles});
    else
        m_buffers.upload<Triangle>(B::Triangles, triangles);
    m_buffers.facesFilled =
        m_buffers.isUpToDate(m_buffers.facesInPointOrder ? B::Positions : B::Triangles);
}

void BasicClass::buildDrawData(const BlockStyle& style)
{
    const _DREAL3 origin = size.empty ? _DREAL3{} : (size.min + size.max) * 0.5;
    if (std::exchange(m_drawOrigin, origin) != origin) {
        m_buffers.invalidate(DrawBuffers::Positions);
        m_buffers.invalidate(DrawBuffers::CornerPositions);
        m_buffers.facesFilled = false;
        m_lists.invalidate(DisplayLists::SelectedFaces);
        m_lists.invalidate(DisplayLists::Isolines);
    }
    const bool allPoints = style.drawAllPoints || !hasCells();
    if (std::exchange(m_allPointsBuilt, allPoints) != allPoints)
        viewPointsChanged();
    if (showsPoints(*this) || showsEdges(*this))
        fillPositions(m_buffers, points, m_drawOrigin);
    if (showsPoints(*this) && !m_allPointsBuilt)
        m_buffers.upload<int>(DrawBuffers::ViewPoints, viewPointIndices);
    if (showsEdges(*this))
        m_buffers.upload<Edge>(DrawBuffers::Lines, edges);
    if (showsFaces(*this))
        buildFaceBuffers();
    if (!selectedTriangles.empty())
        m_lists.compile(DisplayLists::SelectedFaces,
                        [this] { emitFlatTriangles(points, selectedTriangles, m_drawOrigin); });
    if (showsIsolines(*this))
        m_lists.compile(DisplayLists::Isolines, [this] { emitIsolines(*this, m_drawOrigin); });
}

double BasicClass::drawingBytes() const
{
    if (showsFaces(*this) && 3 * triangles.size() > kSlice)
        return rendererBytes(triangles.size(), m_buffers);
    return 0;
}

bool BasicClass::draw(const BlockStyle& style)
{
    buildDrawData(style);
    // What the renderer cannot take is left out of the frame, and the block stays as it is.
    const double needed = drawingBytes();
    m_buffers.setRoomToDraw(needed == 0 || freeMemoryBytes() >= needed);
    if (!m_buffers.hasRoomToDraw())
        return false;
    // Only the first frame after a fill takes long enough to show how far it has come; the bar
    // would come and go with every frame of a large model that is turned.
    std::optional<UnheardProgress> quiet;
    if (m_buffers.facesDrawn)
        quiet.emplace();
    const Built built{m_lists, m_buffers, m_allPointsBuilt, m_drawOrigin};
    const ScopedAttributes saved(kBlockAttributes);
    const ScopedOrigin origin(m_drawOrigin);
    lightBothSides();
    glDepthFunc(GL_LESS);
    if (showsFaces(*this)) {
        drawFaces(*this, built, style);
        m_buffers.facesDrawn = true;
    }
    if (!selectedTriangles.empty())
        drawOverlay(*this, built);
    if (showsPoints(*this))
        drawPoints(*this, built, style);
    drawLines(*this, built, style);
    return !m_buffers.ranOutOfMemory();
}

void BasicClass::drawTriangleCell(int triangle) const
{
    const std::vector<Triangle> cell = cellTriangles(triangle);
    const ScopedAttributes saved(kBlockAttributes);
    lightBothSides();
    setMaterial(selectionColor);
    const ScopedOrigin origin(m_drawOrigin);
    emitFlatTriangles(points, cell, m_drawOrigin);
}
