/*
 * Reads a text mesh of vertices and cell sections, and then a ".bb" file of function values beside
 * it, into one mesh that joins the model only at the end. The order is fixed: the sections yield
 * the cells and the order of their kinds, and the solution is checked against the numbers of
 * vertices and cells before its values are dealt out in that order. Failures are thrown as error
 * codes from any depth.
 */
#include "base/Log.h"
#include "formats/Companions.h"
#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct Section {
    std::string_view keyword;
    CellKind kind;
};

constexpr Section kSections[] = {
    {"Edges", cellSegment},       {"Triangles", cellTriangle},     {"Hexahedra", cellHexahedron},
    {"Quadrilaterals", cellQuad}, {"Tetrahedra", cellTetrahedron},
};

// The type number that ends the header of a solution.
enum SolutionType { solutionPerCell = 1, solutionPerVertex = 2 };

int readCount(Scanner& in)
{
    in.readDataLine();
    return toInt(in.line());
}

/// One to three coordinates and the reference; a lone number is both. Returns the reference.
int readVertex(Scanner& in, MeshClass& mesh)
{
    if (!in.readDataLine())
        throw errUnexpectedEnd;
    const std::span<const std::string_view> tokens = in.tokens();
    // "1 2 3 7" gives last = 3: three coordinates and the reference 7. "5 7" gives x = 5 and the
    // reference 7. For a lone "5", last is 0 but the loop still runs once, so 5 is both x and the
    // reference. Tokens after the fourth are ignored.
    const int last = std::min(countOf(tokens), 4) - 1;
    _DREAL3& point = mesh.points.emplace_back();
    for (int axis = 0; axis < std::max(last, 1); ++axis)
        point[axis] = toReal(tokens[axis]);
    return toInt(tokens[last]);
}

/// The references become a function unless they are all the same.
void readVertices(Scanner& in, MeshClass& mesh, ModelClass& model)
{
    // Passes over whatever stands before the keyword, such as the version and the dimension.
    while (in.readDataLine() && !containsNoCase(in.line(), "Vertices")) {
    }
    const int count = readCount(in);
    if (count < 1)
        throw errNoPoints;
    qCDebug(progressLog) << "CountOfVertices:" << count;

    std::vector<_DREAL> references;
    references.reserve(in.plausibleCount(count, 1));
    mesh.points.reserve(in.plausibleCount(count, 1));
    for (int vertex = 0; vertex < count; ++vertex)
        references.push_back(readVertex(in, mesh));
    // Counts the values equal to the first one: 3 3 3 gives 3 of 3 and no function, 3 3 4 gives 2
    // of 3 and a function.
    if (std::ranges::count(references, references.front()) < count) {
        mesh.addVertexFunction(std::move(references), true);
        model.vertexFunctionNames << QCoreApplication::translate("ModelClass", "Material");
    }
}

// The keyword may stand anywhere in the line and in any letter case, so blanks around it do no
// harm.
CellKind sectionKind(std::string_view line)
{
    for (const Section& section : kSections)
        if (containsNoCase(line, section.keyword))
            return section.kind;
    throw errPrimitiveType;
}

void readCells(Scanner& in, CellKind kind, MeshClass& mesh)
{
    const int count = checkedCount(readCount(in));
    const int cornerCount = cellVertexCount(kind);
    // A cell takes one number for each corner and one for its material, so a tetrahedron takes
    // five.
    const std::size_t room = in.plausibleCount(count, cornerCount + 1);
    std::vector<int>& corners = mesh.cells[kind];
    std::vector<int>& materials = (*mesh.cellMaterials)[kind];
    corners.reserve(room * cornerCount);
    materials.reserve(room);
    // Corners and materials grow in step: the corners of cell i start at i * cornerCount, and its
    // material is at i.
    for (int cell = 0; cell < count; ++cell) {
        in.readDataLine();
        for (int corner = 0; corner < cornerCount; ++corner)
            corners.push_back(pointIndexOf(in.nextInt()));
        materials.push_back(in.nextInt());
    }
}

/// The sections go on up to a line with "End".
void readSectionLine(Scanner& in)
{
    if (!in.readDataLine())
        throw errUnexpectedEnd;
}

/// Returns the kinds in the order of the file.
std::vector<CellKind> readSections(Scanner& in, MeshClass& mesh)
{
    // Must come before the first section, because readCells writes through this optional.
    mesh.cellMaterials.emplace();
    std::vector<CellKind> kinds;
    for (readSectionLine(in); !containsNoCase(in.line(), "End"); readSectionLine(in)) {
        const CellKind kind = sectionKind(in.line());
        // The solution holds the values of one kind in a single run, so a kind may have only one
        // section.
        if (std::ranges::find(kinds, kind) != kinds.end())
            throw errUnknown;
        kinds.push_back(kind);
        readCells(in, kind, mesh);
    }
    return kinds;
}

