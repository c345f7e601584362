/*
 * Writes the faces of a model as lines of text, those of the meshes first and then the quads of
 * the grids. Each cell is split by the pattern of its kind, and a face that two cells share is
 * written for both. The line count rests on the same patterns, so a change to them reaches both.
 */
#include "formats/FaceList.h"

#include "formats/CellPattern.h"
#include "formats/FileNumbering.h"

namespace {

CellPattern facesOf(CellKind kind)
{
    switch (kind) {
    case cellTetrahedron:
        return {{0, 1, 2}, {1, 2, 3}, {2, 3, 0}, {3, 0, 1}};
    case cellPyramid:
        return {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}, {0, 1, 2, 3}};
    case cellPrism:
        return {{0, 1, 2}, {3, 4, 5}, {0, 2, 5, 3}, {2, 1, 4, 5}, {1, 0, 3, 4}};
    case cellHexahedron:
        return {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 5, 1, 0}, {5, 6, 2, 1}, {6, 7, 3, 2}, {7, 4, 0, 3}};
    default:
        return wholeCell(kind);
    }
}

/// Whether such a face's line, when it has no material, keeps a blank after its last point.
bool endsInBlank(CellKind kind, std::size_t cornerCount)
{
    // Relies on the order of CellKind: every kind up to the tetrahedron gets the blank. Of a
    // prism's five faces, only the two triangles do.
    return kind <= cellTetrahedron || (kind == cellPrism && cornerCount == 3);
}

struct Face {
    // Views a buffer that the next piece overwrites, so a face must be written before its visit
    // returns.
    std::span<const int> corners;
    std::int64_t offset;
    int material = 0;
    bool finalBlank = false;
};

void writeFace(OutputBuffer& out, const Face& face, FaceStyle style)
{
    // OBJ numbers points from 1, hence the extra 1, and has its own letter for a line of two
    // points.
    if (style == FaceStyle::Obj)
        out << (face.corners.size() == 2 ? "l " : "f ")
            << PointNumbers{face.corners, face.offset + 1};
    else
        out << face.corners.size() << ' ' << PointNumbers{face.corners, face.offset};

    if (style == FaceStyle::CountedWithMaterial)
        out << ' ' << face.material;
    else if (face.finalBlank)
        out << ' ';
    out << '\n';
}

} // namespace

void writeFaces(OutputBuffer& out, const ModelClass& model, FaceStyle style)
{
    forEachMeshKind(model, [&](const MeshClass& mesh, CellKind kind, std::int64_t offset) {
        forEachPiece(mesh, kind, facesOf(kind), [&](std::span<const int> corners, int cell) {
            const bool finalBlank = endsInBlank(kind, corners.size());
            writeFace(out, {corners, offset, mesh.material(kind, cell), finalBlank}, style);
        });
    });
    forEachGrid(model, [&](const GridClass& grid, std::int64_t offset) {
        forEachLatticeQuad(grid, [&](std::span<const int> corners, int) {
            writeFace(out, {corners, offset}, style);
        });
    });
}

std::int64_t faceLineCount(const ModelClass& model)
{
    // The number of quads must equal what forEachLatticeQuad visits, or the count will not fit the
    // lines.
    return pieceCount(model, facesOf) + sumOver(model.grids, latticeQuadCount);
}
