#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

#include <QCoreApplication>

#include <limits>

namespace {

enum class Variant { OFF, COFF, NOFF };

Variant readVariant(Scanner& scanner)
{
    scanner.readNextLine();
    if (equalsNoCase(scanner.line(), "OFF"))
        return Variant::OFF;
    if (equalsNoCase(scanner.line(), "COFF"))
        return Variant::COFF;
    if (equalsNoCase(scanner.line(), "NOFF"))
        return Variant::NOFF;
    throw errFileType;
}

int peekTokenCount(Scanner& scanner)
{
    if (!scanner.readNextLine())
        throw errUnexpectedEnd;
    scanner.unreadLine();
    return countOf(scanner.tokens());
}

/// The first vertex line decides. Of a COFF vertex only the first extra value is kept.
int countExtras(Scanner& scanner, Variant variant)
{
    if (variant == Variant::OFF)
        return 0;
    const int extras = checkedCount(peekTokenCount(scanner) - 3);
    return variant == Variant::COFF ? 1 : extras;
}

void readVertices(Scanner& scanner, int count, MeshClass& mesh)
{
    const std::size_t room = scanner.plausibleCount(count, 3 + mesh.extrasPerVertex);
    mesh.points.reserve(room);
    mesh.vertexExtras.reserve(room * mesh.extrasPerVertex);
    for (int vertex = 0; vertex < count; ++vertex) {
        scanner.readNextLine();
        mesh.points.push_back(scanner.nextPoint());
        for (int extra = 0; extra < mesh.extrasPerVertex; ++extra)
            mesh.vertexExtras.push_back(static_cast<float>(scanner.nextReal()));
    }
}

/// A real is cut toward zero. One that no int can hold names no point.
int toPointIndex(_DREAL value)
{
    return std::abs(value) < std::numeric_limits<int>::max() ? static_cast<int>(value) : -1;
}

/// The first face line decides.
bool facesHaveMaterials(Scanner& scanner)
{
    return peekTokenCount(scanner) - 1 > toInt(scanner.tokens().front());
}

void readFace(Scanner& scanner, MeshClass& mesh)
{
    scanner.readNextLine();
    const int pointCount = scanner.nextInt();
    if (!scanner.hasToken())
        throw errUnexpectedEnd;
    const CellKind kind = checkedFaceKind(pointCount);
    for (int corner = 0; corner < pointCount; ++corner)
        mesh.cells[kind].push_back(toPointIndex(scanner.nextReal()));
    if (mesh.cellMaterials)
        (*mesh.cellMaterials)[kind].push_back(scanner.nextInt());
}

void readFaces(Scanner& scanner, int count, MeshClass& mesh)
{
    if (checkedCount(count) > 0 && facesHaveMaterials(scanner))
        mesh.cellMaterials.emplace();
    for (int face = 0; face < count; ++face)
        readFace(scanner, mesh);
}

/// Takes the first three extra values for red, green and blue; one that is missing is 0.
_DREAL hueOf(const MeshClass& mesh, std::size_t vertex)
{
    const auto component = [&](int extra) {
        const int stride = mesh.extrasPerVertex;
        return extra < stride ? mesh.vertexExtras[vertex * stride + extra] : 0.0F;
    };
    return rgbToHue({component(0), component(1), component(2)});
}

std::vector<_DREAL> extrasAsFunction(const MeshClass& mesh, Variant variant)
{
    std::vector<_DREAL> values(mesh.points.size());
    for (std::size_t vertex = 0; vertex < values.size(); ++vertex)
        values[vertex] = variant == Variant::COFF ? mesh.vertexExtras[vertex] : hueOf(mesh, vertex);
    return values;
}

void readOFF(Scanner& scanner, ModelClass& model)
{
    const Variant variant = readVariant(scanner);
    scanner.readNextLine();
    const int vertexCount = scanner.nextInt();
    const int faceCount = scanner.nextInt();
    if (vertexCount < 1)
        throw errNoPoints;

    auto mesh = std::make_unique<MeshClass>();
    mesh->extrasPerVertex = countExtras(scanner, variant);
    readVertices(scanner, vertexCount, *mesh);
    readFaces(scanner, faceCount, *mesh);
    if (variant != Variant::OFF) {
        mesh->addVertexFunction(extrasAsFunction(*mesh, variant));
        model.vertexFunctionNames << QCoreApplication::translate("ModelClass", "Variable0");
    }
    appendMesh(model, std::move(mesh));
}

} // namespace

errors loadOFF(ModelClass& model, const QString& path)
{
    return readTextFile(path, [&](Scanner& scanner) { readOFF(scanner, model); });
}
