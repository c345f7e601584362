/*
 * Collects the faces of flagged cells and cuts faces into triangles. Polygons are taken as they
 * are, while faces of volume cells are first grouped by their points, so that copies from
 * neighbouring cells meet and the sharing rule can drop or merge them. The result refers to cells
 * by kind and index, so it is valid only as long as the cells of the mesh keep their order.
 * Triangulation looks the points up again and keeps the order of the faces.
 */
#include "blocks/MeshFaces.h"

#include "base/Arrays.h"
#include "base/Progress.h"

namespace {

std::size_t flaggedCount(const CellFlags& flags, CellKind kind)
{
    return flags[kind].size() - static_cast<std::size_t>(std::ranges::count(flags[kind], 0));
}

constexpr std::array kVolumeKinds{cellTetrahedron, cellHexahedron, cellPyramid, cellPrism};

bool anyVolumeCell(const CellFlags& flags)
{
    return std::ranges::any_of(kVolumeKinds,
                               [&](CellKind kind) { return flaggedCount(flags, kind) > 0; });
}

template <std::size_t N>
std::int64_t volumeFaceCount(const CellFlags& flags)
{
    // The faces of one pass before any are merged, which serves as the total for the progress.
    // With N = 4, ten flagged hexahedra count 60, even where they share faces.
    std::int64_t count = 0;
    for (const CellKind kind : kVolumeKinds)
        count += static_cast<std::int64_t>(flaggedCount(flags, kind)) *
                 std::ranges::count(cellFaces(kind), int{N}, &CellFace::size);
    return count;
}

/// Sorting buckets for every point of the mesh costs time even when no volume cell is flagged.
template <std::size_t N>
void appendVolumeFaces(const MeshClass& mesh, const CellFlags& flags, SharedFaces rule,
                       std::vector<MeshFace>& faces)
{
    if (!anyVolumeCell(flags))
        return;
    using Record = SortRecord<N, MeshFace>;
    // Splits the copies of one face by material. Under Once they all get 0, so they form a single
    // run and one of them survives.
    const auto materialOf = [&](const Record& record) {
        const MeshFace& face = record.payload;
        return rule == SharedFaces::Once ? 0 : mesh.material(face.kind(), face.cellIndex);
    };
    // Gets the copies of one face within one material. Two cells of material 1 give a run of two,
    // which DropWithinMaterial discards and the other rules reduce to its first. With materials 1
    // and 2 there are two runs of one, and both faces stay.
    const auto keepOneOrNone = [&](std::span<Record> copies) {
        if (copies.size() == 1 || rule != SharedFaces::DropWithinMaterial)
            faces.push_back(copies.front().payload);
    };
    // Filing the faces of millions of cells under their points takes seconds, most of it in the
    // second pass, which writes them out of order.
    constexpr std::int64_t kFacesPerReport = 1 << 16;
    const std::int64_t total = volumeFaceCount<N>(flags);
    const auto fileAndReport = [&](auto add) {
        // Declared inside the lambda, so that each pass counts from zero against the same total.
        std::int64_t filed = 0;
        forEachVolumeFace<N>(mesh, flags,
                             [&](const std::array<int, N>& points, const MeshFace& face) {
                                 add(points, face);
                                 if (++filed % kFacesPerReport == 0)
                                     reportProgress(filed, total);
                             });
    };
    forEachEqualGroup<N, MeshFace>(
        mesh.CountOfVertices(), fileAndReport,
        [&](int, std::span<Record> copies) { forEachRun(copies, materialOf, keepOneOrNone); });
}

void appendPolygons(CellKind kind, const CellFlags& flags, std::vector<MeshFace>& faces)
{
    for (int index = 0; index < countOf(flags[kind]); ++index)
        if (flags[kind][index])
            faces.push_back(MeshFace::of(kind, index, cellVertexCount(kind), 0));
}

} // namespace

std::vector<MeshFace> collectFaces(const MeshClass& mesh, const CellFlags& flags, SharedFaces rule)
{
    std::vector<MeshFace> faces;
    // Only the polygons are counted ahead, because how many volume faces remain is known only
    // after grouping.
    std::size_t polygonCount = 0;
    for (int size = cellTriangle; size <= cellLargestPolygon; ++size)
        polygonCount += flaggedCount(flags, polygonKind(size));
    reserveWhole(faces, polygonCount);
    // Volume faces have three or four points, so they are slotted in before the polygons of the
    // same size. MeshClass::viewFaceCount searches by size and fails if this order is broken.
    appendVolumeFaces<3>(mesh, flags, rule, faces);
    appendPolygons(cellTriangle, flags, faces);
    appendVolumeFaces<4>(mesh, flags, rule, faces);
    for (int size = cellQuad; size <= cellLargestPolygon; ++size)
        appendPolygons(polygonKind(size), flags, faces);
    faces.shrink_to_fit();
    return faces;
}

std::vector<MeshFace> facesOfCell(const CellRef& cell)
{
    if (isPolygon(cell.kind))
        return {MeshFace::of(cell.kind, cell.index, cellVertexCount(cell.kind), 0)};
    std::vector<MeshFace> faces;
    // The number of faces gathered so far is the position of this side in cellFaces, which
    // forEachOutline later uses to find its corners.
    for (const CellFace& side : cellFaces(cell.kind))
        faces.push_back(MeshFace::of(cell.kind, cell.index, side.size, countOf(faces)));
    return faces;
}

std::vector<Triangle> triangulate(const MeshClass& mesh, std::span<const MeshFace> faces)
{
    std::size_t count = 0;
    for (const MeshFace& face : faces)
        count += face.triangleCount();
    std::vector<Triangle> triangles;
    // The corners are numbered with int as well.
    reserveWhole(triangles, checkedCount(count, 3) / 3);
    forEachOutline(mesh, faces, [&](std::span<const int> points) {
        // A quad with points a, b, c, d gives a, b, c and a, c, d. Each face yields its triangles
        // in one block, as MeshClass::triangleSource expects.
        for (std::size_t corner = 2; corner < points.size(); ++corner)
            triangles.push_back({points[0], points[corner - 1], points[corner]});
    });
    return triangles;
}
