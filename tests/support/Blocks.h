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
