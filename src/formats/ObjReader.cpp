#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

namespace {

/// Texture and normal numbers may follow the point number of a corner, after slashes.
void readCorners(Scanner& in, std::vector<int>& corners)
{
    corners.clear();
    while (in.hasToken()) {
        const std::string_view corner = in.nextToken();
        corners.push_back(pointIndexOf(toInt(corner.substr(0, corner.find('/')))));
    }
}

/// One segment for each pair of consecutive points.
void appendPolyline(const std::vector<int>& points, std::vector<int>& segments)
{
    if (points.size() < 2)
        throw errFacePoints;
    for (std::size_t point = 1; point < points.size(); ++point)
        segments.insert(segments.end(), {points[point - 1], points[point]});
}

void readObj(Scanner& in, ModelClass& model)
{
    auto mesh = std::make_unique<MeshClass>();
    reserveForRest(mesh->points, in.maxTokensLeft() / 4);
    std::vector<int> corners;
    while (in.readDataLine()) {
        const std::string_view keyword = in.nextToken();
        if (keyword == "v") {
            // The first line of a record tells that the file is of the format.
            in.endHeader();
            mesh->points.push_back(in.nextPoint());
        } else if (keyword == "f") {
            readCorners(in, corners);
            std::vector<int>& all = cornersOf(*mesh, checkedFaceKind(countOf(corners)), in);
            all.insert(all.end(), corners.begin(), corners.end());
        } else if (keyword == "l") {
            readCorners(in, corners);
            appendPolyline(corners, cornersOf(*mesh, cellSegment, in));
        }
    }
    if (mesh->points.empty())
        throw errNoPoints;
    appendMesh(model, std::move(mesh));
}

} // namespace

errors loadOBJ(ModelClass& model, const QString& path)
{
    return readTextFile(path, [&](Scanner& in) { readObj(in, model); });
}
