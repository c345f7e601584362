/*
 * Builds the faces, lines, points and colour coordinates that a grid draws. Faces start as
 * patches, either the outer sides or the chosen planes, and each quad of a patch becomes two
 * triangles. Colouring by cell and finding the cell of a triangle walk `m_patches` in that same
 * order, so patches and triangles must change together. `m_coordsFunction` and `m_edgesMode`
 * record what was last built, and `updateDrawData` rebuilds only what differs from them.
 */
#include "blocks/GridClass.h"

#include "base/Arrays.h"
#include "blocks/FunctionScale.h"

#include <algorithm>

namespace {

using Patches = std::vector<LatticePatch>;

constexpr std::array kAxes{axisI, axisJ, axisK};
constexpr std::array kFaceOrder{axisK, axisJ, axisI};

/// For a plane across each axis, the two axes that lie in it.
constexpr std::array<LatticeAxis, 2> kInPlane[] = {{axisJ, axisK}, {axisI, axisK}, {axisI, axisJ}};

LatticeBox allPoints(const GridClass& grid)
{
    return {{}, grid.dimensions() - kOneStep};
}

/// The points within the grid from `low` to `high`.
LatticeBox pointsBetween(const GridClass& grid, const Int3& low, const Int3& high)
{
    LatticeBox box = allPoints(grid);
    for (const LatticeAxis axis : kAxes) {
        // With four points on an axis, -1 to 5 becomes 0 to 3.
        box.low[axis] = std::max(low[axis], 0);
        box.high[axis] = std::min(high[axis], box.high[axis]);
    }
    return box;
}

int pointAt(const GridClass& grid, const Int3& position)
{
    return grid.pointIndex(position.x, position.y, position.z);
}

/// How much the point number grows with one step along the axis.
int stride(const GridClass& grid, LatticeAxis axis)
{
    // For 4 x 3 x 2 points these are 1, 4 and 12.
    return Int3{1, grid.ni, grid.ni * grid.nj}[axis];
}

/// The step that leads from the first index of an axis straight to its last.
int endToEnd(const GridClass& grid, LatticeAxis axis)
{
    // A loop with this step visits just the two ends: 0 and 4 of five points. On a flat axis the
    // step is 1 rather than 0, so the loop visits 0 once and ends.
    return grid.cellDimensions()[axis];
}

/// A quad of the last plane of an axis belongs to the cell below it.
Int3 cellOfQuad(const GridClass& grid, const Int3& quad)
{
    // With five points along K, a quad at k = 4 goes to the cell at k = 3.
    const Int3 last = grid.cellDimensions() - kOneStep;
    return {std::min(quad.x, last.x), std::min(quad.y, last.y), std::min(quad.z, last.z)};
}

bool hasPlane(const GridClass& grid, const Int3& planes, LatticeAxis axis)
{
    // A negative index stands for no plane across this axis.
    return planes[axis] >= 0 && planes[axis] < grid.dimensions()[axis];
}

Patches outerPatches(const GridClass& grid)
{
    Patches patches;
    for (const LatticeAxis axis : kFaceOrder)
        for (int index = 0; index < grid.dimensions()[axis]; index += endToEnd(grid, axis))
            patches.emplace_back(allPoints(grid), axis, index);
    return patches;
}

Patches planePatches(const GridClass& grid, const Int3& planes)
{
    Patches patches;
    for (const LatticeAxis axis : kFaceOrder)
        if (hasPlane(grid, planes, axis))
            patches.emplace_back(allPoints(grid), axis, planes[axis]);
    return patches;
}

std::vector<Triangle> triangulate(const GridClass& grid, const Patches& patches)
{
    std::size_t quadCount = 0;
    for (const LatticePatch& patch : patches)
        quadCount += patch.quads.size();
    std::vector<Triangle> triangles;
    // Ten quads have 60 triangle corners, hence 20 triangles.
    triangles.reserve(checkedCount(6, quadCount) / 3);
    for (const LatticePatch& patch : patches) {
        auto [first, second] = kInPlane[patch.across];
        if (patch.across == axisI)
            std::swap(first, second);
        patch.quads.forEach([&, u = stride(grid, first), v = stride(grid, second)](const Int3& at) {
            const int p = pointAt(grid, at);
            // Both triangles share the diagonal from p. In a grid of 4 x 3 x 2 points, the first
            // quad across K gives 0, 1, 5 and 0, 5, 4. `findCellByFace` relies on exactly two
            // triangles a quad.
            triangles.push_back({p, p + u, p + u + v});
            triangles.push_back({p, p + u + v, p + v});
        });
    }
    return triangles;
}

std::vector<Triangle> boxSurface(const GridClass& grid, const LatticeBox& box)
{
    if (box.isEmpty())
        return {};
    Patches patches;
    for (const LatticeAxis axis : kAxes)
        for (const int index : {box.low[axis], box.high[axis]})
            patches.emplace_back(box, axis, index);
    return triangulate(grid, patches);
}

std::vector<int> outerPoints(const GridClass& grid)
{
    std::vector<int> indices;
    const Int3 inner = grid.dimensions() - kOneStep * 2;
    // All points less the inner ones: 4 x 3 x 3 points give 36 - 2 = 34. The limits at 0 keep two
    // negative factors from making a positive count.
    indices.reserve(checkedCount(grid.ni, grid.nj, grid.nk) -
                    checkedCount(std::max(inner.x, 0), std::max(inner.y, 0), std::max(inner.z, 0)));
    allPoints(grid).layer(axisK, 0).forEach([&](const Int3& at) {
        const bool onSide = at.x == 0 || at.y == 0 || at.x == grid.ni - 1 || at.y == grid.nj - 1;
        // A column on the rim gives all its points, one inside only its two ends, so no point is
        // listed twice.
        for (int k = 0; k < grid.nk; k += onSide ? 1 : endToEnd(grid, axisK))
            indices.push_back(grid.pointIndex(at.x, at.y, k));
    });
    return indices;
}

std::vector<int> planePoints(const GridClass& grid, const Int3& planes)
{
    std::vector<int> indices;
    const auto add = [&](const Int3& at) { indices.push_back(pointAt(grid, at)); };
    // A point where planes cross is listed once for each of them.
    for (const LatticeAxis axis : kAxes)
        if (hasPlane(grid, planes, axis))
            allPoints(grid).layer(axis, planes[axis]).forEach(add);
    return indices;
}

/// Appends the segments along one axis between the points of `box` that `step` reaches.
void addLines(GridClass& grid, LatticeBox box, LatticeAxis along, const Int3& step = kOneStep)
{
    // A segment starts at every point but the last: four points make three segments, and a flat
    // axis makes none.
    --box.high[along];
    const auto add = [&grid, next = stride(grid, along)](const Int3& at) {
        grid.edges.push_back({pointAt(grid, at), pointAt(grid, at) + next});
    };
    box.forEach(add, step);
}

void addContourLines(GridClass& grid)
{
    for (const LatticeAxis along : kAxes) {
        // Full steps along the other two axes reach only the corners, which leaves the outline:
        // twelve edges of a solid grid.
        Int3 step = grid.cellDimensions();
        step[along] = 1;
        addLines(grid, allPoints(grid), along, step);
    }
}

void addSurfaceLines(GridClass& grid)
{
    for (const LatticeAxis across : kFaceOrder) {
        const auto [first, second] = kInPlane[across];
        // Without this, a flat grid would get its rim lines again from the planes seen edge on.
        if (grid.dimensions()[first] < 2 || grid.dimensions()[second] < 2)
            continue;
        Int3 step = kOneStep;
        step[across] = endToEnd(grid, across);
        addLines(grid, allPoints(grid), second, step);
        addLines(grid, allPoints(grid), first, step);
    }
}

std::vector<float> cellCoordinates(const GridClass& grid, const Patches& patches,
                                   const ShownFunction& function)
{
    const FunctionScale scale(function.range, 0);
    const std::vector<_DREAL>& values = grid.cellFunctions[function.index];
    std::vector<float> coordinates;
    coordinates.reserve(grid.triangleVertexCount());
    for (const LatticePatch& patch : patches) {
        patch.quads.forEach([&](const Int3& quad) {
            const auto [i, j, k] = cellOfQuad(grid, quad);
            // One coordinate for each corner of the quad's two triangles, in the order that
            // `triangulate` made them.
            coordinates.insert(coordinates.end(), 6,
                               scale.coordinate(values[grid.cellIndex(i, j, k)]));
        });
    }
    return coordinates;
}

} // namespace

