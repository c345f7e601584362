/*
 * Turns the chosen faces into what is drawn: triangles, normals, colours or function coordinates,
 * and edges. `updateDrawData` compares the request with `m_built` and rebuilds what differs. Faces
 * come first and triangles second, because normals and colours are laid out by triangle corner. A
 * step records itself in `m_built` only once it is done, so one that throws is tried again on the
 * next call.
 */
#include "blocks/MeshClass.h"

#include "base/Arrays.h"
#include "blocks/FunctionScale.h"
#include "blocks/MeshFaces.h"
#include "blocks/MeshFlags.h"
#include "blocks/SmoothNormals.h"

namespace {

constexpr double kFlatRangeWidth = 1e-8;

/// Gives all the triangle corners of a face the value of that face.
template <typename ValueOf>
auto spreadOverCorners(std::span<const MeshFace> faces, int cornerCount, ValueOf valueOf)
{
    std::vector<decltype(valueOf(faces.front()))> values;
    values.reserve(cornerCount);
    // The faces must be those that `triangles` was built from, in the same order, or values land
    // on the wrong triangles. A quadrilateral has two triangles and so takes six copies.
    for (const MeshFace& face : faces)
        values.insert(values.end(), 3 * face.triangleCount(), valueOf(face));
    return values;
}

std::vector<ByteColor> materialColors(const MeshClass& mesh, std::span<const MeshFace> faces,
                                      double opacity)
{
    return spreadOverCorners(faces, mesh.triangleVertexCount(), [&](const MeshFace& face) {
        // Adding a long long widens the sum, so the largest int cannot overflow.
        return materialColor(mesh.material(face.kind(), face.cellIndex) + 1LL,
                             static_cast<float>(opacity));
    });
}

std::vector<float> cellCoordinates(const MeshClass& mesh, std::span<const MeshFace> faces,
                                   const ShownFunction& function)
{
    const FunctionScale scale(function.range, kFlatRangeWidth);
    // The index must be valid; `coloringFor` passes on only a function that `hasFunction` accepts.
    const KindTable<_DREAL>& values = mesh.cellFunctions[function.index];
    return spreadOverCorners(faces, mesh.triangleVertexCount(), [&](const MeshFace& face) {
        return scale.coordinate(values[face.kind()][face.cellIndex]);
    });
}

/// In ascending order. Triangles that take the points in order use those up to their last.
std::vector<int> usedPoints(int pointCount, std::span<const Triangle> triangles)
{
    if (!takesPointsInOrder(triangles))
        return flaggedIndices(flagUsedPoints(pointCount, triangles));
    // Filled as they are made, so that the memory is written once.
    const int count = checkedCount(3 * triangles.size());
    // Two triangles in order use points 0 to 5, so no flags are needed.
    std::vector<int> used;
    reserveWhole(used, static_cast<std::size_t>(count));
    for (int point = 0; point < count; ++point)
        used.push_back(point);
    return used;
}

} // namespace

errors MeshClass::updateDrawData(const ShownFunction& function, bool smooth)
{
    return guarded("updateDrawData", [&] {
        // Runs before the other steps because it replaces the faces that they build from. Without
        // an earlier choice there is nothing to choose again.
        if (m_faceChoice && m_faceChoice->innerFaces != viewFlags.viewInnerEdges)
            throwIfFailed(constructViewFaces(m_faceChoice->materials));
        if (!m_built.triangles)
            constructTriangles();
        // An empty optional differs from both true and false, so the first call builds the normals
        // in either case.
        if (m_built.smoothNormals != smooth)
            constructNormals(smooth);
        if (const Coloring coloring = coloringFor(function); m_built.coloring != coloring)
            constructColors(coloring);
        // Edges wait until a mode shows them and are kept when it is switched off again.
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
        constructSmoothNormals();
    else
        constructFlatNormals();
    m_built.smoothNormals = smooth;
}

MeshClass::Coloring MeshClass::coloringFor(const ShownFunction& function) const
{
    Coloring coloring;
    // Opacity enters the result only in material mode, so changing it in another mode rebuilds
    // nothing. A mode whose data the block lacks leaves the default, which means no colouring.
    if (viewFlags.faceMode == FaceMode::Material && cellMaterials)
        coloring.materialOpacity = viewFlags.opacity;
    if (viewFlags.faceMode == FaceMode::Function && hasFunction(function))
        coloring.function = function;
    return coloring;
}

void MeshClass::constructColors(const Coloring& coloring)
{
    // Old colours and coordinates go first, and the record returns to the default. If the build
    // below throws, the record does not claim a colouring that is absent.
    release(vertexColors);
    showPointFunction(-1, {});
    m_built.coloring = {};

    const ShownFunction& function = coloring.function;
    // A cell function needs a coordinate per triangle corner, because cells that meet at a point
    // can have different values there. A vertex function is shown by point instead.
    if (coloring.materialOpacity)
        vertexColors = materialColors(*this, m_viewFaces, *coloring.materialOpacity);
    else if (function.mode == FunctionMode::Vertex)
        showPointFunction(function.index, FunctionScale(function.range, kFlatRangeWidth));
    else if (function.mode == FunctionMode::Cell)
        funcCoords = cellCoordinates(*this, m_viewFaces, function);
    m_built.coloring = coloring;
}

void MeshClass::constructEdges()
{
    // Built from the outlines of the faces and not from `triangles`, so the inner diagonals of a
    // face are left out.
    edges = outlineEdges(CountOfVertices(), EdgeChoice::All,
                         [this](auto add) { forEachOutline(*this, m_viewFaces, add); });
    edgesChanged();
    m_built.edges = true;
}
