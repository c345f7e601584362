#pragma once

#include "blocks/BasicClass.h"
#include "blocks/CellKind.h"
#include "blocks/Geometry.h"
#include "blocks/MeshFace.h"

#include <memory>

/// One flag a cell. A kind whose array is empty has no flag set.
using CellFlags = KindTable<std::uint8_t>;

inline bool isFlagged(const CellFlags& flags, CellKind kind, int index)
{
    return !flags[kind].empty() && flags[kind][index];
}

/// How flagged points turn into selected cells.
struct PointSelectionRule {
    bool allVertices = true; ///< A cell needs all its points flagged, not just one.
    bool visibleOnly = true;
    bool deselect = false;
    bool keepSelection = false; ///< Change the old selection even without `massSelect`.
};

/// How far a selection reaches from where it starts.
struct NeighbourLevels {
    int levels = 1;
    bool lastOnly = false; ///< Keep only the cells that the last level adds.
};

struct BorderCounts {
    int edges = 0;
    int points = 0;
};

/// Points and cells of any kind, held kind by kind.
class MeshClass final : public BasicClass {
public:
    MeshClass() { kindVisible.fill(true); }

    /// The kinds that have cells, in ascending order.
    std::vector<CellKind> kinds() const;
    int cellCount(CellKind kind) const
    {
        return cells[kind].empty() ? 0
                                   : static_cast<int>(cells[kind].size() / cellVertexCount(kind));
    }
    std::span<const int> cell(CellKind kind, int index) const
    {
        const std::size_t count = cellVertexCount(kind);
        return {cells[kind].data() + index * count, count};
    }
    void addCell(CellKind kind, std::span<const int> corners)
    {
        cells[kind].insert(cells[kind].end(), corners.begin(), corners.end());
    }
    /// 0 when the block has no materials.
    int material(CellKind kind, int index) const
    {
        return cellMaterials ? (*cellMaterials)[kind][index] : 0;
    }
    /// A table that holds `value` for every cell.
    template <typename T>
    KindTable<T> makeCellTable(T value) const
    {
        KindTable<T> table;
        for (const CellKind kind : kinds())
            table[kind].assign(cellCount(kind), value);
        return table;
    }
    /// Calls `visit(kind, index)` for every cell, kind by kind.
    template <typename Visit>
    void forEachCell(Visit visit) const
    {
        for (const CellKind kind : kinds())
            for (int index = 0, count = cellCount(kind); index < count; ++index)
                visit(kind, index);
    }
    /// Flags the cells for which `test(kind, index)` holds.
    template <typename Test>
    CellFlags flagCells(Test test) const
    {
        CellFlags flags = makeCellTable<std::uint8_t>(0);
        forEachCell([&](CellKind kind, int index) { flags[kind][index] = test(kind, index); });
        return flags;
    }
    /// By `cellVisible` alone.
    bool isCellVisible(CellKind kind, int index) const
    {
        return !cellVisible || isFlagged(*cellVisible, kind, index);
    }
    bool isCellSelected(CellKind kind, int index) const
    {
        return cellSelected && isFlagged(*cellSelected, kind, index);
    }

    /// True when a cell names a point that the block does not have.
    bool checkCells() const;
    /// errPointIndex for such a cell, errUnknown for a cell cut short or a table or function that
    /// does not fit the block. Builds
    /// nothing to draw: `constructViewFaces` and `updateDrawData` follow.
    errors prepare() override;
    /// `edges` are built when an edge mode first shows them.
    errors updateDrawData(const ShownFunction& function, bool smooth) override;
    std::vector<Triangle> cellTriangles(int triangle) const override;
    int CountOfCellFunctions() const override { return countOf(cellFunctions); }
    bool hasCells() const override { return !kinds().empty(); }
    errors computeCellsFuncs();

    /// A copy without the undo flags and the overlay.
    std::unique_ptr<MeshClass> clone() const;
    /// An unprepared block of the flagged cells and their points. It has one more function of each
    /// kind, which holds the numbers that they have here.
    std::unique_ptr<MeshClass> extractCells(const CellFlags& flags) const;
    /// The distinct materials of the visible cells, in the order first seen.
    std::vector<int> materials() const;

