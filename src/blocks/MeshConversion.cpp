/*
 * Derives new meshes from an existing one: the outer surface of its volume cells together with its
 * polygons, or a copy in which hexahedra collapsed to tetrahedra are stored as such. Both start
 * from `copyWithoutCells`, add cells by their old point numbers and end with `prepare`.
 */
#include "blocks/MeshClass.h"

#include "base/Log.h"
#include "blocks/MeshFaces.h"

namespace {

using Quad = std::array<int, 4>;

// Takes over the whole point array, used or not, so cells can be copied without renumbering.
std::unique_ptr<MeshClass> copyWithoutCells(const MeshClass& source)
{
    auto mesh = std::make_unique<MeshClass>();
    source.copyPropertiesTo(*mesh);
    mesh->points = source.points;
    return mesh;
}

template <std::size_t N>
int distinctPointCount(const std::array<int, N>& points)
{
    // Sorting puts equal numbers side by side: 5, 2, 5, 7 becomes 2, 5, 5, 7 and counts 3.
    const std::array<int, N> sorted = ascending(points);
    int count = 1;
    for (std::size_t corner = 1; corner < N; ++corner)
        count += sorted[corner] != sorted[corner - 1];
    return count;
}

/// What is left of a quadrilateral of which just one side has collapsed.
std::optional<Triangle> collapsedTriangle(const Quad& quad)
{
    if (distinctPointCount(quad) != 3)
        return std::nullopt;
    const auto [a, b, c, d] = quad;
    // Drops one of the two equal neighbours and keeps the corners in their cyclic order: 4, 4, 6,
    // 9 becomes 4, 6, 9. If the equal points are opposite, as in 1, 2, 1, 3, no side has collapsed
    // and no triangle results.
    if (a == b)
        return Triangle{a, c, d};
    if (b == c)
        return Triangle{a, b, d};
    if (c == d)
        return Triangle{a, b, c};
    if (d == a)
        return Triangle{b, c, d};
    return std::nullopt;
}

/// Gives `surface` a polygon for each proper face of N points that one volume cell alone has.
template <std::size_t N>
void addOuterFaces(const MeshClass& mesh, MeshClass& surface)
{
    using Points = std::array<int, N>;
    // Hidden cells take part as well, so the surface is that of the whole mesh and not of its
    // visible part.
    const CellFlags everyCell = mesh.makeCellTable<std::uint8_t>(1);
    const auto enumerate = [&](auto add) {
        forEachVolumeFace<N>(mesh, everyCell, [&](const Points& points, const MeshFace&) {
            if (distinctPointCount(points) == N)
                add(points, points);
        });
        // Collapsed quadrilaterals join the triangle pass, where they can meet the triangular face
        // of a neighbouring cell and cancel out with it. The pass for N = 4 skips them.
        if constexpr (N == 3) {
            forEachVolumeFace<4>(mesh, everyCell, [&](const Quad& quad, const MeshFace&) {
                if (const std::optional<Triangle> triangle = collapsedTriangle(quad))
                    add(*triangle, *triangle);
            });
        }
    };
    forEachEqualGroup<N, Points>(mesh.CountOfVertices(), enumerate, [&](int, auto copies) {
        // A face between two cells turns up twice and is left out; a face that turns up once lies
        // on the outside.
        if (copies.size() == 1)
            surface.addCell(polygonKind(N), copies.front().payload);
    });
}

// Recognises two layouts: the upper four points are one and the lower quadrilateral has lost a
// side, as in 0 1 2 2 3 3 3 3, or the reverse, as in 0 0 0 0 1 2 3 3. Both give 0 1 2 3. Other
// collapsed shapes stay hexahedra.
std::optional<std::array<int, 4>> collapsedTetrahedron(std::span<const int> h)
{
    if (h[3] == h[2] && h[5] == h[4] && h[6] == h[4] && h[7] == h[4])
        return {{h[0], h[1], h[2], h[4]}};
    if (h[1] == h[0] && h[2] == h[0] && h[3] == h[0] && h[7] == h[6])
        return {{h[0], h[4], h[5], h[6]}};
    return std::nullopt;
}

void addHexahedronOrTetrahedron(std::span<const int> h, MeshClass& mesh)
{
    if (const auto tetrahedron = collapsedTetrahedron(h)) {
        mesh.addCell(cellTetrahedron, *tetrahedron);
        return;
    }
    qCDebug(progressLog, "%d %d %d %d %d %d %d %d", h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7]);
    mesh.addCell(cellHexahedron, h);
}

} // namespace

std::unique_ptr<MeshClass> MeshClass::boundarySurface() const
{
    std::unique_ptr<MeshClass> surface;
    const errors status = guarded("boundarySurface", [&] {
        surface = copyWithoutCells(*this);
        addOuterFaces<3>(*this, *surface);
        addOuterFaces<4>(*this, *surface);
        for (const CellKind kind : kinds())
            if (isPolygon(kind))
                surface->addCell(kind, cells[kind]);
        surface->prepare();
    });
    // After a failure `surface` can be half built, so the status decides and not the pointer.
    return status == errNone ? std::move(surface) : nullptr;
}

std::unique_ptr<MeshClass> MeshClass::convertDegenerateHexahedra() const
{
    const int hexahedronCount = cellCount(cellHexahedron);
    qCDebug(progressLog, "%d", hexahedronCount);
    std::unique_ptr<MeshClass> mesh = copyWithoutCells(*this);
    // The other kinds are assigned first because the loop below appends tetrahedra to those
    // already there; in reverse order the assignment would overwrite them.
    for (const CellKind kind : kinds())
        if (kind != cellHexahedron)
            mesh->cells[kind] = cells[kind];
    for (int index = 0; index < hexahedronCount; ++index)
        addHexahedronOrTetrahedron(cell(cellHexahedron, index), *mesh);
    qCDebug(progressLog, "%d %d", hexahedronCount - mesh->cellCount(cellHexahedron),
            hexahedronCount);
    mesh->prepare();
    return mesh;
}
