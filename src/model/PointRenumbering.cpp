/*
 * Swaps a mesh's per-point data for a renumbered selection of it.
 */
#include "model/PointRenumbering.h"

#include "base/Arrays.h"

void replacePoints(MeshClass& mesh, std::span<const int> origins)
{
    std::vector<_DREAL3> points = gather(mesh.points, origins);
    std::vector<float> extras = mesh.extrasAt(origins);
    std::vector<std::vector<_DREAL>> functions;
    for (const std::vector<_DREAL>& function : mesh.vertexFunctions)
        functions.push_back(gather(function, origins));

    // Everything that allocates is done above; from here on the finished arrays are only moved in
    // and dependent data dropped.
    mesh.points = std::move(points);
    mesh.vertexExtras = std::move(extras);
    mesh.vertexFunctions = std::move(functions);
    release(mesh.pointSelected);
    mesh.clearBorderEdges();
    mesh.clearSelectedFaces();
}
