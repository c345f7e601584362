/*
 * Builds the model that the save tests share and returns the bytes of a saved file. The model
 * joins a mesh of mixed cells with a grid, and one formula fills the vertex function of both
 * blocks, so a writer meets the different cell kinds, materials and values in one save.
 */
#include "SavedModels.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<MeshClass> everyKindMesh()
{
    auto mesh = makeMesh(
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
        {{cellSegment, {0, 6}},
         {cellTriangle, {0, 1, 2}},
         {cellQuad, {4, 5, 6, 7}},
         {polygonKind(5), {0, 1, 2, 6, 4}},
         {cellTetrahedron, {0, 1, 3, 4}},
         {cellPyramid, {0, 1, 2, 3, 6}},
         {cellPrism, {0, 1, 3, 4, 5, 7}},
         {cellHexahedron, {0, 1, 2, 3, 4, 5, 6, 7}}});
    mesh->name = "wall";
    int material = 0;
    // The counter runs on across the kinds, so with one cell per kind no two cells share a
    // material.
    for (const CellKind kind : mesh->kinds())
        setMaterials(*mesh, kind, {++material});
    return mesh;
}

} // namespace

std::unique_ptr<ModelClass> everyKindModel()
{
    auto grid = shifted(makeGrid(2, 2, 2), {2, 0, 0});
    grid->name = "core";

    auto model = modelToSave(everyKindMesh(), std::move(grid));
    // The name is added once for the model, while both blocks get values for it.
    model->vertexFunctionNames << "heat 0";
    for (BasicClass* block : model->blocks())
        addVertexField(*block, [](const _DREAL3& p) { return p.x + 2 * p.y + 4 * p.z; });
    return model;
}

std::string savedBytes(const ModelClass& model, SaveFormat format, const QString& suffix,
                       const DrawSettings& settings)
{
    const TempFiles folder;
    EXPECT_EQ(saveFile(model, format, folder.path("saved"), settings), errNone);
    return folder.read("saved" + suffix);
}
