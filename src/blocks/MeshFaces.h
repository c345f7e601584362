#pragma once

#include "blocks/MeshClass.h"
#include "blocks/SortKeys.h"

/// What becomes of a face that several volume cells have.
enum class SharedFaces {
    DropWithinMaterial, ///< A face between two materials stays, once for each.
    OncePerMaterial,
    Once,
};

/// The faces of the flagged cells by ascending size. Within a size, those of volume cells come
/// first, by their points and then by material; the polygons follow as stored.
std::vector<MeshFace> collectFaces(const MeshClass& mesh, const CellFlags& flags, SharedFaces rule);

std::vector<MeshFace> facesOfCell(const CellRef& cell);

/// Each face as a fan from its first point.
std::vector<Triangle> triangulate(const MeshClass& mesh, std::span<const MeshFace> faces);

template <std::size_t N>
std::array<int, N> facePoints(std::span<const int> cell, const CellFace& face)
{
    std::array<int, N> points{};
    for (std::size_t corner = 0; corner < N; ++corner)
        points[corner] = cell[face.corners[corner]];
    return points;
}

/// Calls `visit(points)` with a span of the points of each face.
template <typename Visit>
void forEachOutline(const MeshClass& mesh, std::span<const MeshFace> faces, Visit visit)
{
    for (const MeshFace& face : faces) {
        const std::span<const int> cell = mesh.cell(face.kind(), face.cellIndex);
        if (isPolygon(face.kind())) {
            visit(cell);
        } else {
            const CellFace& side = cellFaces(face.kind())[face.side];
            const std::array<int, 4> points = facePoints<4>(cell, side);
            visit(std::span<const int>(points.data(), side.size));
        }
    }
}

/// Calls `visit(points, face)` for each face of N points of the flagged volume cells.
template <std::size_t N, typename Visit>
void forEachVolumeFace(const MeshClass& mesh, const CellFlags& flags, Visit visit)
{
    for (const CellKind kind : {cellTetrahedron, cellHexahedron, cellPyramid, cellPrism}) {
        const std::span<const CellFace> sides = cellFaces(kind);
        const auto first = std::ranges::lower_bound(sides, int{N}, {}, &CellFace::size);
        const auto last = std::ranges::upper_bound(sides, int{N}, {}, &CellFace::size);
        for (int index = 0; first != last && index < countOf(flags[kind]); ++index) {
            if (!flags[kind][index])
                continue;
            const std::span<const int> cell = mesh.cell(kind, index);
            for (auto side = first; side != last; ++side)
                visit(facePoints<N>(cell, *side),
                      MeshFace::of(kind, index, N, static_cast<int>(side - sides.begin())));
        }
    }
}

enum class EdgeChoice { All, Unshared };

/// The distinct edges of closed outlines, in ascending order and each with its smaller point first.
/// `enumerate(add)` calls `add(points)` for each outline, and runs twice.
template <typename Enumerate>
std::vector<Edge> outlineEdges(int pointCount, EdgeChoice choice, Enumerate enumerate)
{
    const auto enumerateEdges = [&](auto addEdge) {
        enumerate([&](std::span<const int> outline) {
            int previous = outline.back();
            for (const int point : outline)
                addEdge(Edge{std::exchange(previous, point), point}, NoPayload{});
        });
    };
    std::vector<Edge> edges;
    forEachEqualGroup<2, NoPayload>(pointCount, enumerateEdges, [&](int smaller, auto group) {
        if (choice == EdgeChoice::All || group.size() == 1)
            edges.push_back({smaller, group.front().largerPoints[0]});
    });
    edges.shrink_to_fit();
    return edges;
}