errors GridClass::updateDrawData(const ShownFunction& function, bool /*smooth*/)
{
    if (viewFlags.edgeMode != m_edgesMode)
        if (const errors status = constructEdges(); status != errNone)
            return status;
    const bool shown = viewFlags.faceMode == FaceMode::Function && hasFunction(function);
    // A function that is not shown becomes the empty one, so switching it off also counts as a
    // change and clears the coordinates.
    const ShownFunction wanted = shown ? function : ShownFunction{};
    return wanted == m_coordsFunction ? errNone : constructFuncCoords(wanted);
}

errors GridClass::constructFuncCoords(const ShownFunction& function)
{
    return guarded("constructFuncCoords", [&] {
        showPointFunction(-1, {});
        // Set to the new function only at the end, so after a failure the next update tries again.
        m_coordsFunction = {};
        if (function.mode == FunctionMode::Vertex)
            showPointFunction(function.index, FunctionScale(function.range, 0));
        else if (function.mode == FunctionMode::Cell)
            funcCoords = cellCoordinates(*this, m_patches, function);
        m_coordsFunction = function;
    });
}

errors GridClass::intersectIJK(const Int3& planes)
{
    clearTriangles();
    const errors status = guarded("intersectIJK", [&] {
        // One plane that is not negative is enough to hide the outer faces, even if it lies
        // outside the grid and shows nothing itself.
        const bool outer = planes.x < 0 && planes.y < 0 && planes.z < 0;
        m_patches = outer ? outerPatches(*this) : planePatches(*this, planes);
        triangles = triangulate(*this, m_patches);
        constructFlatNormals();
        viewPointIndices = outer ? outerPoints(*this) : planePoints(*this, planes);
        viewPointsChanged();
    });
    // A failure halfway could leave patches without their triangles, so both go.
    if (status != errNone)
        clearTriangles();
    return status;
}

