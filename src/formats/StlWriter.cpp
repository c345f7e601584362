/*
 * Cuts mesh cells and grid quads into triangles and saves them as binary or text STL. Both savers
 * draw their triangles from forEachFacet and differ in how they frame and write them. The binary
 * form states its count ahead of the facets, so that count is worked out separately and must agree
 * with what forEachFacet visits.
 */
#include "formats/CellPattern.h"
#include "formats/FileNumbering.h"
#include "formats/OutputFiles.h"
#include "formats/Writers.h"

#include <QtEndian>

#include <bit>
#include <string>

namespace {

constexpr std::size_t kBinaryHeaderSize = 80;

using Facet = std::array<_DREAL3, 3>;

// Quad faces are cut in two along a diagonal: a prism has 2 triangles and 3 quads, which makes 2 +
// 3 * 2 = 8 facets, and a hexahedron has 6 * 2 = 12. The binary count uses these patterns too, so
// a change here reaches both the count and the facets.
CellPattern facetsOf(CellKind kind)
{
    switch (kind) {
    case cellTetrahedron:
        return {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
    case cellPyramid:
        return {{0, 1, 2}, {0, 2, 3}, {0, 1, 4}, {0, 3, 4}, {1, 2, 4}, {2, 3, 4}};
    case cellPrism:
        return {{0, 1, 2}, {3, 4, 5}, {0, 1, 4}, {0, 4, 3},
                {1, 2, 5}, {1, 5, 4}, {2, 0, 3}, {2, 3, 5}};
    case cellHexahedron:
        return {{0, 1, 2}, {0, 2, 3}, {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6},
                {3, 0, 4}, {3, 4, 7}, {0, 1, 5}, {0, 5, 4}, {6, 5, 4}, {6, 4, 7}};
    default:
        return triangleFan(kind);
    }
}

void forEachFacet(const ModelClass& model, auto visit)
{
    forEachMeshKind(model, [&](const MeshClass& mesh, CellKind kind, std::int64_t) {
        forEachPiece(mesh, kind, facetsOf(kind), [&](std::span<const int> corners, int) {
            visit(Facet{mesh.points[corners[0]], mesh.points[corners[1]], mesh.points[corners[2]]});
        });
    });
    for (const auto& grid : model.grids) {
        const std::vector<_DREAL3>& points = grid->points;
        forEachLatticeQuad(*grid, [&](std::span<const int> corners, int) {
            visit(Facet{points[corners[0]], points[corners[1]], points[corners[2]]});
            visit(Facet{points[corners[0]], points[corners[2]], points[corners[3]]});
        });
    }
}

/// Zero for a facet without area. Unlike the normals for drawing, it has length 1 however small
/// the facet is.
_DREAL3 unitNormal(const Facet& facet)
{
    const _DREAL3 normal = vecCross(facet[1] - facet[0], facet[2] - facet[0]);
    const double size = length(normal);
    // isnormal turns down zero, subnormal, infinite and NaN lengths, for which the division would
    // give no usable direction. Edges (2, 0, 0) and (0, 3, 0) give (0, 0, 6) and then (0, 0, 1).
    return std::isnormal(size) ? normal * (1 / size) : _DREAL3{};
}

template <std::unsigned_integral Word>
void writeLittleEndian(OutputBuffer& out, Word word)
{
    std::array<char, sizeof(Word)> bytes{};
    qToLittleEndian(word, bytes.data());
    out << std::string_view(bytes.data(), bytes.size());
}

// Twelve floats of 4 bytes and the closing 2-byte zero make the 50 bytes by which the STL reader
// steps.
void writeBinaryFacet(OutputBuffer& out, const Facet& facet)
{
    for (const _DREAL3& vector : {unitNormal(facet), facet[0], facet[1], facet[2]})
        for (const double value : {vector.x, vector.y, vector.z})
            writeLittleEndian(out, std::bit_cast<quint32>(static_cast<float>(value)));
    writeLittleEndian<quint16>(out, 0);
}

void writeTextFacet(OutputBuffer& out, const Facet& facet)
{
    out << "  facet normal " << unitNormal(facet) << "\n    outer loop";
    for (const _DREAL3& corner : facet)
        out << "\n      vertex " << corner;
    out << "\n    endloop\n  endfacet\n";
}

} // namespace

errors saveBinarySTL(const ModelClass& model, const QString& fileName)
{
    const auto write = [&](OutputBuffer& out) {
        // Each lattice quad gives two facets: 12 facets from meshes and 5 quads make 22.
        const int count =
            checkedCount(pieceCount(model, facetsOf) + 2 * sumOver(model.grids, latticeQuadCount));
        // Zeros keep the header from beginning with "solid", without which the STL reader does not
        // take a file for text.
        out << std::string(kBinaryHeaderSize, '\0');
        writeLittleEndian<quint32>(out, count);
        forEachFacet(model, [&](const Facet& facet) { writeBinaryFacet(out, facet); });
    };
    return writeFiles({{.path = outputName(fileName, ".stl"), .write = write, .binary = true}});
}

errors saveTextSTL(const ModelClass& model, const QString& fileName)
{
    const auto write = [&](OutputBuffer& out) {
        out << "solid " << model.displayName() << '\n';
        forEachFacet(model, [&](const Facet& facet) { writeTextFacet(out, facet); });
        out << "endsolid " << model.displayName();
    };
    return writeFiles({{outputName(fileName, ".stl"), write}});
}
