/*
 * Builds the list of faces to display and traces a drawn triangle back to its cell. The cells that
 * pass the visibility and material tests go through collectFaces, whose ascending order by size
 * lets the lookups work with counts instead of a table per triangle. The choice behind the list is
 * stored beside it, and both are discarded together.
 */
#include "blocks/MeshClass.h"

#include "base/Arrays.h"
#include "blocks/MeshFaces.h"

#include <unordered_set>

namespace {

CellFlags shownCells(const MeshClass& mesh, std::span<const int> shownMaterials)
{
    const std::unordered_set<int> materials(shownMaterials.begin(), shownMaterials.end());
    // An empty list of materials means that all are shown, as does a mesh that has none.
    const bool anyMaterial = materials.empty() || !mesh.cellMaterials;
    return mesh.flagCells([&](CellKind kind, int index) {
        return mesh.kindVisible[kind] && mesh.isCellVisible(kind, index) &&
               (anyMaterial || materials.contains(mesh.material(kind, index)));
    });
}

} // namespace

errors MeshClass::constructViewFaces(std::span<const int> shownMaterials)
{
    return guarded("constructViewFaces", [&] {
        // Copied before the discard, so that the caller may pass the list held in m_faceChoice,
        // which is reset there.
        FaceChoice choice{{shownMaterials.begin(), shownMaterials.end()}, viewFlags.viewInnerEdges};
        discardViewFaces();
        m_viewFaces = collectFaces(*this, shownCells(*this, choice.materials),
                                   choice.innerFaces ? SharedFaces::OncePerMaterial
                                                     : SharedFaces::DropWithinMaterial);
        // Set last, so that it stays empty if collecting the faces throws.
        m_faceChoice = std::move(choice);
    });
}

void MeshClass::discardViewFaces()
{
    discardDrawData();
    release(m_viewFaces);
    m_faceChoice.reset();
    m_built = {};
}

int MeshClass::viewFaceCount(int pointCount) const
{
    const auto sizeOf = [](const MeshFace& face) { return int{face.pointCount}; };
    return static_cast<int>(std::ranges::upper_bound(m_viewFaces, pointCount, {}, sizeOf) -
                            std::ranges::lower_bound(m_viewFaces, pointCount, {}, sizeOf));
}

CellRef MeshClass::triangleSource(int triangle) const
{
    // Faces of one size give equally many triangles, so a whole size can be skipped at once.
    for (std::span<const MeshFace> rest = m_viewFaces;;) {
        // With 4 triangles and 3 quads, number 7 lies past the first 4, which leaves 3; 3 / 2 is
        // 1, so it belongs to the second quad. The number must be in range, or the rest runs
        // empty; cellTriangles checks this.
        const int perFace = rest.front().triangleCount();
        const int faceCount = viewFaceCount(rest.front().pointCount);
        if (triangle / perFace < faceCount) {
            const MeshFace& face = rest[triangle / perFace];
            return {face.kind(), face.cellIndex};
        }
        triangle -= faceCount * perFace;
        rest = rest.subspan(faceCount);
    }
}

std::vector<Triangle> MeshClass::cellTriangles(int triangle) const
{
    if (triangle < 0 || triangle >= countOf(triangles))
        return {};
    // Gives the triangles of the whole cell, not just of the face that was hit: 12 for a
    // hexahedron.
    return triangulate(*this, facesOfCell(triangleSource(triangle)));
}
