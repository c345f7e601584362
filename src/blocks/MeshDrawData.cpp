#include "blocks/MeshFaces.h"
#include "blocks/MeshFlags.h"
#include "blocks/SmoothNormals.h"

namespace {

std::vector<int> usedPoints(int pointCount, std::span<const Triangle> triangles)
{
    std::vector<std::uint8_t> used(pointCount);
    for (const Triangle& triangle : triangles) {
        for (const int point : triangle)
            used[point] = 1;
    }
    return flaggedIndices(used);
}

/// Gives all the triangle corners of a face the value of that face.
template <typename ValueOf>
auto spreadOverCorners(std::span<const MeshFace> faces, int cornerCount, ValueOf valueOf)
{
    std::vector<decltype(valueOf(faces.front()))> values;
    values.reserve(cornerCount);
    for (const MeshFace& face : faces)
        values.insert(values.end(), 3 * face.triangleCount(), valueOf(face));
    return values;
}

std::vector<ByteColor> materialColors(const MeshClass& mesh, std::span<const MeshFace> faces,
                                      double opacity)
{
    return spreadOverCorners(faces, mesh.triangleVertexCount(), [&](const MeshFace& face) {
        return materialColor(mesh.material(face.kind(), face.cellIndex) + 1LL,
                             static_cast<float>(opacity));
    });
}

float scaleCoordinate(double value, const ValueRange& range)
{
    const double width = static_cast<double>(range.max) - range.min;
    return static_cast<float>((value - range.min) / (width > 1e-8 ? width : 1.0));
}

std::vector<float> cellCoordinates(const MeshClass& mesh, std::span<const MeshFace> faces,
                                   const ShownFunction& function)
{
    const KindTable<_DREAL>& values = mesh.cellFunctions[function.index];
    return spreadOverCorners(faces, mesh.triangleVertexCount(), [&](const MeshFace& face) {
        return scaleCoordinate(values[face.kind()][face.cellIndex], function.range);
    });
}

std::vector<float> vertexCoordinates(const MeshClass& mesh, const ShownFunction& function)
{
    const std::vector<_DREAL>& values = mesh.vertexFunctions[function.index];
    std::vector<float> coordinates;
    coordinates.reserve(mesh.triangleVertexCount());
    for (const Triangle& triangle : mesh.triangles) {
        for (const int point : triangle)
            coordinates.push_back(scaleCoordinate(values[point], function.range));
    }
    return coordinates;
}

} // namespace

errors MeshClass::updateDrawData(const ShownFunction& function, bool smooth)
{
    return guarded("updateDrawData", [&] {
        if (m_faceChoice && m_faceChoice->innerFaces != viewFlags.viewInnerEdges)
            throwIfFailed(constructViewFaces(m_faceChoice->materials));
        if (!m_built.triangles)
            constructTriangles();
        if (m_built.smoothNormals != smooth)
            constructNormals(smooth);
        if (const Coloring coloring = coloringFor(function); m_built.coloring != coloring)
            constructColors(coloring);
        if (!m_built.edges && viewFlags.edgeMode != EdgeMode::Off)
            constructEdges();
    });
}

/// The points to show come with them, because they can be picked while they are not drawn.
void MeshClass::constructTriangles()
{
    triangles = triangulate(*this, m_viewFaces);
    trianglesChanged();
    viewPointIndices = usedPoints(CountOfVertices(), triangles);
    viewPointsChanged();
    m_built.triangles = true;
}

void MeshClass::constructNormals(bool smooth)
{
    if (smooth)
        normals = smoothNormals(points, triangles);
    else
        constructFlatNormals();
    normalsChanged();
    m_built.smoothNormals = smooth;
}

MeshClass::Coloring MeshClass::coloringFor(const ShownFunction& function) const
{
    Coloring coloring;
    if (viewFlags.faceMode == FaceMode::Material && cellMaterials)
        coloring.materialOpacity = viewFlags.opacity;
    if (viewFlags.faceMode == FaceMode::Function && hasFunction(function))
        coloring.function = function;
    return coloring;
}

void MeshClass::constructColors(const Coloring& coloring)
{
    funcCoords = std::vector<float>();
    vertexColors = std::vector<ByteColor>();
    faceColorsChanged();
    m_built.coloring = {};

    if (coloring.materialOpacity)
        vertexColors = materialColors(*this, m_viewFaces, *coloring.materialOpacity);
    else if (coloring.function.mode == FunctionMode::Cell)
        funcCoords = cellCoordinates(*this, m_viewFaces, coloring.function);
    else if (coloring.function.mode == FunctionMode::Vertex)
        funcCoords = vertexCoordinates(*this, coloring.function);
    m_built.coloring = coloring;
}

void MeshClass::constructEdges()
{
    edges = outlineEdges(CountOfVertices(), EdgeChoice::All,
                         [this](auto add) { forEachOutline(*this, m_viewFaces, add); });
    edgesChanged();
    m_built.edges = true;
}
