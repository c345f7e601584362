/*
 * Keeps what is drawn of a block in step with its points, functions and colours. A change frees
 * the data that followed from it and marks buffers and display lists, which the next `draw` fills
 * again if it shows them. Changes cascade: new triangles drop the face colours, and new face
 * colours drop the isolines. A subclass therefore rebuilds the triangles first, then the function
 * coordinates, then the isolines.
 */
#include "blocks/BasicClass.h"

#include "base/Arrays.h"
#include "blocks/Geometry.h"
#include "blocks/SmoothNormals.h"

#include <algorithm>

namespace {

/// A point beyond single precision is not drawn, and so not measured.
BlockSize measure(std::span<const _DREAL3> points)
{
    BlockSize size;
    for (const _DREAL3& point : points) {
        if (!isFinite(toFloat(point)))
            continue;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            // The first finite point sets both ends. Starting from the zeros in `size` would pull
            // the origin into the box: points at 5 and 7 would span 0 to 7.
            size.min[axis] = size.empty ? point[axis] : std::min(size.min[axis], point[axis]);
            size.max[axis] = size.empty ? point[axis] : std::max(size.max[axis], point[axis]);
        }
        // Cleared after all three axes, or y and z of the first point would be compared with 0.
        size.empty = false;
    }
    // For x from 3 to 5 and the other axes 0, the middle lies at 4 and the diagonal is 2, so this
    // is 6.
    size.viewSize =
        static_cast<float>(length((size.min + size.max) * 0.5) + length(size.max - size.min));
    return size;
}

} // namespace

bool BasicClass::hasFunction(const ShownFunction& function) const
{
    const int count =
        function.mode == FunctionMode::Vertex ? CountOfFunctions() : CountOfCellFunctions();
    return function.mode != FunctionMode::None && function.index >= 0 && function.index < count;
}

void BasicClass::addVertexFunction(std::vector<_DREAL> values, bool isReference)
{
    // Functions may have been stored without a flag. Padding with 0 puts the new flag at its
    // function's index: after two unflagged functions it becomes number 2.
    functionFlags.resize(vertexFunctions.size());
    functionFlags.push_back(isReference);
    vertexFunctions.push_back(std::move(values));
}

std::vector<float> BasicClass::extrasAt(std::span<const int> pointNumbers) const
{
    return gather(vertexExtras, pointNumbers, vertexExtras.empty() ? 0 : extrasPerVertex);
}

// The target gets this block's size and ranges even if it holds other points; `computeSize`
// replaces the size and the vertex ranges, but not the cell ranges.
void BasicClass::copyPropertiesTo(BasicClass& target) const
{
    using B = BasicClass;
    for (const auto color :
         {&B::pointColor, &B::edgeColor, &B::frontFaceColor, &B::backFaceColor, &B::faceColor,
          &B::blockColor, &B::boundaryEdgeColor, &B::selectionColor, &B::isolineColor})
        target.*color = this->*color;
    target.size = size;
    target.vertexFunctionRanges = vertexFunctionRanges;
    target.cellFunctionRanges = cellFunctionRanges;
    target.massSelect = massSelect;
    target.zoneNumber = zoneNumber;
    target.viewFlags = viewFlags;
    target.name = name;
}

// Only `rgb` is written, so the alpha from `setOpacity` survives.
void BasicClass::setColors(const DrawColors& colors, const QString& fileName)
{
    if (!fileName.contains(QLatin1String(".surf"), Qt::CaseInsensitive)) {
        backFaceColor.rgb = colorFromName(colors.backFaces);
        frontFaceColor.rgb = colorFromName(colors.frontFaces);
    }
    boundaryEdgeColor.rgb = colorFromName(colors.boundaryEdges);
    edgeColor.rgb = colorFromName(colors.edges);
    pointColor.rgb = colorFromName(colors.points);
    selectionColor.rgb = colorFromName(colors.selection);
    isolineColor.rgb = colorFromName(colors.isolines);
}

void BasicClass::setOpacity(double opacity)
{
    for (Rgba* color : {&frontFaceColor, &backFaceColor, &faceColor, &blockColor})
        color->alpha = static_cast<float>(opacity);
}