    /// Chooses the faces to draw from the cells that are visible, of a visible kind and of one of
    /// the materials (of any, if none is given). Nothing is drawn until `updateDrawData`.
    errors constructViewFaces(std::span<const int> shownMaterials);
    /// How many faces to draw have that many points.
    int viewFaceCount(int pointCount) const;
    /// The cell that a drawn triangle belongs to. The number must be one of `triangles`.
    CellRef triangleSource(int triangle) const;

    // The filters write `cellVisible`; `constructViewFaces` makes the change show.
    void set_plane_intersect(const PlaneCut& cut);
    /// Hides the cells with a value, as a float, outside `function.range`. Any mode but Cell
    /// means a vertex function; a function that the block lacks changes nothing.
    void set_func_intersect(const ShownFunction& function);
    /// Shows every cell and keeps the old flags, or their absence, for `undoVisibility`.
    void clearVisibility();
    void undoVisibility();

    // These write `cellSelected`; `constructSelectedTriangles` makes the change show.
    /// Fills `pointSelected` and returns how many are inside: none if the frustum has no area.
    int selectPointsInBox(const SelectionFrustum& frustum);
    /// Uses up `pointSelected`. Returns how many cells the points catch, visible or not.
    int selectCellsByPoints(const PointSelectionRule& rule);
    /// This and the next two return the size of a last level kept alone, or else the sum over the
    /// levels of the size that the selection has reached.
    int growSelection(const NeighbourLevels& reach);
    int selectAroundVertex(int point, const NeighbourLevels& reach);
    int selectAroundCell(const CellRef& start, const NeighbourLevels& reach);
    void setCellSelected(const CellRef& target, bool selected);
    /// Rebuilds the overlay from the faces of the selected cells, a shared face once.
    errors constructSelectedTriangles();
    void clearSelection();

    /// `boundaryEdges` become the polygon edges that one polygon alone has. Returns their number.
    int constructBorderEdges();
    /// Likewise among the polygons of one material.
    int constructMaterialBorderEdges(int borderedMaterial);
    /// Counts without building; like a toggle, it leaves the block without border edges.
    BorderCounts countBorderEdges();
    void clearBorderEdges();

    // Both give a prepared block with all the points and without functions or materials.
    /// Null when memory runs out.
    std::unique_ptr<MeshClass> boundarySurface() const;
    std::unique_ptr<MeshClass> convertDegenerateHexahedra() const;

    /// The distinct edges of all polygons, drawn or not.
    std::vector<Edge> polygonEdges() const;

    KindTable<int> cells;                         ///< The point numbers of one cell after another.
    std::vector<KindTable<_DREAL>> cellFunctions; ///< [function][kind][cell]
    std::optional<KindTable<int>> cellMaterials;
    std::array<bool, kCellKindCount> kindVisible{};
    std::optional<CellFlags> cellVisible; ///< Without it, every cell is visible.
    std::optional<CellFlags> cellVisibleUndo;
    bool combineFilters = true; ///< A filter narrows `cellVisible` instead of replacing it.
    std::optional<CellFlags> cellSelected;
    std::vector<std::uint8_t> pointSelected;

private:
    /// What the faces to draw were chosen by.
    struct FaceChoice {
        std::vector<int> materials;
        bool innerFaces = false;
    };

    /// All that `vertexColors` and the function coordinates depend on; the default stands for
    /// neither.
    struct Coloring {
        std::optional<double> materialOpacity;
        ShownFunction function;

        bool operator==(const Coloring&) const = default;
    };

    /// What has been derived from the present faces to draw.
    struct BuiltData {
        bool triangles = false;
        bool edges = false;
        std::optional<bool> smoothNormals;
        Coloring coloring;
    };

    void discardViewFaces();
    void constructTriangles();
    void constructNormals(bool smooth);
    void constructColors(const Coloring& coloring);
    void constructEdges();
    Coloring coloringFor(const ShownFunction& function) const;

    bool isSelectable(const CellRef& target) const;
    /// `cellSelected`, made to hold a flag for every cell but the segments.
    CellFlags& selectionFlags();
    int addLayers(int layerCount, bool lastOnly, int countSoFar);

    std::vector<MeshFace> m_viewFaces; ///< By ascending size; their fans are `triangles`.
    std::optional<FaceChoice> m_faceChoice;
    BuiltData m_built;
};
