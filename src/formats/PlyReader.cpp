#include "base/Arrays.h"
#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

#include <algorithm>
#include <string>

namespace {

struct Element {
    std::string name;
    int count = 0;
    std::vector<std::string> properties;
};

void readHeaderLine(Scanner& in)
{
    if (!in.readNextLine())
        throw errUnexpectedEnd;
}

void checkSignature(Scanner& in)
{
    readHeaderLine(in);
    if (in.line() != "ply")
        throw errFileType;
    readHeaderLine(in);
    if (in.nextToken() != "format" || in.nextToken() != "ascii")
        throw errFileType;
}

Element readElement(Scanner& in)
{
    Element element;
    element.name = in.nextToken();
    element.count = in.nextInt();
    if (element.name == "vertex" && element.count < 1)
        throw errNoPoints;
    return element;
}

std::vector<Element> readElements(Scanner& in)
{
    std::vector<Element> elements;
    while (in.readNextLine() && !contains(in.line(), "end_header")) {
        const std::string_view keyword = in.nextToken();
        if (keyword == "element")
            elements.push_back(readElement(in));
        else if (keyword == "property" && !elements.empty())
            elements.back().properties.emplace_back(in.tokens().back());
    }
    return elements;
}

/// Lines are read by position, so a property that is declared must stand where it is looked for.
void checkPosition(const Element& element, std::string_view property, std::ptrdiff_t position)
{
    const auto& names = element.properties;
    const auto found = std::ranges::find_if(
        names, [&](const std::string& name) { return equalsNoCase(name, property); });
    if (found != names.end() && found - names.begin() != position)
        throw errFileType;
}

bool isRead(const Element& element)
{
    return element.name == "vertex" || element.name == "face";
}

/// Refuses a layout other than "x y z ..." lines and "count indices ..." lines, in either order.
/// Gives the elements to read, in the order of their lines.
std::vector<Element> checkLayout(const std::vector<Element>& elements)
{
    std::vector<Element> read;
    bool hasVertices = false;
    bool afterOtherData = false;
    for (const Element& element : elements) {
        if (isRead(element) && element.count > 0 && afterOtherData)
            throw errFileType;
        afterOtherData |= !isRead(element) && element.count > 0;

        if (element.name == "vertex") {
            checkPosition(element, "x", 0);
            checkPosition(element, "y", 1);
            checkPosition(element, "z", 2);
            hasVertices = true;
        } else if (element.name == "face") {
            checkPosition(element, "vertex_indices", 0);
            checkPosition(element, "vertex_index", 0);
        }
        if (isRead(element))
            read.push_back(element);
    }
    if (!hasVertices)
        throw errNoPoints;
    return read;
}

/// The faces are read as if all had the points of the first: a file of triangles reserves room
/// for them all at once, and takes the array of its kind only when the count changes.
void readFaces(Scanner& in, int count, MeshClass& mesh)
{
    int lastCount = 0;
    std::vector<int>* corners = nullptr;
    for (int face = 0; face < count; ++face) {
        in.readNextLine();
        const int pointCount = in.nextInt();
        if (pointCount == 1 && !in.hasToken())
            throw errUnexpectedEnd;
        if (pointCount == 0 || pointCount == 1)
            continue;
        if (pointCount != lastCount) {
            const CellKind kind = checkedFaceKind(pointCount);
            if (mesh.kinds().empty())
                reserveWhole(mesh.cells[kind],
                             in.plausibleCount(count - face, pointCount + 1) * pointCount);
            corners = &cornersOf(mesh, kind, in);
            lastCount = pointCount;
        }
        for (int corner = 0; corner < pointCount; ++corner)
            corners->push_back(in.nextInt());
    }
}

void readVertices(Scanner& in, int count, MeshClass& mesh)
{
    reserveWhole(mesh.points, in.plausibleCount(count, 3));
    for (int vertex = 0; vertex < count; ++vertex) {
        in.readNextLine();
        mesh.points.push_back(in.nextPoint());
    }
}

void readPly(Scanner& in, ModelClass& model)
{
    checkSignature(in);
    auto mesh = std::make_unique<MeshClass>();
    for (const Element& element : checkLayout(readElements(in))) {
        if (element.name == "vertex")
            readVertices(in, element.count, *mesh);
        else
            readFaces(in, element.count, *mesh);
    }
    appendMesh(model, std::move(mesh));
}

} // namespace

errors loadPLY(ModelClass& model, const QString& path)
{
    return readTextFile(path, [&](Scanner& in) { readPly(in, model); });
}
