/*
 * Cuts grids by a plane and collects the section as polygons, one mesh for each grid. GridSection
 * first marks all cells against the plane, then visits them: a crossed cell is cut tetrahedron by
 * tetrahedron, while a cell wholly on the kept side gives the sides that have no kept cell behind
 * them, if outer faces are wanted. Either way the polygons go through a CellWriter, which lives
 * for one cell and adds vertex and cell values along with the geometry. The SharedPoints belongs
 * to the GridSection, so it lasts from one writer to the next.
 */
#include "model/Sections.h"

#include "base/Log.h"
#include "base/MemoryGuard.h"
#include "blocks/GridCells.h"
#include "model/CellTetrahedra.h"
#include "model/GridMeshes.h"
#include "model/OperationMemory.h"

#include <algorithm>

namespace {

/// A face of a cell: the step to the cell behind it, and its corners as nodes.
struct CellSide {
    Int3 step;
    std::array<int, 4> nodes;
};

// Node 7 has the lowest i, j and k, as it lies on the first three faces, and node 2 the highest.
// The corners run so that the normal points along the step where i, j and k form a right-handed
// system; the reverse order would turn the face over.
constexpr std::array<CellSide, kCellFaceCount> kCellSides{{
    {{-1, 0, 0}, {7, 0, 1, 6}},
    {{0, -1, 0}, {7, 4, 3, 0}},
    {{0, 0, -1}, {7, 6, 5, 4}},
    {{1, 0, 0}, {3, 4, 5, 2}},
    {{0, 1, 0}, {6, 1, 2, 5}},
    {{0, 0, 1}, {1, 0, 3, 2}},
}};

/// Appends polygons of one cell to a mesh, with the values of the grid's functions.
class CellWriter {
public:
    CellWriter(const GridClass& grid, const Int3& position, MeshClass& mesh, SharedPoints& shared)
        : m_grid(grid), m_mesh(mesh), m_shared(shared),
          m_cell(grid, position.x, position.y, position.z),
          m_cellIndex(grid.cellIndex(position.x, position.y, position.z))
    {
        // Sampled once for the cell, in the order of the grid's functions; `add` uses the same
        // index for the mesh, which must already have a list for each of them.
        for (const std::vector<_DREAL>& function : grid.vertexFunctions)
            m_functions.push_back(m_cell.sample([&](int point) { return function[point]; }));
    }

    const SplitCell& cell() const { return m_cell; }

    void add(const CutPolygon& polygon)
    {
        const auto addValues = [&](const CutPoint& point) {
            for (int function = 0; function < countOf(m_functions); ++function)
                m_mesh.vertexFunctions[function].push_back(
                    point.interpolate(m_functions[function]));
        };
        // A refused polygon gets no cell values, or those of later cells would no longer line up
        // with them.
        if (!m_cell.addPolygon(polygon, m_mesh, m_shared, addValues))
            return;
        appendCellValues(m_grid, m_cellIndex, polygonKind(polygon.size), m_mesh);
    }

    void addFacingUp(const CutPolygon& polygon) { add(m_cell.facingUp(polygon, m_shared)); }

private:
    const GridClass& m_grid;
    MeshClass& m_mesh;
    SharedPoints& m_shared;
    SplitCell m_cell;
    int m_cellIndex;
    std::vector<NodeValues> m_functions;
};

/// What a tetrahedron of a crossed cell adds to the outer faces of the kept part.
CutPolygon keptPart(const NodeValues& levels, const Tetrahedron& nodes)
{
    // The kept side has negative levels. A positive level anywhere calls for clipping, so this
    // test comes first: levels -1, -2, 0, 3 are clipped, -1, -2, 0, 0 go in whole, and four zeros
    // give nothing.
    if (std::ranges::any_of(nodes, [&](int node) { return levels[node] > 0; }))
        return clipOuterSide(levels, nodes);
    if (std::ranges::any_of(nodes, [&](int node) { return levels[node] < 0; }))
        return CutPolygon::ofNodes({nodes[0], nodes[2], nodes[1], nodes[3]});
    return {};
}

void logSection(const MeshClass& mesh)
{
    qCDebug(progressLog, "cicle finished");
    qCDebug(progressLog, "curr_quad = %zu", mesh.cells[cellQuad].size());
    qCDebug(progressLog, "1 = %d", mesh.CountOfCellFunctions());
    qCDebug(progressLog, "countOfCF = %d", mesh.CountOfCellFunctions());
    qCDebug(progressLog, "CountOfFunctions = %d", mesh.CountOfFunctions());
}

class GridSection {
public:
    GridSection(const GridClass& grid, const PlaneCut& cut, bool withOuterFaces)
        : m_grid(grid), m_cut(cut), m_withOuterFaces(withOuterFaces),
          m_marks(grid.markCellsByPlane(cut))
    {
    }