void GridClass::clearTriangles()
{
    m_patches.clear();
    // Forgetting the function makes the next `updateDrawData` colour the new triangles.
    m_coordsFunction = {};
    release(triangles, normals);
    trianglesChanged();
}

errors GridClass::constructEdges()
{
    return guarded("constructEdges", [this] {
        if (viewFlags.edgeMode != EdgeMode::Planes) {
            release(edges);
            edgesChanged();
        }
        if (viewFlags.edgeMode == EdgeMode::Contour)
            addContourLines(*this);
        else if (viewFlags.edgeMode == EdgeMode::Surface)
            addSurfaceLines(*this);
        // Left as it was if building the lines throws.
        m_edgesMode = viewFlags.edgeMode;
    });
}

errors GridClass::constructIntersectEdges(const Int3& planes)
{
    // Lets `updateDrawData` keep these lines while the view is in the same mode; in another mode
    // it replaces them.
    m_edgesMode = EdgeMode::Planes;
    edgesChanged();
    return guarded("constructIntersectEdges", [&] {
        for (const LatticeAxis across : kAxes)
            if (hasPlane(*this, planes, across))
                for (const LatticeAxis along : kInPlane[across])
                    addLines(*this, allPoints(*this).layer(across, planes[across]), along);
    });
}

Int3 GridClass::findCellByFace(int triangle) const
{
    // With patches of 6 and 4 quads, triangle 15 is in quad 7, which is quad 1 of the second
    // patch, counted from 0.
    auto quad = static_cast<std::size_t>(triangle) / 2;
    for (const LatticePatch& patch : m_patches) {
        if (quad < patch.quads.size())
            return cellOfQuad(*this, patch.quads.position(static_cast<int>(quad)));
        quad -= patch.quads.size();
    }
    // This is also the first cell, so callers must check the number themselves, as `cellTriangles`
    // does.
    return {};
}

std::vector<Triangle> GridClass::cellTriangles(int triangle) const
{
    if (triangle < 0 || triangle >= countOf(triangles))
        return {};
    const Int3 cell = findCellByFace(triangle);
    return boxSurface(*this, pointsBetween(*this, cell, cell + kOneStep));
}

errors GridClass::constructNeighbourBox(const Int3& cell, int radius)
{
    // These are points, not cells: radius 1 gives the cell alone, and radius 2 round cell 3 spans
    // points 2 to 5, cells 2 to 4.
    return constructOverlay(cell - kOneStep * (radius - 1), cell + kOneStep * radius);
}

errors GridClass::constructNeighbourBoxAtVertex(int point, int radius)
{
    // Undoes `pointIndex`: in a 4 x 3 x 2 grid, point 17 is at (1, 1, 1). Radius 1 then takes in
    // the cells that meet at the point.
    const Int3 at{point % ni, point / ni % nj, point / ni / nj};
    return constructOverlay(at - kOneStep * radius, at + kOneStep * radius);
}

errors GridClass::constructOverlay(const Int3& low, const Int3& high)
{
    // Done first, so that a failure leaves no overlay instead of the previous one.
    clearSelectedFaces();
    return guarded("constructNeighbourBox",
                   [&] { selectedTriangles = boxSurface(*this, pointsBetween(*this, low, high)); });
}