/// Reads the fields of one entity after another. Returns [field][entity].
std::vector<std::vector<_DREAL>> readFields(Scanner& in, int fieldCount, int entityCount,
                                            SolutionType type)
{
    // Both counts can come from the file. The product is formed in 64 bits, as 100000 fields of
    // 100000 entities would overflow an int, and it is checked before any room is set aside.
    if (std::int64_t{fieldCount} * entityCount > in.maxTokensLeft())
        throw errUnexpectedEnd;
    std::vector<std::vector<_DREAL>> fields(fieldCount);
    for (std::vector<_DREAL>& field : fields)
        field.reserve(entityCount);
    // With two fields, the values a b c d become {a, c} and {b, d}.
    for (int entity = 0; entity < entityCount; ++entity) {
        for (std::vector<_DREAL>& field : fields) {
            // The values of cells all stand on one line.
            if (type == solutionPerVertex)
                in.seekDataToken();
            field.push_back(in.nextReal());
        }
    }
    return fields;
}

void readVertexSolution(Scanner& in, int fieldCount, MeshClass& mesh, ModelClass& model)
{
    auto fields = readFields(in, fieldCount, mesh.CountOfVertices(), solutionPerVertex);
    for (int field = 0; field < fieldCount; ++field) {
        mesh.addVertexFunction(std::move(fields[field]));
        model.vertexFunctionNames << QCoreApplication::translate("ModelClass", "Variable") +
                                         QString::number(field);
    }
}

void readCellSolution(Scanner& in, int fieldCount, const std::vector<CellKind>& kinds,
                      MeshClass& mesh, ModelClass& model)
{
    // The values follow the sections of the mesh file, so the kinds must be taken in that order.
    for (const CellKind kind : kinds) {
        // An empty kind has no values. With no entities, the size check in readFields would also
        // pass for any number of fields.
        if (mesh.cells[kind].empty())
            continue;
        auto fields = readFields(in, fieldCount, mesh.cellCount(kind), solutionPerCell);
        mesh.cellFunctions.resize(fieldCount);
        for (int field = 0; field < fieldCount; ++field)
            mesh.cellFunctions[field][kind] = std::move(fields[field]);
    }
    for (int field = 0; field < mesh.CountOfCellFunctions(); ++field)
        model.cellFunctionNames << "Function" + QString::number(field);
}

// A solution whose counts or type do not fit the mesh is skipped with a warning, and the mesh
// still loads.
void readSolution(Scanner& in, const std::vector<CellKind>& kinds, MeshClass& mesh,
                  ModelClass& model)
{
    in.readDataLine();
    // The first number of the header is passed over; the field count, the entity count and the
    // type follow it.
    in.nextToken();
    const int fieldCount = in.nextInt();
    const int entityCount = in.nextInt();
    const int type = in.nextInt();
    in.endHeader();
    // Moves on to the first line of values, which for cells is the only one.
    in.readDataLine();

    std::int64_t cellCount = 0;
    for (const CellKind kind : kinds)
        cellCount += mesh.cellCount(kind);
    if (fieldCount >= 0 && type == solutionPerVertex && entityCount == mesh.CountOfVertices())
        readVertexSolution(in, fieldCount, mesh, model);
    else if (fieldCount >= 0 && type == solutionPerCell && entityCount == cellCount)
        readCellSolution(in, fieldCount, kinds, mesh, model);
    else
        qCWarning(failureLog, "The .bb file does not fit its mesh and is ignored");
}

void readMesh(Scanner& in, const QString& solutionPath, ModelClass& model)
{
    auto mesh = std::make_unique<MeshClass>();
    readVertices(in, *mesh, model);
    const std::vector<CellKind> kinds = readSections(in, *mesh);
    const errors status = readTextFile(
        solutionPath, [&](Scanner& solution) { readSolution(solution, kinds, *mesh, model); },
        "Line number in .bb:");
    // A mesh needs no solution, so a ".bb" file that cannot be opened is no failure. Any other
    // error in it ends the whole load, before the mesh is appended.
    if (status != errOpenFile)
        throwIfFailed(status);
    appendMesh(model, std::move(mesh));
}

} // namespace

errors loadMESH(ModelClass& model, const QString& path)
{
    return readTextFile(
        path, [&](Scanner& in) { readMesh(in, companionPath(path, ".bb"), model); },
        "Error line number:");
}
