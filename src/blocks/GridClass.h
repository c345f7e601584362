#pragma once

#include "blocks/BasicClass.h"
#include "blocks/Geometry.h"
#include "blocks/Lattice.h"

#include <memory>

/// Where a grid cell lies against a plane, seen from the side that a cut drops.
enum class PlaneMark : std::int8_t {
    Dropped = -1, ///< Every corner strictly on that side.
    Crossed = 0,  ///< Corners on both sides, or on that side and on the plane.
    Touching = 1, ///< Corners on the kept side and on the plane.
    Kept = 2,     ///< Every corner strictly on the kept side.
};

/// A lattice of ni x nj x nk points, I fastest. An axis of one point is flat and counts as one
/// layer of cells.
class GridClass final : public BasicClass {
public:
    /// The point numbers of a cell's six faces in the order K + 1, K, I + 1, I, J + 1, J. The first
    /// two faces together are its eight corners.
    using CellCorners = std::array<std::array<int, 4>, 6>;

    Int3 dimensions() const { return {ni, nj, nk}; }
    bool isFlat() const { return ni < 2 || nj < 2 || nk < 2; }
    Int3 cellDimensions() const
    {
        return {std::max(ni - 1, 1), std::max(nj - 1, 1), std::max(nk - 1, 1)};
    }
    /// How many values a cell function holds.
    int cellCount() const
    {
        const Int3 cells = cellDimensions();
        return checkedCount(cells.x, cells.y, cells.z);
    }
    int pointIndex(int i, int j, int k) const { return i + ni * (j + nj * k); }
    int cellIndex(int i, int j, int k) const
    {
        const Int3 cells = cellDimensions();
        return i + cells.x * (j + cells.y * k);
    }
    CellCorners getCellData(int i, int j, int k) const;

    std::unique_ptr<GridClass> clone() const;

    /// errUnknown when the points or a function do not fit the dimensions. Afterwards the grid
    /// holds its outer faces, with their points and the lines of its edge mode.
    errors prepare() override;
    errors updateDrawData(const ShownFunction& function, bool smooth) override;
    std::vector<Triangle> cellTriangles(int triangle) const override;
    int CountOfCellFunctions() const override { return countOf(cellFunctions); }
    errors computeCellsFuncs();

    /// The triangles, normals and points to show become those of the planes, or for kNoPlanes of
    /// the outer faces. A plane outside the grid is left out. The cost follows what is built.
    errors intersectIJK(const Int3& planes);
    /// Leaves the grid without faces until the next `intersectIJK` or `prepare`.
    void clearTriangles();
    /// Rebuilds the lines for `viewFlags.edgeMode`; EdgeMode::Planes keeps them.
    errors constructEdges();
    /// Appends the lattice lines of the planes to `edges`.
    errors constructIntersectEdges(const Int3& planes);

    /// The cell of a drawn triangle, by the planes that the grid holds.
    Int3 findCellByFace(int triangle) const;

    /// The overlay becomes the surface of the cells that are less than `radius` away.
    errors constructNeighbourBox(const Int3& cell, int radius);
    errors constructNeighbourBoxAtVertex(int point, int radius);

    /// One mark a cell, at `cellIndex`; none for a flat grid. The normal's side is dropped unless
    /// `cut.invert` is set.
    std::vector<PlaneMark> markCellsByPlane(const PlaneCut& cut) const;
    /// Likewise: 1 for the cells whose values, as floats, all lie in `function.range`.
    std::vector<std::uint8_t> markCellsByFuncRange(const ShownFunction& function) const;

    int ni = -1;
    int nj = -1;
    int nk = -1;
    std::vector<std::vector<_DREAL>> cellFunctions; ///< [function][cellIndex]

private:
    errors constructFuncCoords(const ShownFunction& function);
    errors constructOverlay(const Int3& low, const Int3& high);

    // What the data to draw was built from.
    std::vector<LatticePatch> m_patches; ///< Two triangles a quad, in the order of `triangles`.
    ShownFunction m_coordsFunction;
    EdgeMode m_edgesMode = EdgeMode::Off;
};
