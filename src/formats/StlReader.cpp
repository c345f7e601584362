#include "base/Arrays.h"
#include "base/Log.h"
#include "formats/BinaryRecords.h"
#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

namespace {

constexpr int kCountOffset = 80;
constexpr int kHeaderSize = 84;
constexpr int kFacetSize = 50;
constexpr int kShortestTextFacet = 86; ///< With its keywords in full and numbers of one digit.

/// 0 for a header that is cut short.
std::int64_t facetCount(const QByteArray& header)
{
    return header.size() < kHeaderSize ? 0
                                       : qFromLittleEndian<quint32>(header.data() + kCountOffset);
}

/// Many binary files begin with "solid" as well. Their size gives them away or, when they are cut
/// short or padded, the zero in the top byte of their count.
bool isText(const QByteArray& header, std::int64_t fileSize)
{
    const bool looksBinary = fileSize == kHeaderSize + kFacetSize * facetCount(header) ||
                             (header.size() == kHeaderSize && header.endsWith('\0'));
    return header.left(9).toLower().contains("solid") && !looksBinary;
}

/// Every three points of the mesh make a triangle.
void appendFacets(ModelClass& model, std::unique_ptr<MeshClass> mesh)
{
    if (mesh->points.empty())
        throw errNoPoints;
    mesh->points.shrink_to_fit();
    // Filled as they are made, so that the memory is written once.
    std::vector<int>& corners = mesh->cells[cellTriangle];
    const int count = checkedCount(mesh->points.size());
    reserveWhole(corners, static_cast<std::size_t>(count));
    for (int corner = 0; corner < count; ++corner)
        corners.push_back(corner);
    qCDebug(progressLog) << "load: Mesh_one->CountOfVertices =" << mesh->CountOfVertices();
    model.meshes.push_back(std::move(mesh));
}

/// What follows the keyword of a "solid" line.
QString solidName(std::string_view line)
{
    constexpr std::string_view kKeyword = "solid";
    const std::size_t found = findNoCase(line, kKeyword);
    return toText(trimmed(line.substr(found == kNowhere ? 0 : found + kKeyword.size())));
}

bool endsSolid(const Scanner& in)
{
    // The lines of a facet rarely hold an "i", and looking for one byte is fast.
    const std::string_view line = in.line();
    return (contains(line, "i") || contains(line, "I")) && containsNoCase(line, "endsolid");
}

/// Reads the six lines after "facet". They count by position: their keywords are not looked at.
void readFacet(Scanner& in, MeshClass& mesh)
{
    in.readDataLine();
    for (int corner = 0; corner < 3; ++corner) {
        in.readDataLine();
        in.nextToken();
        mesh.points.push_back(in.nextPoint());
    }
    in.readDataLine();
    in.readDataLine();
}

void readSolid(Scanner& in, MeshClass& mesh)
{
    while (!endsSolid(in) && in.readDataLine() && !endsSolid(in))
        readFacet(in, mesh);
}

void loadTextSTL(Scanner& in, ModelClass& model)
{
    auto mesh = std::make_unique<MeshClass>();
    // After the first line, which a file that only begins like one does not get past.
    in.readDataLine();
    mesh->points.reserve(in.bytesLeft() / kShortestTextFacet * 3);
    mesh->name = solidName(in.line());
    do {
        readSolid(in, *mesh);
    } while (in.readDataLine() && equalsNoCase(in.line().substr(0, 5), "solid"));
    appendFacets(model, std::move(mesh));
}

void loadBinarySTL(QFile& file, ModelClass& model)
{
    const std::int64_t count = facetCount(file.read(kHeaderSize));
    qCDebug(progressLog) << "count =" << count;
    const BinaryRecords facets(file, count, kFacetSize);

    auto mesh = std::make_unique<MeshClass>();
    reserveWhole(mesh->points, checkedCount(3, count));
    facets.forEach([&](const char* facet) {
        // The first triple is the normal.
        for (int triple = 1; triple <= 3; ++triple)
            mesh->points.push_back(
                toDouble(littleEndianTriple<float>(facet + triple * kTripleSize)));
    });
    appendFacets(model, std::move(mesh));
}

} // namespace

errors loadSTL(ModelClass& model, const QString& path)
{
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return errOpenFile;
    if (isText(probe.read(kHeaderSize), probe.size()))
        return readTextFile(path, [&](Scanner& in) { loadTextSTL(in, model); });
    return readBinaryFile(path, [&](QFile& file) { loadBinarySTL(file, model); });
}
