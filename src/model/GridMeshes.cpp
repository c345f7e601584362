/*
 * Turns structured grids into unstructured meshes and collects such meshes into a child model.
 * `startMeshFor` sizes the function tables, which `appendCellValues` then fills by index, so a
 * mesher has to call them in that order. `buildSection` leaves the geometry to the mesher passed
 * in.
 */
#include "model/GridMeshes.h"

#include "blocks/GridCells.h"
#include "model/DerivedModel.h"

std::unique_ptr<MeshClass> startMeshFor(const GridClass& grid)
{
    auto mesh = std::make_unique<MeshClass>();
    mesh->name = grid.name;
    mesh->zoneNumber = grid.zoneNumber;
    mesh->vertexFunctions.resize(grid.vertexFunctions.size());
    mesh->functionFlags = grid.functionFlags;
    mesh->cellFunctions.resize(grid.cellFunctions.size());
    return mesh;
}

void appendCellValues(const GridClass& grid, int cellIndex, CellKind kind, MeshClass& mesh)
{
    for (std::size_t function = 0; function < grid.cellFunctions.size(); ++function)
        mesh.cellFunctions[function][kind].push_back(grid.cellFunctions[function][cellIndex]);
}

std::unique_ptr<MeshClass> gridToMesh(const GridClass& grid)
{
    auto mesh = startMeshFor(grid);
    mesh->points = grid.points;
    mesh->vertexFunctions = grid.vertexFunctions;
    // Replaces the flags copied by `startMeshFor` with one 0 for each vertex function.
    mesh->functionFlags.assign(grid.vertexFunctions.size(), 0);
    const CellKind kind = gridCellKind(grid);
    forEachGridCell(grid, [&](std::span<const int> corners, int cellIndex) {
        mesh->addCell(kind, corners);
        appendCellValues(grid, cellIndex, kind, *mesh);
    });
    return mesh;
}

void buildSection(const ModelClass& source, const GridMesher& mesher, ModelClass& result)
{
    startChildModel(source, result);
    for (const auto& grid : source.grids) {
        auto mesh = mesher(*grid);
        // A grid that yields no points adds no mesh, but the mesher must still return an object,
        // as the result is dereferenced unchecked.
        if (mesh->points.empty())
            continue;
        // Made once the cells are there, since the table is sized by them.
        mesh->cellMaterials = mesh->makeCellTable(0);
        result.meshes.push_back(std::move(mesh));
    }
    finishChildModel(source, result);
}
