/*
 * Writes a model as a text mesh of vertices and up to five sections of elements and, if there are
 * function values to keep, a ".bb" file beside it. Cells that the format lacks are split into
 * pieces, and a list of sources tells which kinds feed a section and how. The element counts, the
 * elements and the cell values all go by these sources and the grids; elements and values must
 * keep one order, because only their position links them. Vertex functions go before cell
 * functions, as a solution holds one sort.
 */
#include "formats/CellPattern.h"
#include "formats/Companions.h"
#include "formats/FileNumbering.h"
#include "formats/OutputFiles.h"
#include "formats/WholeNumber.h"
#include "formats/Writers.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

// Points and their references

bool referencesAreColors(const BasicClass& block, bool saveColorAsMat)
{
    // With a single extra value per vertex, that value can be the reference; blocks with none or
    // several do not qualify.
    return saveColorAsMat && block.extrasPerVertex == 1;
}

/// The first vertex function that is flagged as holding references.
std::optional<int> referenceFunction(const ModelClass& model)
{
    // The index found in one block is then used for all of them.
    for (const BasicClass* block : model.blocks())
        for (int function = 0; function < countOf(block->functionFlags); ++function)
            if (block->functionFlags[function] != 0)
                return function;
    return std::nullopt;
}

void writeVertices(OutputBuffer& out, const ModelClass& model, bool saveColorAsMat)
{
    const std::optional<int> function = referenceFunction(model);
    out << "Vertices\n" << totalPoints(model.blocks()) << '\n';
    for (const BasicClass* block : model.blocks()) {
        const bool fromColors = referencesAreColors(*block, saveColorAsMat);
        for (std::size_t point = 0; point < block->points.size(); ++point) {
            // Chosen block by block: the colour value if it serves as reference, else the flagged
            // function, else 0. With exactly one extra per vertex, the extras can be indexed by
            // the point.
            const double reference = fromColors ? block->vertexExtras[point]
                                     : function ? block->vertexFunctions[*function][point]
                                                : 0;
            writeScientificPoint(out, block->points[point]);
            // References are integers in the file; a value that yields no whole number is written
            // as 0.
            out << ' ' << wholeNumber(reference).value_or(0) << '\n';
        }
    }
}

// Elements

/// The elements that cells of one kind give to a section.
struct Source {
    CellKind kind;
    CellPattern pattern;
};

/// The format has no prisms, pyramids or larger polygons: their faces and fans follow the cells of
/// the section's own kind.
std::vector<Source> sourcesOf(CellKind section)
{
    std::vector<Source> sources{{section, wholeCell(section)}};
    if (section == cellTriangle) {
        // The two ends of a prism. Its three sides go to the quadrilaterals, so one prism gives
        // five elements in two sections.
        sources.push_back({cellPrism, {{0, 1, 2}, {3, 4, 5}}});
        // The four sides that meet in corner 4; the base goes to the quadrilaterals.
        sources.push_back({cellPyramid, {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}});
        // A pentagon, for example, gives a fan of three triangles.
        for (int size = cellQuad + 1; size <= cellLargestPolygon; ++size)
            sources.push_back({polygonKind(size), triangleFan(polygonKind(size))});
    } else if (section == cellQuad) {
        sources.push_back({cellPrism, {{0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}}});
        sources.push_back({cellPyramid, {{0, 1, 2, 3}}});
    }
    return sources;
}

// Has to agree with what writeSection puts out, since the count stands ahead of the elements. Ten
// prisms add 20 to the triangles and 30 to the quadrilaterals.
std::int64_t elementCount(const ModelClass& model, CellKind section)
{
    std::int64_t count = sumOver(model.grids, [&](const GridClass& grid) {
        return gridCellKind(grid) == section ? gridCellCount(grid) : 0;
    });
    for (const Source& source : sourcesOf(section))
        for (const auto& mesh : model.meshes)
            count += std::int64_t{mesh->cellCount(source.kind)} * countOf(source.pattern);
    return count;
}

