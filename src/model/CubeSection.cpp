/*
 * Cuts a grid into whole cells: a plane or a range of function values marks them, and those with a
 * high enough mark are copied into a mesh of hexahedra. Both public overloads give cubeSection a
 * mesher that marks one grid and runs collectCubes over it, and buildSection uses that mesher to
 * fill the result. Each grid gets a CubeCollector of its own.
 */
#include "model/Sections.h"

#include "base/Log.h"
#include "base/MemoryGuard.h"
#include "blocks/GridCells.h"
#include "model/GridMeshes.h"
#include "model/OperationMemory.h"

namespace {

/// Gathers cells of a grid as hexahedra. Their points are numbered in the order of first use, and
/// their values pass through single precision. The points stay exact: rounded, those of a grid far
/// from the origin would snap to steps larger than its cells.
class CubeCollector {
public:
    explicit CubeCollector(const GridClass& grid)
        : m_grid(grid), m_mesh(startMeshFor(grid)), m_newNumbers(grid.points.size(), kUnused)
    {
    }

    // The cell's upper corners are read at i + 1, j + 1 and k + 1, so the indices must be those of
    // a cell, not of the last point in a direction.
    void addCell(int i, int j, int k)
    {
        // The first four corners go round the side at j, and the last four repeat that round at j
        // + 1, so corners n and n + 4 are joined by an edge. Another order would twist the
        // hexahedron.
        constexpr std::array<Int3, 8> kCorners{{{0, 0, 0},
                                                {0, 0, 1},
                                                {1, 0, 1},
                                                {1, 0, 0},
                                                {0, 1, 0},
                                                {0, 1, 1},
                                                {1, 1, 1},
                                                {1, 1, 0}}};
        for (const Int3& corner : kCorners)
            m_mesh->cells[cellHexahedron].push_back(
                numberOf(m_grid.pointIndex(i + corner.x, j + corner.y, k + corner.z)));
        // Runs once for each hexahedron added, which keeps the cell values level with the cells.
        appendCellValues(m_grid, m_grid.cellIndex(i, j, k), cellHexahedron, *m_mesh);
    }

    // Leaves the collector without a mesh, so no cell can be added afterwards.
    std::unique_ptr<MeshClass> takeMesh() { return std::move(m_mesh); }

private:
    static constexpr int kUnused = -1;

    int numberOf(int point)
    {
        // The first cell to use a grid point appends it with all its function values, and
        // neighbours then get the stored number, so they share the point. The number is taken
        // before the point is appended and is therefore its index.
        if (m_newNumbers[point] == kUnused) {
            m_newNumbers[point] = m_mesh->CountOfVertices();
            m_mesh->points.push_back(m_grid.points[point]);
            for (int function = 0; function < m_grid.CountOfFunctions(); ++function)
                m_mesh->vertexFunctions[function].push_back(
                    static_cast<float>(m_grid.vertexFunctions[function][point]));
        }
        return m_newNumbers[point];
    }

    // Held by reference: the grid must outlive the collector.
    const GridClass& m_grid;
    std::unique_ptr<MeshClass> m_mesh;
    // One entry for each grid point: its number in the mesh, or kUnused.
    std::vector<int> m_newNumbers;
};

// The marks are looked up by cellIndex, so they must come from this same grid. The template lets
// one comparison serve both the graded marks of a plane and the plain numbers of a range.
template <typename Mark>
std::unique_ptr<MeshClass> collectCubes(const GridClass& grid, const std::vector<Mark>& marks,
                                        Mark leastMark)
{
    CubeCollector collector(grid);
    forEachCell(grid, [&](int i, int j, int k) {
        if (marks[grid.cellIndex(i, j, k)] >= leastMark)
            collector.addCell(i, j, k);
    });
    auto mesh = collector.takeMesh();
    qCDebug(progressLog, "curr_point = %d", mesh->CountOfVertices());
    qCDebug(progressLog, "curr_quad = %zu", mesh->cells[cellHexahedron].size());
    return mesh;
}

QString vectorText(const _DREAL3& v)
{
    return QStringLiteral("(%1,%2,%3)").arg(v.x, 0, 'f', 2).arg(v.y, 0, 'f', 2).arg(v.z, 0, 'f', 2);
}

/// The point and the normal only name the result.
DerivedModel cubeSection(const ModelClass& source, const _DREAL3& point, const _DREAL3& normal,
                         const GridMesher& mesher)
{
    qCDebug(progressLog, "--setCubesIntersection");
    return deriveModel("setCubesIntersection", [&](ModelClass& result) {
        requireMemory(crossingResultsBytes(source, 1));
        buildSection(source, mesher, result);
        // Set after buildSection, so that nothing done there can replace the names.
        result.name = "Intersect " + source.name;
        result.fileName =
            "Intersect p:" + vectorText(point) + " n:" + vectorText(normal) + ' ' + source.fileName;
    });
}

} // namespace

DerivedModel setCubesIntersection(const ModelClass& source, const PlaneCut& cut)
{
    // The order of the PlaneMark values matters here, since collectCubes takes every mark from
    // this one upwards.
    const PlaneMark leastMark = cut.include ? PlaneMark::Crossed : PlaneMark::Touching;
    return cubeSection(source, cut.point, cut.normal, [&](const GridClass& grid) {
        return collectCubes(grid, grid.markCellsByPlane(cut), leastMark);
    });
}

DerivedModel setCubesIntersection(const ModelClass& source, const ValueRange& range)
{
    const ShownFunction shown = source.shownFunction();
    // Without a shown function there are no values to compare with the range, so no model is
    // started.
    if (shown.mode == FunctionMode::None)
        return {nullptr, errNoPoints};
    // The limits fill both places in the name: a range from 1 to 2.5 reads p:(1.00,2.50,0.00)
    // n:(1.00,2.50,0.00).
    const _DREAL3 bounds{range.min, range.max, 0};
    return cubeSection(source, bounds, bounds, [&](const GridClass& grid) {
        return collectCubes(grid, grid.markCellsByFuncRange({shown.mode, shown.index, range}),
                            std::uint8_t{1});
    });
}
