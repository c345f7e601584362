#pragma once

#include "model/DerivedModel.h"

// Models that stand beside their source, with its settings and a transform of their own.

DerivedModel cloneFull(const ModelClass& source);

/// The grids as meshes of hexahedra or quadrilaterals. The source's meshes are not taken.
DerivedModel convertGridsToMeshes(const ModelClass& source);

/// The outer surface of every mesh, and copies of the grids.
DerivedModel createSurface(const ModelClass& source);

/// Every mesh with its collapsed hexahedra as tetrahedra, and copies of the grids.
DerivedModel makeTopologyMergeVertices(const ModelClass& source);

enum class CellChoice { Selected, Visible };

/// Those cells of the meshes, with their old numbers as two more functions. errNoPoints when no
/// mesh has such flags, or they leave no cell.
DerivedModel extractModel(const ModelClass& source, CellChoice choice);
