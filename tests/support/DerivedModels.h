#pragma once

#include "model/DerivedModel.h"
#include "support/ShownModel.h"

// Sources for the operations on models, and what holds for all their results.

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

/// The model of a result, with its view updated. It fails the test unless the model stands alone,
/// has triangles to draw and gives every block exactly its functions; it throws when there is none.
std::unique_ptr<ModelClass> soundModel(DerivedModel result);

/// The area of all the polygons.
double areaOf(const MeshClass& mesh);