errors BasicClass::computeSize()
{
    return guarded("computeSize", [this] {
        size = measure(points);
        vertexFunctionRanges = rangesOf(vertexFunctions);
    });
}

void BasicClass::clearIsolines()
{
    release(isolineVertices, isolineColors);
    m_hasIsolines = false;
    m_lists.invalidate(DisplayLists::Isolines);
}

void BasicClass::clearSelectedFaces()
{
    release(selectedTriangles);
    overlayChanged();
}

std::vector<ValueRange> BasicClass::rangesOf(const std::vector<std::vector<_DREAL>>& functions)
{
    std::vector<ValueRange> ranges(functions.size());
    for (std::size_t function = 0; function < functions.size(); ++function)
        for (const _DREAL value : functions[function])
            ranges[function].add(value);
    return ranges;
}

// The selection's list is marked too, although its triangles stay, because it was compiled from
// the old points.
void BasicClass::discardDrawData()
{
    release(viewPointIndices, edges, triangles, normals);
    m_normalsPerPoint = m_flatNormals = m_separateTriangleNormals = false;
    trianglesChanged();
    m_lists.invalidateAll();
    m_buffers.invalidateAll();
}

void BasicClass::viewPointsChanged()
{
    m_buffers.invalidate(DrawBuffers::ViewPoints);
}

void BasicClass::edgesChanged()
{
    m_buffers.invalidate(DrawBuffers::Lines);
}

void BasicClass::overlayChanged()
{
    m_lists.invalidate(DisplayLists::SelectedFaces);
}

// Resets the point function, so `showPointFunction` has to come after this call, not before it.
void BasicClass::trianglesChanged()
{
    ++m_triangleRevision;
    m_pointFunction = -1;
    release(funcCoords, vertexColors);
    for (const auto buffer : {DrawBuffers::Triangles, DrawBuffers::CornerPositions})
        m_buffers.invalidate(buffer);
    faceColorsChanged();
}

void BasicClass::faceColorsChanged()
{
    for (const auto buffer :
         {DrawBuffers::Coordinates, DrawBuffers::CornerCoordinates, DrawBuffers::CornerColors})
        m_buffers.invalidate(buffer);
    // `buildFaceBuffers` returns at once while this is true, so marking the buffers alone would
    // not refill them.
    m_buffers.facesFilled = false;
    clearIsolines();
}

// Old `funcCoords` would keep the faces coloured at index -1. A subclass that shows a cell
// function calls this before filling them, since they are freed here.
void BasicClass::showPointFunction(int index, const FunctionScale& scale)
{
    release(funcCoords);
    m_pointFunction = index;
    m_pointScale = scale;
    faceColorsChanged();
}

void BasicClass::constructFlatNormals()
{
    release(normals);
    m_normalsPerPoint = m_separateTriangleNormals = false;
    m_flatNormals = true;
    normalsChanged();
}

void BasicClass::constructSmoothNormals()
{
    // Here triangle 2 has points 6, 7 and 8, so no point is shared and there is nothing to
    // average. The answer holds only for the current triangles.
    m_separateTriangleNormals = takesPointsInOrder(triangles);
    m_normalsPerPoint = !m_separateTriangleNormals;
    m_flatNormals = false;
    if (m_separateTriangleNormals)
        release(normals);
    else
        normals = smoothNormals(points, triangles);
    normalsChanged();
}

Float3 BasicClass::faceNormal(const Triangle& triangle) const
{
    const auto& [a, b, c] = triangle;
    return triangleNormal(points[a], points[b], points[c]);
}

Float3 BasicClass::separateTriangleNormal(const Triangle& triangle) const
{
    return loneTriangleNormal(points, triangle);
}

// Marks the normals per point and per corner, since a switch between flat and smooth can change
// which of them the faces draw from.
void BasicClass::normalsChanged()
{
    m_buffers.invalidate(DrawBuffers::Normals);
    m_buffers.invalidate(DrawBuffers::CornerNormals);
    m_buffers.facesFilled = false;
}