void writeMeshElements(OutputBuffer& out, const ModelClass& model, const Source& source)
{
    forEachMeshKind(model, [&](const MeshClass& mesh, CellKind kind, std::int64_t offset) {
        if (kind != source.kind)
            return;
        forEachPiece(mesh, kind, source.pattern, [&](std::span<const int> corners, int cell) {
            // The file numbers points from 1 and right through all blocks: point 0 of a mesh that
            // follows 8 other points is number 9. Each piece gets the material of the cell it came
            // from.
            out << PointNumbers{corners, offset + 1} << ' ' << mesh.material(kind, cell) << '\n';
        });
    });
}

void writeGridElements(OutputBuffer& out, const ModelClass& model, CellKind section)
{
    forEachGrid(model, [&](const GridClass& grid, std::int64_t offset) {
        if (gridCellKind(grid) != section)
            return;
        forEachGridCell(grid, [&](std::span<const int> corners, int) {
            // Cells of grids are written with the reference 0.
            out << PointNumbers{corners, offset + 1} << " 0\n";
        });
    });
}

void writeSection(OutputBuffer& out, const ModelClass& model, CellKind section, const char* keyword)
{
    const std::int64_t count = elementCount(model, section);
    // An empty section is left out together with its keyword.
    if (count == 0)
        return;
    out << keyword << '\n' << count << '\n';
    for (const Source& source : sourcesOf(section))
        writeMeshElements(out, model, source);
    writeGridElements(out, model, section);
}

bool startsWithFlatGrid(const ModelClass& model)
{
    return model.meshes.empty() && !model.grids.empty() && model.grids.front()->isFlat();
}

void writeMesh(OutputBuffer& out, const ModelClass& model, bool saveColorAsMat)
{
    out << "MeshVersionFormatted 1\nDimension\n3\n";
    writeVertices(out, model, saveColorAsMat);
    writeSection(out, model, cellSegment, "Edges");
    writeSection(out, model, cellTriangle, "Triangles");
    // The blank before the keyword does not hinder loadMESH, which looks for the word anywhere in
    // the line.
    writeSection(out, model, cellQuad,
                 startsWithFlatGrid(model) ? " Quadrilaterals" : "Quadrilaterals");
    writeSection(out, model, cellTetrahedron, "Tetrahedra");
    writeSection(out, model, cellHexahedron, "Hexahedra");
    out << "End\n";
}

// The solution file

/// The vertex functions but the one that the references hold in full. That of a model from an OFF
/// file only stands for its colours, and is left out too.
std::vector<int> solutionFunctions(const ModelClass& model, bool saveColorAsMat)
{
    const std::vector<BasicClass*> blocks = model.blocks();
    // An empty list means that no vertex function goes into the solution, which leaves room for
    // cell functions.
    if (blocks.empty() ||
        (model.grids.empty() && model.fileName.endsWith(".off", Qt::CaseInsensitive)))
        return {};
    // Once any block writes colours as its references, the flagged function is not fully in the
    // mesh file, so it stays in the solution. The -1 matches no index and leaves nothing out.
    const bool anyColors = std::ranges::any_of(blocks, [&](const BasicClass* block) {
        return referencesAreColors(*block, saveColorAsMat);
    });
    const int leftOut = anyColors ? -1 : referenceFunction(model).value_or(-1);
    std::vector<int> functions;
    // Every block must have the functions of the first one, because writeSolution uses these
    // indexes on all blocks.
    for (int function = 0; function < blocks.front()->CountOfFunctions(); ++function)
        if (function != leftOut)
            functions.push_back(function);
    return functions;
}

void writeSolution(OutputBuffer& out, const ModelClass& model, const std::vector<int>& functions)
{
    // The final 2 marks values per vertex, the type that readSolution checks. The values follow
    // point by point, all functions of a point together.
    out << "3 " << functions.size() << ' ' << totalPoints(model.blocks()) << " 2\n";
    for (const BasicClass* block : model.blocks())
        for (std::size_t point = 0; point < block->points.size(); ++point)
            for (const int function : functions)
                out << ' ' << formatReal(block->vertexFunctions[function][point]);
}

