#pragma once

#include "blocks/GridClass.h"
#include "blocks/MeshClass.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Blocks for tests and benchmarks. None of them is prepared.

using Field = std::function<double(const _DREAL3&)>;

std::unique_ptr<MeshClass>
makeMesh(std::vector<_DREAL3> points,
         const std::vector<std::pair<CellKind, std::vector<int>>>& cells);

/// Point (i, j, k) lies at (i, j, k).
std::unique_ptr<GridClass> makeGrid(int ni, int nj, int nk);

/// A box of unit cubes from the origin.
std::unique_ptr<MeshClass> makeHexahedra(int nx, int ny, int nz);

/// The same box with six tetrahedra a cube.
std::unique_ptr<MeshClass> makeTetrahedra(int nx, int ny, int nz);

/// Unit squares in the plane z = 0, two triangles each, facing +z.
std::unique_ptr<MeshClass> makeTriangles(int nx, int ny);

void addVertexField(BasicClass& block, const Field& field);

/// The cells of the other kinds keep their materials, or get 0.
void setMaterials(MeshClass& mesh, CellKind kind, std::vector<int> materials);

template <typename Block>
std::unique_ptr<Block> shifted(std::unique_ptr<Block> block, const _DREAL3& offset)
{
    for (_DREAL3& point : block->points)
        point += offset;
    return block;
}

/// The block with one more vertex function.
template <typename Block>
std::unique_ptr<Block> withField(std::unique_ptr<Block> block, const Field& field)
{
    addVertexField(*block, field);
    return block;
}

/// The block with one more cell function: `first` plus the number of the cell.
std::unique_ptr<GridClass> withCellNumbers(std::unique_ptr<GridClass> grid, double first = 0);
std::unique_ptr<MeshClass> withCellNumbers(std::unique_ptr<MeshClass> mesh, double first = 0);

/// The mesh, whose cells are of one kind, with these materials.
std::unique_ptr<MeshClass> withMaterials(std::unique_ptr<MeshClass> mesh,
                                         std::vector<int> materials);

/// Every triangle of the mesh with three points of its own.
std::unique_ptr<MeshClass> separateTriangles(const MeshClass& mesh);

/// The coordinate of every corner of the faces on the colour scale, three a triangle; none when
/// the faces show no function.
std::vector<float> cornerCoordinates(const BasicClass& block);
