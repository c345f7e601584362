#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

namespace {

/// Texture and normal numbers may follow the point number of a corner, after slashes.
void readCorners(Scanner& scanner, std::vector<int>& corners)
{
    corners.clear();
    while (scanner.hasToken()) {
        const std::string_view corner = scanner.nextToken();
        corners.push_back(pointIndexOf(toInt(corner.substr(0, corner.find('/')))));
    }
}

void readOBJ(Scanner& scanner, ModelClass& model)
{
    auto mesh = std::make_unique<MeshClass>();
    std::vector<int> corners;
    while (scanner.readDataLine()) {
        const std::string_view keyword = scanner.nextToken();
        if (keyword == "v") {
            mesh->points.push_back(scanner.nextPoint());
        } else if (keyword == "f") {
            readCorners(scanner, corners);
            mesh->addCell(checkedFaceKind(countOf(corners)), corners);
        }
    }
    if (mesh->points.empty())
        throw errNoPoints;
    appendMesh(model, std::move(mesh));
}

} // namespace

errors loadOBJ(ModelClass& model, const QString& path)
{
    return readTextFile(path, [&](Scanner& scanner) { readOBJ(scanner, model); });
}