/// The cell functions that every block has. They go into the solution when no vertex function does.
int cellSolutionCount(const ModelClass& model)
{
    const std::vector<BasicClass*> blocks = model.blocks();
    int count = blocks.empty() ? 0 : blocks.front()->CountOfCellFunctions();
    // Blocks with 3 and 2 functions give 2; a single block without any gives 0 and so no cell
    // solution.
    for (const BasicClass* block : blocks)
        count = std::min(count, block->CountOfCellFunctions());
    return count;
}

// Must stay in the order of the writeSection calls in writeMesh, or the values would land on other
// elements.
constexpr std::array kSectionKinds{cellSegment, cellTriangle, cellQuad, cellTetrahedron,
                                   cellHexahedron};

/// The values of every element in the order of the sections, each piece of a split cell with the
/// values of its cell.
void writeCellSolution(OutputBuffer& out, const ModelClass& model, int functions)
{
    std::int64_t elements = 0;
    for (const CellKind section : kSectionKinds)
        elements += elementCount(model, section);
    out << "3 " << functions << ' ' << elements << " 1\n";
    const auto writeValues = [&](auto valueOf) {
        for (int function = 0; function < functions; ++function)
            out << ' ' << formatReal(valueOf(function));
    };
    // Repeats the walk of writeSection: the sources in turn, each over all meshes, then the grids.
    // A prism with the value 5 writes it twice among the triangles and three times among the
    // quadrilaterals.
    for (const CellKind section : kSectionKinds) {
        for (const Source& source : sourcesOf(section))
            forEachMeshKind(model, [&](const MeshClass& mesh, CellKind kind, std::int64_t) {
                if (kind == source.kind)
                    forEachPiece(mesh, kind, source.pattern, [&](std::span<const int>, int cell) {
                        writeValues([&](int f) { return mesh.cellFunctions[f][kind][cell]; });
                    });
            });
        forEachGrid(model, [&](const GridClass& grid, std::int64_t) {
            if (gridCellKind(grid) == section)
                forEachGridCell(grid, [&](std::span<const int>, int cell) {
                    writeValues([&](int f) { return grid.cellFunctions[f][cell]; });
                });
        });
    }
}

/// The ".mesh" file that a save writes: a link is written through, so that its companion goes
/// beside the file that it points to, where the next load of that file finds it.
QString writtenMeshPath(const QString& fileName)
{
    QFileInfo file(outputName(fileName, ".mesh"));
    // The limit ends the search when links lead round in a circle.
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.filePath();
}

QStringList oldSolutionFiles(const QString& fileName)
{
    return existingCompanions(writtenMeshPath(fileName), ".bb");
}

} // namespace

errors saveMESH(const ModelClass& model, const QString& fileName, bool saveColorAsMat)
{
    const std::vector<int> functions = solutionFunctions(model, saveColorAsMat);
    // Cell functions count only when no vertex function is left to write.
    const int cellFunctions = functions.empty() ? cellSolutionCount(model) : 0;
    const QString meshPath = writtenMeshPath(fileName);
    // The two writers hold references to the locals here, so they must run before this function
    // returns.
    const OutputFile mesh{meshPath,
                          [&](OutputBuffer& out) { writeMesh(out, model, saveColorAsMat); }};
    const OutputFile solution{outputName(meshPath, ".bb"), [&](OutputBuffer& out) {
                                  if (cellFunctions > 0)
                                      writeCellSolution(out, model, cellFunctions);
                                  else
                                      writeSolution(out, model, functions);
                              }};
    if (!functions.empty() || cellFunctions > 0)
        return writeFiles({mesh, solution});
    // With no values to write, the ".bb" files already there are handed over as well: the next
    // load would take one beside the mesh for its solution.
    return writeFiles({mesh}, oldSolutionFiles(fileName));
}

// Makes the same choice as saveMESH without writing anything, so the two conditions must change
// together.
QStringList solutionFilesOfSave(const ModelClass& model, const QString& fileName,
                                bool saveColorAsMat)
{
    if (solutionFunctions(model, saveColorAsMat).empty() && cellSolutionCount(model) == 0)
        return oldSolutionFiles(fileName);
    return {outputName(writtenMeshPath(fileName), ".bb")};
}
