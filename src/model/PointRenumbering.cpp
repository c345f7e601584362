#include "model/PointRenumbering.h"

namespace {

template <typename T>
std::vector<T> gather(const std::vector<T>& values, std::span<const int> origins,
                      std::size_t valuesPerPoint = 1)
{
    std::vector<T> gathered;
    if (values.empty())
        return gathered;
    gathered.reserve(origins.size() * valuesPerPoint);
    for (const int origin : origins)
        for (std::size_t offset = 0; offset < valuesPerPoint; ++offset)
            gathered.push_back(values[origin * valuesPerPoint + offset]);
    return gathered;
}

} // namespace

void replacePoints(MeshClass& mesh, std::span<const int> origins)
{
    std::vector<_DREAL3> points = gather(mesh.points, origins);
    std::vector<float> extras = gather(mesh.vertexExtras, origins, mesh.extrasPerVertex);
    std::vector<std::vector<_DREAL>> functions;
    for (const std::vector<_DREAL>& function : mesh.vertexFunctions)
        functions.push_back(gather(function, origins));

    mesh.points = std::move(points);
    mesh.vertexExtras = std::move(extras);
    mesh.vertexFunctions = std::move(functions);
    mesh.pointSelected.clear();
    mesh.clearBorderEdges();
    mesh.clearSelectedFaces();
}
