#pragma once

#include "model/ModelClass.h"

#include <functional>

// What the operations that make a mesh from a grid share.

/// An empty mesh with the grid's name and zone, and an empty function for each of the grid's.
std::unique_ptr<MeshClass> startMeshFor(const GridClass& grid);

/// Gives the mesh's newest cell of that kind the function values of a cell of the grid.
void appendCellValues(const GridClass& grid, int cellIndex, CellKind kind, MeshClass& mesh);

/// All the points, with hexahedra or, for a flat grid, quadrilaterals. It is not prepared.
std::unique_ptr<MeshClass> gridToMesh(const GridClass& grid);

using GridMesher = std::function<std::unique_ptr<MeshClass>(const GridClass&)>;

/// Makes `result` a finished child of `source` that holds, with material 0, what `mesher` finds in
/// each grid.
void buildSection(const ModelClass& source, const GridMesher& mesher, ModelClass& result);
