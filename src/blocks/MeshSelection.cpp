/*
 * Keeps the selection of points and cells and the triangles that show it. A frustum flags points,
 * and these flags are then used up to select or deselect the cells at them. Code that writes cell
 * flags gets them through selectionFlags, which creates them on demand and fits them to the mesh.
 * The triangles are derived from the flags on request and do not follow later changes by
 * themselves.
 */
#include "blocks/MeshClass.h"

#include "blocks/MeshFaces.h"
#include "blocks/MeshFlags.h"

namespace {

/// Two opposite sides of the frustum, with their normals pointing the same way.
struct Slab {
    Plane first;
    Plane second;

    bool contains(const _DREAL3& point) const
    {
        // Between the sides the two values differ in sign: 2 and -3 give -6, while 2 and 3 give 6,
        // which is outside. A point on a side gives 0 and is inside. In float, 1e-30 times 1e-30
        // would underflow to 0 and wrongly pass.
        return static_cast<double>(planeValue(point, first)) * planeValue(point, second) <= 0;
    }
};

std::array<Slab, 3> slabsOf(const SelectionFrustum& frustum)
{
    const auto through = [&](int a, int b, int c) {
        return planeFromPoints(frustum[a], frustum[b], frustum[c]);
    };
    // Three corners fix each side. Their order sets the direction of the normal, so swapping two
    // of them in one plane would turn its slab inside out.
    return {{{through(0, 1, 2), through(6, 7, 4)},
             {through(4, 3, 2), through(6, 1, 0)},
             {through(0, 6, 2), through(7, 3, 1)}}};
}

/// Without it the sides are no planes, and every point would lie on them.
bool hasArea(const SelectionFrustum& frustum)
{
    return vecCross(frustum[2] - frustum[0], frustum[6] - frustum[0]) != _DREAL3{};
}

} // namespace

int MeshClass::selectPointsInBox(const SelectionFrustum& frustum)
{
    const bool isOpen = hasArea(frustum);
    const std::array<Slab, 3> slabs = slabsOf(frustum);
    pointSelected = flagEach(points, [&](const _DREAL3& point) {
        return isOpen &&
               std::ranges::all_of(slabs, [&](const Slab& slab) { return slab.contains(point); });
    });
    return countFlagged(pointSelected);
}

int MeshClass::selectCellsByPoints(const PointSelectionRule& rule)
{
    // Takes the point flags away, so they serve for one call. Without any, the resize supplies
    // zeros and no cell is caught.
    std::vector<std::uint8_t> flaggedPoints = std::exchange(pointSelected, {});
    flaggedPoints.resize(points.size());
    const CellFlags caught = cellsAtPoints(*this, flaggedPoints, rule.allVertices);

    if (!massSelect && !rule.keepSelection)
        cellSelected.reset();
    CellFlags& selection = selectionFlags();
    int caughtCount = 0;
    forEachCell([&](CellKind kind, int index) {
        if (kind == cellSegment || !caught[kind][index])
            return;
        // Counts before the visibility test, so hidden cells are included in the result even when
        // they keep their state.
        ++caughtCount;
        if (!rule.visibleOnly || isCellVisible(kind, index))
            selection[kind][index] = !rule.deselect;
    });
    return caughtCount;
}

void MeshClass::setCellSelected(const CellRef& target, bool selected)
{
    if (isSelectable(target))
        selectionFlags()[target.kind][target.index] = selected;
}

errors MeshClass::constructSelectedTriangles()
{
    clearSelectedFaces();
    if (!cellSelected)
        return errNone;
    return guarded("constructSelectedTriangles", [this] {
        // Once ignores materials, so a face shared by selected cells is drawn a single time.
        selectedTriangles =
            triangulate(*this, collectFaces(*this, *cellSelected, SharedFaces::Once));
        overlayChanged();
    });
}

void MeshClass::clearSelection()
{
    clearSelectedFaces();
    cellSelected.reset();
}

bool MeshClass::isSelectable(const CellRef& target) const
{
    // The kind is tested first, because cellCount may only be asked about a valid one.
    return target.kind > cellSegment && target.kind < kCellKindCount && target.index >= 0 &&
           target.index < cellCount(target.kind);
}

CellFlags& MeshClass::selectionFlags()
{
    CellFlags& selection = cellSelected ? *cellSelected : cellSelected.emplace();
    // Flags already set survive the resize and new ones start at 0. Segments get no flags, which
    // the numbering of cells for layer growth relies on.
    for (const CellKind kind : kinds())
        selection[kind].resize(kind == cellSegment ? 0 : cellCount(kind));
    return selection;
}
