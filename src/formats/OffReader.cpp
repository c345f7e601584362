/*
 * Reads a text mesh of points and faces that opens with OFF, COFF or NOFF. The last two have extra
 * values per vertex, which stay with the mesh and also become one function, the value itself for
 * COFF and a hue for NOFF. Extras and face materials are not announced in the file, so the first
 * vertex line and the first face line are looked at ahead of time. This ties each look to its
 * place, just before the lines in question are read.
 */
#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "formats/WholeNumber.h"
#include "model/ModelClass.h"

#include <QCoreApplication>

namespace {

enum class Variant { OFF, COFF, NOFF };

Variant readVariant(Scanner& in)
{
    if (!in.readDataLine())
        throw errUnexpectedEnd;
    if (equalsNoCase(in.line(), "OFF"))
        return Variant::OFF;
    if (equalsNoCase(in.line(), "COFF"))
        return Variant::COFF;
    if (equalsNoCase(in.line(), "NOFF"))
        return Variant::NOFF;
    throw errFileType;
}

int peekTokenCount(Scanner& in)
{
    if (!in.readDataLine())
        throw errUnexpectedEnd;
    // The line is put back for the real reading, while its tokens can still be counted here and
    // used by the caller.
    in.unreadLine();
    return countOf(in.tokens());
}

/// The first vertex line decides. Of a COFF vertex only the first extra value is kept.
int countExtras(Scanner& in, Variant variant)
{
    if (variant == Variant::OFF)
        return 0;
    // Three tokens are the coordinates, so a line of six has three extras.
    const int extras = checkedCount(peekTokenCount(in) - 3);
    return variant == Variant::COFF ? 1 : extras;
}

void readVertices(Scanner& in, int count, MeshClass& mesh)
{
    const std::size_t room = in.plausibleCount(count, 3 + mesh.extrasPerVertex);
    mesh.points.reserve(room);
    mesh.vertexExtras.reserve(room * mesh.extrasPerVertex);
    for (int vertex = 0; vertex < count; ++vertex) {
        in.readDataLine();
        mesh.points.push_back(in.nextPoint());
        for (int extra = 0; extra < mesh.extrasPerVertex; ++extra)
            mesh.vertexExtras.push_back(static_cast<float>(in.nextReal()));
    }
}

/// The first face line decides.
bool facesHaveMaterials(Scanner& in)
{
    // "3 0 1 2" has 3 tokens after the count, no more than its corners, so no material. "3 0 1 2
    // 7" has 4, and the 7 is a material.
    return peekTokenCount(in) - 1 > toInt(in.tokens().front());
}

void readFace(Scanner& in, MeshClass& mesh)
{
    in.readDataLine();
    const int pointCount = in.nextInt();
    if (!in.hasToken())
        throw errUnexpectedEnd;
    const CellKind kind = checkedFaceKind(pointCount);
    std::vector<int>& corners = cornersOf(mesh, kind, in);
    // A corner that is not a whole number becomes kNoPoint, which keeps the number of corners
    // right for the kind.
    for (int corner = 0; corner < pointCount; ++corner)
        corners.push_back(wholeNumber(in.nextReal()).value_or(kNoPoint));
    // Once the first face has a material, one is read for every face, so that materials and faces
    // stay in step.
    if (mesh.cellMaterials)
        (*mesh.cellMaterials)[kind].push_back(in.nextInt());
}

void readFaces(Scanner& in, int count, MeshClass& mesh)
{
    // Without faces there is no line to look at, and peeking would fail at the end of the file.
    if (checkedCount(count) > 0 && facesHaveMaterials(in))
        mesh.cellMaterials.emplace();
    for (int face = 0; face < count; ++face)
        readFace(in, mesh);
}

/// Takes the first three extra values for red, green and blue; one that is missing is 0.
_DREAL hueOf(const MeshClass& mesh, std::size_t vertex)
{
    const auto component = [&](int extra) {
        // The extras of all vertices lie in one row: with three each, those of vertex 2 start at
        // index 6.
        const int stride = mesh.extrasPerVertex;
        return extra < stride ? mesh.vertexExtras[vertex * stride + extra] : 0.0F;
    };
    return rgbToHue({component(0), component(1), component(2)});
}

std::vector<_DREAL> extrasAsFunction(const MeshClass& mesh, Variant variant)
{
    std::vector<_DREAL> values(mesh.points.size());
    // COFF keeps one extra per vertex, so the vertex number is the index.
    for (std::size_t vertex = 0; vertex < values.size(); ++vertex)
        values[vertex] = variant == Variant::COFF ? mesh.vertexExtras[vertex] : hueOf(mesh, vertex);
    return values;
}

void readOff(Scanner& in, ModelClass& model)
{
    const Variant variant = readVariant(in);
    in.readDataLine();
    const int vertexCount = in.nextInt();
    const int faceCount = in.nextInt();
    if (vertexCount < 1)
        throw errNoPoints;
    in.endHeader();

    auto mesh = std::make_unique<MeshClass>();
    // Must be set before the vertices are read, as it tells how many values to take from each
    // line.
    mesh->extrasPerVertex = countExtras(in, variant);
    readVertices(in, vertexCount, *mesh);
    readFaces(in, faceCount, *mesh);
    if (variant != Variant::OFF) {
        mesh->addVertexFunction(extrasAsFunction(*mesh, variant));
        model.vertexFunctionNames << QCoreApplication::translate("ModelClass", "Variable0");
    }
    appendMesh(model, std::move(mesh));
}

} // namespace

errors loadOFF(ModelClass& model, const QString& path)
{
    return readTextFile(path, [&](Scanner& in) { readOff(in, model); });
}
