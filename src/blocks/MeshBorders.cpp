/*
 * Collects the edges of polygon cells, either those that no other polygon shares, kept in
 * `boundaryEdges`, or all distinct ones, returned to the caller. The queries differ in the edge
 * choice and in the polygons that `edgesOfPolygons` lets through.
 */
#include "blocks/MeshClass.h"

#include "base/Arrays.h"
#include "blocks/MeshFaces.h"
#include "blocks/MeshFlags.h"

namespace {

constexpr auto kAnyPolygon = [](CellKind, int) { return true; };

// `takesPart` sorts polygons out before sharing is judged. With material 1 alone taking part, its
// edge towards material 2 counts as unshared.
template <typename Test>
std::vector<Edge> edgesOfPolygons(const MeshClass& mesh, EdgeChoice choice, Test takesPart)
{
    return outlineEdges(mesh.CountOfVertices(), choice, [&](auto add) {
        mesh.forEachCell([&](CellKind kind, int index) {
            if (isPolygon(kind) && takesPart(kind, index))
                add(mesh.cell(kind, index));
        });
    });
}

} // namespace

int MeshClass::constructBorderEdges()
{
    boundaryEdges = edgesOfPolygons(*this, EdgeChoice::Unshared, kAnyPolygon);
    return countOf(boundaryEdges);
}

int MeshClass::constructMaterialBorderEdges(int borderedMaterial)
{
    // Without materials no polygon takes part, even for material 0, which `material` would report.
    boundaryEdges = edgesOfPolygons(*this, EdgeChoice::Unshared, [&](CellKind kind, int index) {
        return cellMaterials && material(kind, index) == borderedMaterial;
    });
    return countOf(boundaryEdges);
}

BorderCounts MeshClass::countBorderEdges()
{
    const int edgeCount = constructBorderEdges();
    // The points are flagged from `boundaryEdges`, so this must come before the edges are
    // released.
    const int pointCount = countFlagged(flagUsedPoints(CountOfVertices(), boundaryEdges));
    clearBorderEdges();
    return {edgeCount, pointCount};
}

void MeshClass::clearBorderEdges()
{
    release(boundaryEdges);
}

std::vector<Edge> MeshClass::polygonEdges() const
{
    return edgesOfPolygons(*this, EdgeChoice::All, kAnyPolygon);
}
