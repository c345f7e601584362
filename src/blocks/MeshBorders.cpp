#include "blocks/MeshFaces.h"
#include "blocks/MeshFlags.h"

namespace {

template <typename Test>
std::vector<Edge> borderOfPolygons(const MeshClass& mesh, Test takesPart)
{
    return outlineEdges(mesh.CountOfVertices(), EdgeChoice::Unshared, [&](auto add) {
        mesh.forEachCell([&](CellKind kind, int index) {
            if (isPolygon(kind) && takesPart(kind, index))
                add(mesh.cell(kind, index));
        });
    });
}

} // namespace

int MeshClass::constructBorderEdges()
{
    boundaryEdges = borderOfPolygons(*this, [](CellKind, int) { return true; });
    return countOf(boundaryEdges);
}

int MeshClass::constructMaterialBorderEdges(int borderedMaterial)
{
    boundaryEdges = borderOfPolygons(*this, [&](CellKind kind, int index) {
        return cellMaterials && material(kind, index) == borderedMaterial;
    });
    return countOf(boundaryEdges);
}

BorderCounts MeshClass::countBorderEdges()
{
    const int edgeCount = constructBorderEdges();
    std::vector<std::uint8_t> onBorder(points.size());
    for (const auto [first, second] : boundaryEdges)
        onBorder[first] = onBorder[second] = 1;
    clearBorderEdges();
    return {edgeCount, countFlagged(onBorder)};
}

void MeshClass::clearBorderEdges()
{
    boundaryEdges = std::vector<Edge>();
}

std::vector<Edge> MeshClass::cellEdges() const
{
    const CellFlags everyCell = makeCellTable<std::uint8_t>(1);
    return outlineEdges(CountOfVertices(), EdgeChoice::All, [&](auto add) {
        const auto addFace = [&](const auto& outline, const MeshFace&) { add(outline); };
        forEachVolumeFace<3>(*this, everyCell, addFace);
        forEachVolumeFace<4>(*this, everyCell, addFace);
        forEachCell([&](CellKind kind, int index) {
            if (isPolygon(kind))
                add(cell(kind, index));
        });
    });
}