    std::unique_ptr<MeshClass> build()
    {
        auto mesh = startMeshFor(m_grid);
        forEachCell(m_grid, [&](int i, int j, int k) {
            const PlaneMark mark = m_marks[m_grid.cellIndex(i, j, k)];
            if (mark == PlaneMark::Crossed)
                addCrossedCell({i, j, k}, *mesh);
            else if (mark > PlaneMark::Crossed && m_withOuterFaces)
                addKeptCell({i, j, k}, *mesh);
        });
        logSection(*mesh);
        return mesh;
    }

private:
    bool isInside(const Int3& cell) const
    {
        // There is one cell less than points along an axis: with ni = 5, x runs from 0 to 3.
        // `isKept` relies on this test to keep neighbours outside the grid from indexing the
        // marks.
        return std::min({cell.x, cell.y, cell.z}) >= 0 && cell.x < m_grid.ni - 1 &&
               cell.y < m_grid.nj - 1 && cell.z < m_grid.nk - 1;
    }

    bool isKept(const Int3& cell) const
    {
        return isInside(cell) &&
               m_marks[m_grid.cellIndex(cell.x, cell.y, cell.z)] > PlaneMark::Crossed;
    }

    bool touchesBoundary(const Int3& cell) const
    {
        return !isInside(cell - kOneStep) || !isInside(cell + kOneStep);
    }

    void addKeptCell(const Int3& cell, MeshClass& mesh)
    {
        qCDebug(progressLog, "weight > 0: %d, %d, %d", cell.x, cell.y, cell.z);
        // A crossed neighbour counts as not kept, so the side towards it is added too.
        const auto isExposed = [&](const CellSide& side) { return !isKept(cell + side.step); };
        // Checked before the writer is made, because its constructor samples every function.
        if (std::ranges::none_of(kCellSides, isExposed))
            return;
        CellWriter writer(m_grid, cell, mesh, m_shared);
        for (const CellSide& side : kCellSides)
            if (isExposed(side))
                writer.add(CutPolygon::ofNodes(side.nodes));
    }

    void addCrossedCell(const Int3& cell, MeshClass& mesh)
    {
        qCDebug(progressLog, "\nweight == 0: %d, %d, %d", cell.x, cell.y, cell.z);
        CellWriter writer(m_grid, cell, mesh, m_shared);
        // From the exact points, like the marks: a corner rounded across the plane leaves a hole.
        const NodeValues levels = writer.cell().sample(
            [&](int point) { return dot(m_grid.points[point] - m_cut.point, m_cut.normal); });
        const bool addsOuterFaces = m_withOuterFaces && touchesBoundary(cell);
        const auto addTetrahedron = [&](const Tetrahedron& nodes) {
            writer.addFacingUp(cutTetrahedron(levels, nodes));
            if (addsOuterFaces)
                writer.addFacingUp(keptPart(levels, nodes));
        };
        const auto addFace = [&](int /*face*/, const CutPolygon& face) { writer.add(face); };
        walkCell(levels, addFace, addTetrahedron);
    }

    const GridClass& m_grid;
    PlaneCut m_cut;
    bool m_withOuterFaces;
    // One for each cell, at `cellIndex`. All are set before `build` starts, because `isKept` also
    // looks at cells that the walk has not reached.
    std::vector<PlaneMark> m_marks;
    SharedPoints m_shared;
};

} // namespace

DerivedModel setSmoothIntersection(const ModelClass& source, const _DREAL3& point,
                                   const _DREAL3& normal, bool onlyIntersectPlane)
{
    // Without a normal there is no plane, though every face of every cell would count as on it.
    if (normal == _DREAL3{})
        return {nullptr, errNoPoints};
    const auto mesher = [&](const GridClass& grid) {
        return GridSection(grid, {point, normal}, !onlyIntersectPlane).build();
    };
    qCDebug(progressLog, "--setCubesIntersection");
    return deriveModel("setSmoothIntersection", [&](ModelClass& result) {
        requireMemory(crossingResultsBytes(source, 1));
        buildSection(source, mesher, result);
        result.name = "Sm. intersect " + source.name;
        qCDebug(progressLog, "end");
    });
}
