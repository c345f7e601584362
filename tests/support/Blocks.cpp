/*
 * Builds small blocks with known geometry for tests and benchmarks. The box makers pass
 * fillLattice a pattern of cube corners, which it repeats over the cells of a grid from makeGrid
 * before taking over that grid's points. The other functions add functions or materials to a
 * finished block, or derive new data from one.
 */
#include "support/Blocks.h"

#include "blocks/GridCells.h"

#include <algorithm>
#include <numeric>

namespace {

/// `pattern` lists the cells of one cube by its corners, numbered x + 2 y + 4 z.
std::unique_ptr<MeshClass> fillLattice(const Int3& cubes, CellKind kind,
                                       const std::vector<int>& pattern)
{
    const auto lattice = makeGrid(cubes.x + 1, cubes.y + 1, cubes.z + 1);
    auto mesh = std::make_unique<MeshClass>();
    forEachPosition(lattice->cellDimensions(), [&](int i, int j, int k) {
        // The corner number is split into its bits: 6 = 0 + 2 * 1 + 4 * 1 gives the point (i, j +
        // 1, k + 1).
        for (const int corner : pattern)
            mesh->cells[kind].push_back(
                lattice->pointIndex(i + corner % 2, j + corner / 2 % 2, k + corner / 4));
    });
    // The grid is no longer needed, so its points move over; their order is the one pointIndex
    // counted on.
    mesh->points = std::move(lattice->points);
    return mesh;
}

} // namespace

std::unique_ptr<MeshClass> makeMesh(std::vector<_DREAL3> points,
                                    const std::vector<std::pair<CellKind, std::vector<int>>>& cells)
{
    auto mesh = std::make_unique<MeshClass>();
    mesh->points = std::move(points);
    for (const auto& [kind, corners] : cells)
        mesh->addCell(kind, corners);
    return mesh;
}

std::unique_ptr<GridClass> makeGrid(int ni, int nj, int nk)
{
    auto grid = std::make_unique<GridClass>();
    // The sizes must be set before dimensions() and pointIndex() are used below.
    grid->ni = ni;
    grid->nj = nj;
    grid->nk = nk;
    grid->points.resize(checkedCount(ni, nj, nk));
    forEachPosition(grid->dimensions(), [&](int i, int j, int k) {
        // The factor 1.0 turns the indices into doubles, as braces do not accept a narrowing from
        // int.
        grid->points[grid->pointIndex(i, j, k)] = {1.0 * i, 1.0 * j, 1.0 * k};
    });
    return grid;
}

std::unique_ptr<MeshClass> makeHexahedra(int nx, int ny, int nz)
{
    // The corners go round the lower face and then round the upper one, hence 3 before 2 and 7
    // before 6.
    return fillLattice({nx, ny, nz}, cellHexahedron, {0, 1, 3, 2, 4, 5, 7, 6});
}

std::unique_ptr<MeshClass> makeTetrahedra(int nx, int ny, int nz)
{
    // All six tetrahedra share the diagonal from corner 0 to 7, and their other two corners walk
    // round it: 1, 3, 2, 6, 4, 5. Opposite faces of the cube are split alike, so neighbouring
    // cubes fit together.
    return fillLattice({nx, ny, nz}, cellTetrahedron,
                       {0, 1, 3, 7, 0, 3, 2, 7, 0, 2, 6, 7, 0, 6, 4, 7, 0, 4, 5, 7, 0, 5, 1, 7});
}

std::unique_ptr<MeshClass> makeTriangles(int nx, int ny)
{
    // With no cubes along z there is a single layer of points, so only corners 0 to 3 may appear.
    // Their counterclockwise order makes the triangles face +z.
    return fillLattice({nx, ny, 0}, cellTriangle, {0, 1, 3, 0, 3, 2});
}

// Evaluates the field where the points are now; shifting the block later does not change the
// values.
void addVertexField(BasicClass& block, const Field& field)
{
    std::vector<_DREAL> values(block.points.size());
    std::ranges::transform(block.points, values.begin(), field);
    block.addVertexFunction(std::move(values));
}

void setMaterials(MeshClass& mesh, CellKind kind, std::vector<int> materials)
{
    // A new table holds 0 for every cell of every kind, and only the list of this kind is then
    // replaced. The list needs one entry a cell.
    if (!mesh.cellMaterials)
        mesh.cellMaterials = mesh.makeCellTable(0);
    (*mesh.cellMaterials)[kind] = std::move(materials);
}

std::unique_ptr<GridClass> withCellNumbers(std::unique_ptr<GridClass> grid, double first)
{
    auto& values = grid->cellFunctions.emplace_back(grid->cellCount());
    std::iota(values.begin(), values.end(), first);
    return grid;
}

std::unique_ptr<MeshClass> withCellNumbers(std::unique_ptr<MeshClass> mesh, double first)
{
    // The count starts again for each kind: with `first` = 5, two tetrahedra get 5 and 6, and a
    // single triangle gets 5.
    for (auto& values : mesh->cellFunctions.emplace_back(mesh->makeCellTable(0.0)))
        std::iota(values.begin(), values.end(), first);
    return mesh;
}

std::unique_ptr<MeshClass> withMaterials(std::unique_ptr<MeshClass> mesh,
                                         std::vector<int> materials)
{
    setMaterials(*mesh, mesh->kinds().front(), std::move(materials));
    return mesh;
}

std::unique_ptr<MeshClass> separateTriangles(const MeshClass& mesh)
{
    auto separate = std::make_unique<MeshClass>();
    for (const int corner : mesh.cells[cellTriangle]) {
        // The count is taken before the point is added, so it is the index of that point. Corners
        // 0 1 3 0 3 2 become 0 to 5.
        separate->cells[cellTriangle].push_back(separate->CountOfVertices());
        separate->points.push_back(mesh.points[corner]);
    }
    return separate;
}

std::vector<float> cornerCoordinates(const BasicClass& block)
{
    std::vector<float> coordinates(block.hasFunctionCoordinates() ? block.triangleVertexCount()
                                                                  : 0);
    for (std::size_t corner = 0; corner < coordinates.size(); ++corner)
        coordinates[corner] = block.cornerCoordinate(corner);
    return coordinates;
}
