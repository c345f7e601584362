/*
 * Writes the whole model as one unstructured grid in the legacy VTK text format. The points of all
 * blocks form a single list, and an offset per block carries its local point numbers into that
 * list. Cell rows, cell types and cell values are matched by position alone, so writeCells,
 * writeCellTypes and writeCellData must walk the cells in one order: the kinds of each mesh, then
 * the grids. Counts stand ahead of the rows they announce and are therefore worked out beforehand.
 */
#include "formats/CellPattern.h"
#include "formats/FileNumbering.h"
#include "formats/OutputFiles.h"
#include "formats/VtkCellType.h"
#include "formats/Writers.h"

#include <QRegularExpression>

namespace {

constexpr int kCellValuesPerLine = 10;

VtkCellType cellType(CellKind kind)
{
    switch (kind) {
    case cellSegment:
        return vtkLine;
    case cellTriangle:
        return vtkTriangle;
    case cellQuad:
        return vtkQuad;
    case cellTetrahedron:
        return vtkTetrahedron;
    case cellHexahedron:
        return vtkHexahedron;
    case cellPrism:
        return vtkWedge;
    case cellPyramid:
        return vtkPyramid;
    // A kind without a case of its own is written as a polygon, whose number of corners the CELLS
    // row states.
    default:
        return vtkPolygon;
    }
}

/// Cells of one kind that follow one another in the file.
struct CellRun {
    CellKind kind;
    std::int64_t count;
};

// The order of the runs has to follow writeCells, because writeCellTypes pairs types with cells by
// position.
std::vector<CellRun> cellRuns(const ModelClass& model)
{
    std::vector<CellRun> runs;
    forEachMeshKind(model, [&](const MeshClass& mesh, CellKind kind, std::int64_t) {
        runs.push_back({kind, mesh.cellCount(kind)});
    });
    for (const auto& grid : model.grids)
        runs.push_back({gridCellKind(*grid), gridCellCount(*grid)});
    return runs;
}

std::int64_t totalCells(const ModelClass& model)
{
    // Must equal the sum of the runs' counts, or CELLS and CELL_TYPES would announce a number of
    // rows that does not follow.
    return pieceCount(model, wholeCell) + sumOver(model.grids, gridCellCount);
}

void writeCell(OutputBuffer& out, std::span<const int> corners, std::int64_t offset)
{
    out << corners.size() << ' ' << PointNumbers{corners, offset} << '\n';
}

void writeCells(OutputBuffer& out, const ModelClass& model)
{
    // CELLS also states how many numbers its rows hold, the leading corner count included: 10
    // triangles and 5 tetrahedra make 10 * 4 + 5 * 5 = 65.
    std::int64_t numbers = 0;
    for (const CellRun& run : cellRuns(model))
        numbers += run.count * (cellVertexCount(run.kind) + 1);
    out << "CELLS " << totalCells(model) << ' ' << numbers << '\n';

    forEachMeshKind(model, [&](const MeshClass& mesh, CellKind kind, std::int64_t offset) {
        for (int cell = 0, count = mesh.cellCount(kind); cell < count; ++cell)
            writeCell(out, mesh.cell(kind, cell), offset);
    });
    forEachGrid(model, [&](const GridClass& grid, std::int64_t offset) {
        forEachGridCell(
            grid, [&](std::span<const int> corners, int) { writeCell(out, corners, offset); });
    });
}

void writeCellTypes(OutputBuffer& out, const ModelClass& model)
{
    out << "CELL_TYPES " << totalCells(model) << '\n';
    for (const CellRun& run : cellRuns(model))
        for (std::int64_t cell = 0; cell < run.count; ++cell)
            out << int{cellType(run.kind)} << '\n';
}

/// A blank would end the name, and an empty name would leave a token missing: readers would give
/// up on all the data. Our reader numbers the components of an array after a blank; that number is
/// left out, so that a name comes back as it was read.
QString arrayName(const QString& functionName, int function)
{
    QString name = functionName.trimmed();
    // "speed 0" becomes "speed" again, while "speed 1" ends as "speed_1".
    if (name.endsWith(QLatin1String(" 0")))
        name = name.chopped(2).trimmed();
    if (name.isEmpty())
        return "VertexFunc" + QString::number(function);
    return name.replace(QRegularExpression("\\s"), "_");
}

void writePointData(OutputBuffer& out, const ModelClass& model)
{
    out << "POINT_DATA " << totalPoints(model.blocks()) << '\n';
    // Every block must hold a function for each name, as vertexFunctions is indexed without a
    // check. The blocks have to come in the order in which their points were written.
    for (int function = 0; function < model.vertexFunctionNames.size(); ++function) {
        out << "SCALARS " << arrayName(model.vertexFunctionNames[function], function) << " float\n";
        out << "LOOKUP_TABLE default\n";
        for (const BasicClass* block : model.blocks())
            for (const double value : block->vertexFunctions[function])
                out << value << '\n';
    }
}

/// `position` counts the cells of one kind in one block.
void writeCellValue(OutputBuffer& out, auto value, std::int64_t position)
{
    out << value << ' ';
    // For 25 values the line breaks after the 10th and the 20th. The next run continues the open
    // line, since a blank separates values as well as a line break does.
    if ((position + 1) % kCellValuesPerLine == 0)
        out << '\n';
}

void writeMeshValues(OutputBuffer& out, const MeshClass& mesh, CellKind kind, bool materials)
{
    // A mesh without cell functions still writes a 0 per cell; leaving them out would shift the
    // values of the blocks after it.
    for (int cell = 0, count = mesh.cellCount(kind); cell < count; ++cell) {
        if (materials)
            writeCellValue(out, mesh.material(kind, cell), cell);
        else if (mesh.cellFunctions.empty())
            writeCellValue(out, 0, cell);
        else
            writeCellValue(out, mesh.cellFunctions.front()[kind][cell], cell);
    }
}

void writeGridValues(OutputBuffer& out, const GridClass& grid, bool materials)
{
    // When materials are written, a grid fills its places with 0, even if it has cell functions.
    const bool hasValues = !materials && !grid.cellFunctions.empty();
    std::int64_t position = 0;
    forEachGridCell(grid, [&](std::span<const int>, int cell) {
        writeCellValue(out, hasValues ? grid.cellFunctions.front()[cell] : 0, position++);
    });
}

/// The materials if the first mesh has them, else the first cell function.
void writeCellData(OutputBuffer& out, const ModelClass& model)
{
    const bool materials = model.meshes.front()->cellMaterials.has_value();
    if (!materials && model.cellFunctionNames.isEmpty())
        return;
    const std::int64_t count = totalCells(model);
    out << "CELL_DATA " << count << "\nFIELD FieldData 1\n";
    // Both choices go out under the name "material"; the type alone tells them apart.
    out << "material 1 " << count << (materials ? " int\n" : " double\n");
    forEachMeshKind(model, [&](const MeshClass& mesh, CellKind kind, std::int64_t) {
        writeMeshValues(out, mesh, kind, materials);
    });
    for (const auto& grid : model.grids)
        writeGridValues(out, *grid, materials);
    // Ends a last line of fewer than ten values.
    out << '\n';
}

/// Readers that pass over blank lines would take the next line for the title.
QString titleOf(const ModelClass& model)
{
    return model.displayName().trimmed().isEmpty() ? "vtk output" : model.displayName();
}

void writeVtk(OutputBuffer& out, const ModelClass& model)
{
    out << "# vtk DataFile Version 3.0\n" << titleOf(model) << '\n';
    out << "ASCII\nDATASET UNSTRUCTURED_GRID\n";
    out << "POINTS " << totalPoints(model.blocks()) << " double\n";
    forEachPoint(model, [&](const _DREAL3& point) { out << point << '\n'; });
    if (totalCells(model) > 0) {
        writeCells(out, model);
        writeCellTypes(out, model);
    }
    if (model.blockCount() > 0 && !model.vertexFunctionNames.isEmpty())
        writePointData(out, model);
    // writeCellData looks at the first mesh, so there has to be one.
    if (!model.meshes.empty())
        writeCellData(out, model);
}

} // namespace

errors saveVTK(const ModelClass& model, const QString& fileName)
{
    return writeFiles(
        {{outputName(fileName, ".vtk"), [&](OutputBuffer& out) { writeVtk(out, model); }}});
}
