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

struct Counts {
    int vertices = 0;
    int faces = 0;
};

void checkSignature(Scanner& in)
{
    in.readNextLine();
    if (in.line() != "ply")
        throw errFileType;
    in.readNextLine();
    if (!contains(in.line(), "format ascii"))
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

/// Refuses a layout other than "x y z ..." lines followed by "count indices ..." lines.
Counts checkLayout(const std::vector<Element>& elements)
{
    Counts counts;
    bool afterOtherData = false;
    for (const Element& element : elements) {
        const bool isRead = element.name == "vertex" || element.name == "face";
        if (isRead && element.count > 0 && afterOtherData)
            throw errFileType;
        afterOtherData |= !isRead && element.count > 0;

        if (element.name == "vertex") {
            checkPosition(element, "x", 0);
            checkPosition(element, "y", 1);
            checkPosition(element, "z", 2);
            counts.vertices = element.count;
        } else if (element.name == "face") {
            checkPosition(element, "vertex_indices", 0);
            checkPosition(element, "vertex_index", 0);
            counts.faces = element.count;
        }
    }
    return counts;
}

void readFace(Scanner& in, MeshClass& mesh)
{
    in.readNextLine();
    const int pointCount = in.nextInt();
    if (pointCount == 1 && !in.hasToken())
        throw errUnexpectedEnd;
    if (pointCount == 0 || pointCount == 1)
        return;
    std::vector<int>& corners = cornersOf(mesh, checkedFaceKind(pointCount), in);
    for (int corner = 0; corner < pointCount; ++corner)
        corners.push_back(in.nextInt());
}

void readPly(Scanner& in, ModelClass& model)
{
    checkSignature(in);
    const Counts counts = checkLayout(readElements(in));
    if (counts.vertices == 0)
        throw errNoPoints;

    auto mesh = std::make_unique<MeshClass>();
    mesh->points.reserve(in.plausibleCount(counts.vertices, 3));
    for (int vertex = 0; vertex < counts.vertices; ++vertex) {
        in.readNextLine();
        mesh->points.push_back(in.nextPoint());
    }
    for (int face = 0; face < counts.faces; ++face)
        readFace(in, *mesh);
    appendMesh(model, std::move(mesh));
}

} // namespace

errors loadPLY(ModelClass& model, const QString& path)
{
    return readTextFile(path, [&](Scanner& in) { readPly(in, model); });
}
