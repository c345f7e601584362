/*
 * Saves a model as two text files, one of numbered points and one of numbered cells. Cells name
 * their corners by point number alone, so the block offsets used for them must follow the order in
 * which the points are written.
 */
#include "formats/FileNumbering.h"
#include "formats/OutputFiles.h"
#include "formats/Writers.h"

namespace {

constexpr std::string_view kCellTail = "  7\t1\t1\n";

void writeVertices(OutputBuffer& out, const ModelClass& model)
{
    std::int64_t number = 0;
    forEachPoint(model, [&](const _DREAL3& point) {
        out << "  " << ++number << "  " << point.x << "  " << point.y << "  " << point.z << '\n';
    });
}

void writeCells(OutputBuffer& out, const ModelClass& model)
{
    std::int64_t number = 0;
    forEachMeshKind(model, [&](const MeshClass& mesh, CellKind kind, std::int64_t offset) {
        for (int cell = 0, count = mesh.cellCount(kind); cell < count; ++cell) {
            out << "  " << ++number;
            // Corners count from 0 within their mesh, points from 1 across the whole file: with an
            // offset of 8, corner 0 becomes point 9.
            for (const int corner : mesh.cell(kind, cell))
                out << "  " << offset + 1 + corner;
            out << kCellTail;
        }
    });
    // The cell count runs on from the meshes, so that no number comes twice.
    forEachGrid(model, [&](const GridClass& grid, std::int64_t offset) {
        forEachHexahedron(grid, [&](std::span<const int> corners, int) {
            out << "  " << ++number << "  " << PointNumbers{corners, offset + 1} << kCellTail;
        });
    });
}

} // namespace

errors saveStarCD(const ModelClass& model, const QString& fileName)
{
    return writeFiles(
        {{outputName(fileName, ".vrt"), [&](OutputBuffer& out) { writeVertices(out, model); }},
         {outputName(fileName, ".cel"), [&](OutputBuffer& out) { writeCells(out, model); }}});
}
