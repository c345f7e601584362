#include "blocks/BasicClass.h"

#include "base/ColorScaleTexture.h"
#include "base/OpenGL.h"
#include "blocks/ColorBands.h"
#include "blocks/Geometry.h"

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

void emitPoints(const BasicClass& block, bool all)
{
    glBegin(GL_POINTS);
    if (all)
        for (const _DREAL3& point : block.points)
            emitVertex(toFloat(point));
    else
        for (const int point : block.viewPointIndices)
            emitVertex(toFloat(block.points[point]));
    glEnd();
}

void emitLines(const BasicClass& block, std::span<const Edge> lines)
{
    glBegin(GL_LINES);
    for (const Edge& line : lines)
        for (const int point : line)
            emitVertex(toFloat(block.points[point]));
    glEnd();
}

/// `emitAttributes(corner)` comes before each vertex, with three corners to a triangle.
template <typename EmitAttributes>
void emitTriangles(const BasicClass& block, EmitAttributes emitAttributes)
{
    std::size_t corner = 0;
    glBegin(GL_TRIANGLES);
    for (const Triangle& triangle : block.triangles) {
        for (const int point : triangle) {
            emitAttributes(corner++);
            emitVertex(toFloat(block.points[point]));
        }
    }
    glEnd();
}

/// OpenGL ignores the colours and coordinates that a face mode does not switch on, so one list
/// serves every mode.
void emitFaces(const BasicClass& block)
{
    emitTriangles(block, [&block](std::size_t corner) {
        if (!block.normals.empty())
            emitNormal(block.cornerNormal(corner));
        if (!block.funcCoords.empty())
            glTexCoord1f(block.funcCoords[corner]);
        if (!block.vertexColors.empty())
            emitColor(block.vertexColors[corner]);
    });
}

void emitColorBands(const BasicClass& block, const ColorScaleTexture& scale)
{
    std::size_t corner = 0;
    const auto next = [&](int point) {
        return ScaleVertex{toFloat(block.points[point]), block.funcCoords[corner++]};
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

void emitFlatTriangles(std::span<const _DREAL3> points, std::span<const Triangle> triangles)
{
    glBegin(GL_TRIANGLES);
    for (const auto& [a, b, c] : triangles) {
        emitNormal(triangleNormal(points[a], points[b], points[c]));
        for (const int point : {a, b, c})
            emitVertex(toFloat(points[point]));
    }
    glEnd();
}

void emitIsolines(const BasicClass& block)
{
    glBegin(GL_LINES);
    for (std::size_t vertex = 0; vertex < block.isolineVertices.size(); ++vertex) {
        emitColor(block.isolineColors[vertex]);
        emitVertex(block.isolineVertices[vertex]);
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
    return block.viewFlags.faceMode == FaceMode::Function && !block.funcCoords.empty() &&
           !hasBlockColor(block);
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

void drawFunctionFaces(const BasicClass& block, const DisplayLists& lists, const BlockStyle& style)
{
    if (style.withoutTexture) {
        glDisable(GL_LIGHTING); // As the texture replaces the lit colour.
        emitColorBands(block, style.colorScale);
    } else {
        glEnable(GL_TEXTURE_1D);
        style.colorScale.bind();
        lists.call(DisplayLists::Faces);
    }
}

void drawFaces(const BasicClass& block, const DisplayLists& lists, const BlockStyle& style)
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
        drawFunctionFaces(block, lists, style);
    else
        lists.call(DisplayLists::Faces);
}

void drawOverlay(const BasicClass& block, const DisplayLists& lists)
{
    // Points and lines are lit by the current normal, which must not be that of the last triangle.
    const ScopedAttributes saved(GL_CURRENT_BIT | GL_POLYGON_BIT);
    // In front of the faces, but behind the lines that lie in them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.5F, 1);
    setMaterial(block.selectionColor);
    lists.call(DisplayLists::SelectedFaces);
}

void drawPoints(const BasicClass& block, const DisplayLists& lists, const BlockStyle& style)
{
    const ScopedRoundPoints round(style.settings.pointThickness);
    setMaterial(block.pointColor);
    lists.call(DisplayLists::Points);
}

void setLineStyle(const Rgba& color, int width)
{
    setMaterial(color);
    setLineWidth(width);
}

void drawLines(const BasicClass& block, const DisplayLists& lists, const BlockStyle& style)
{
    if (showsEdges(block)) {
        setLineStyle(block.edgeColor, style.settings.lineThickness);
        lists.call(DisplayLists::Lines);
    }
    if (!block.boundaryEdges.empty()) {
        setLineStyle(block.boundaryEdgeColor, style.settings.boundLineThickness);
        emitLines(block, block.boundaryEdges);
    }
    if (showsIsolines(block)) {
        setLineStyle(block.isolineColor, style.settings.isoline_width);
        if (style.isolineColors)
            glDisable(GL_LIGHTING);
        lists.call(DisplayLists::Isolines);
    }
}

} // namespace

void BasicClass::buildDisplayLists(const BlockStyle& style)
{
    if (std::exchange(m_listsAllPoints, style.drawAllPoints) != style.drawAllPoints)
        viewPointsChanged();
    if (viewFlags.showPoints)
        m_lists.compile(DisplayLists::Points, [this] { emitPoints(*this, m_listsAllPoints); });
    if (showsEdges(*this))
        m_lists.compile(DisplayLists::Lines, [this] { emitLines(*this, edges); });
    if (showsFaces(*this))
        m_lists.compile(DisplayLists::Faces, [this] { emitFaces(*this); });
    if (!selectedTriangles.empty())
        m_lists.compile(DisplayLists::SelectedFaces,
                        [this] { emitFlatTriangles(points, selectedTriangles); });
    if (showsIsolines(*this))
        m_lists.compile(DisplayLists::Isolines, [this] { emitIsolines(*this); });
}

void BasicClass::draw(const BlockStyle& style)
{
    buildDisplayLists(style);
    const ScopedAttributes saved(kBlockAttributes);
    lightBothSides();
    glDepthFunc(GL_LESS);
    if (showsFaces(*this))
        drawFaces(*this, m_lists, style);
    if (!selectedTriangles.empty())
        drawOverlay(*this, m_lists);
    if (viewFlags.showPoints)
        drawPoints(*this, m_lists, style);
    drawLines(*this, m_lists, style);
}

void BasicClass::drawTriangleCell(int triangle) const
{
    const std::vector<Triangle> cell = cellTriangles(triangle);
    const ScopedAttributes saved(kBlockAttributes);
    lightBothSides();
    setMaterial(selectionColor);
    emitFlatTriangles(points, cell);
}
