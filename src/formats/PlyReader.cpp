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

bool contains(std::string_view line, std::string_view text)
{
    return line.find(text) != std::string_view::npos;
}

void checkSignature(Scanner& scanner)
{
    scanner.readNextLine();
    if (scanner.line() != "ply")
        throw errFileType;
    scanner.readNextLine();
    if (!contains(scanner.line(), "format ascii"))
        throw errFileType;
}

Element readElement(Scanner& scanner)
{
    Element element;
    element.name = scanner.nextToken();
    element.count = scanner.nextInt();
    if (element.name == "vertex" && element.count < 1)
        throw errNoPoints;
    return element;
}

std::vector<Element> readElements(Scanner& scanner)
{
    std::vector<Element> elements;
    while (scanner.readNextLine() && !contains(scanner.line(), "end_header")) {
        const std::string_view keyword = scanner.nextToken();
        if (keyword == "element")
            elements.push_back(readElement(scanner));
        else if (keyword == "property" && !elements.empty())
            elements.back().properties.emplace_back(scanner.tokens().back());
    }
    return elements;
}

/// Lines are read by position, so a property that is declared must stand where it is looked for.
void checkPosition(const Element& element, std::string_view property, std::ptrdiff_t position)
{
    const auto& names = element.properties;
    const auto found = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
        return equalsNoCase(name, property);
    });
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

void readFace(Scanner& scanner, MeshClass& mesh)
{
    scanner.readNextLine();
    const int pointCount = scanner.nextInt();
    if (pointCount == 1 && !scanner.hasToken())
        throw errUnexpectedEnd;
    if (pointCount == 0 || pointCount == 1)
        return;
    std::vector<int>& corners = mesh.cells[checkedFaceKind(pointCount)];
    for (int corner = 0; corner < pointCount; ++corner)
        corners.push_back(scanner.nextInt());
}

void readPLY(Scanner& scanner, ModelClass& model)
{
    checkSignature(scanner);
    const Counts counts = checkLayout(readElements(scanner));
    if (counts.vertices == 0)
        throw errNoPoints;

    auto mesh = std::make_unique<MeshClass>();
    mesh->points.reserve(scanner.plausibleCount(counts.vertices, 3));
    for (int vertex = 0; vertex < counts.vertices; ++vertex) {
        scanner.readNextLine();
        mesh->points.push_back(scanner.nextPoint());
    }
    for (int face = 0; face < counts.faces; ++face)
        readFace(scanner, *mesh);
    appendMesh(model, std::move(mesh));
}

} // namespace

errors loadPLY(ModelClass& model, const QString& path)
{
    return readTextFile(path, [&](Scanner& scanner) { readPLY(scanner, model); });
}
