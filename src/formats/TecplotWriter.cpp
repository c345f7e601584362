/*
 * Writes a model as a Tecplot text file: a header that names the variables, then zones for the
 * grids, for meshes of points alone, and for each kind of cell in a mesh. Every zone carries its
 * own points, with coordinates first and functions after them, so the functions of a block must
 * follow the order of the VARIABLES line. Corner numbers start again at 1 in each zone and need no
 * offset between blocks.
 */
#include "formats/CellPattern.h"
#include "formats/FileNumbering.h"
#include "formats/OutputFiles.h"
#include "formats/Writers.h"

namespace {

struct ZoneShape {
    const char* type;
    CellPattern elements;
};

/// Pyramids and prisms are bricks with repeated corners, larger polygons are fans.
ZoneShape shapeOf(CellKind kind)
{
    switch (kind) {
    case cellSegment:
        return {"FELINESEG", wholeCell(kind)};
    case cellQuad:
        return {"FEQUADRILATERAL", wholeCell(kind)};
    case cellTetrahedron:
        return {"FETETRAHEDRON", wholeCell(kind)};
    case cellPyramid:
        // The apex, corner 4, fills the whole second face of the brick.
        return {"FEBRICK", {{0, 1, 2, 3, 4, 4, 4, 4}}};
    case cellPrism:
        // Each triangle becomes a quad by doubling its last corner: 0 1 2 2 for one end and 3 4 5
        // 5 for the other.
        return {"FEBRICK", {{0, 1, 2, 2, 3, 4, 5, 5}}};
    case cellHexahedron:
        return {"FEBRICK", wholeCell(kind)};
    default:
        return {"FETRIANGLE", triangleFan(kind)};
    }
}

/// A double quote within the name would end it.
QString quoted(QString name)
{
    return '"' + name.replace('"', '\'') + '"';
}

void writePoints(OutputBuffer& out, const BasicClass& block)
{
    // Each function needs a value for every point, since one index serves both.
    for (std::size_t point = 0; point < block.points.size(); ++point) {
        writeScientificPoint(out, block.points[point]);
        for (const std::vector<_DREAL>& function : block.vertexFunctions)
            out << ' ' << formatReal(function[point]);
        out << " \n";
    }
}

// The three sizes must multiply to the number of points: 4, 3 and 2 announce 24 lines.
void writeOrderedZone(OutputBuffer& out, const BasicClass& block, const Int3& size)
{
    out << "ZONE ";
    if (!block.name.isEmpty())
        out << " T=" << quoted(block.name);
    out << " I=" << size.x << " J=" << size.y << " K=" << size.z << " DATAPACKING=POINT\n";
    writePoints(out, block);
}

void writeElementZone(OutputBuffer& out, const MeshClass& mesh, CellKind kind)
{
    const ZoneShape shape = shapeOf(kind);
    out << "ZONE ";
    if (!mesh.name.isEmpty())
        out << "T=" << quoted(mesh.name);
    out << "NODES=" << mesh.CountOfVertices();
    // Elements are pieces, not cells: a pattern of 3 pieces over 4 cells announces 12, which must
    // match the lines that forEachPiece writes below.
    out << " ELEMENTS=" << shape.elements.size() * mesh.cellCount(kind);
    out << " DATAPACKING=POINT, ZONETYPE=" << shape.type << '\n';
    // All points of the mesh are written again for each kind, so its corner numbers hold in every
    // zone with 1 added.
    writePoints(out, mesh);
    forEachPiece(mesh, kind, shape.elements, [&](std::span<const int> corners, int) {
        out << PointNumbers{corners, 1} << " \n";
    });
}

/// Segments come last: VTK stops at such a zone, and would lose all that follows.
void writeMeshZones(OutputBuffer& out, const ModelClass& model)
{
    for (const auto& mesh : model.meshes)
        for (const CellKind kind : mesh->kinds())
            if (kind != cellSegment)
                writeElementZone(out, *mesh, kind);
    for (const auto& mesh : model.meshes)
        if (mesh->cellCount(cellSegment) > 0)
            writeElementZone(out, *mesh, cellSegment);
}

void writeTecplot(OutputBuffer& out, const ModelClass& model)
{
    out << "TITLE = " << quoted(model.displayName()) << '\n';
    out << R"(VARIABLES = "x" "y" "z")";
    for (const QString& name : model.vertexFunctionNames)
        out << ' ' << quoted(name);
    out << '\n';
    for (const auto& grid : model.grids)
        writeOrderedZone(out, *grid, grid->dimensions());
    // Points without cells belong to no element zone, so they make a row.
    for (const auto& mesh : model.meshes)
        if (mesh->kinds().empty() && !mesh->points.empty())
            writeOrderedZone(out, *mesh, {mesh->CountOfVertices(), 1, 1});
    writeMeshZones(out, model);
}

} // namespace

errors saveDAT(const ModelClass& model, const QString& fileName)
{
    return writeFiles(
        {{outputName(fileName, ".dat"), [&](OutputBuffer& out) { writeTecplot(out, model); }}});
}
