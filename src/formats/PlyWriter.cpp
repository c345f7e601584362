/*
 * Writes the points of all blocks as one vertex list, then the faces, as ASCII PLY. The header
 * gives both counts ahead of the data, so they must match the lines that forEachPoint and
 * writeFaces write after it.
 */
#include "formats/FaceList.h"
#include "formats/FileNumbering.h"
#include "formats/OutputFiles.h"
#include "formats/Writers.h"

errors savePLY(const ModelClass& model, const QString& fileName)
{
    const auto write = [&](OutputBuffer& out) {
        out << "ply\nformat ascii 1.0\n";
        out << "element vertex " << totalPoints(model.blocks()) << '\n';
        out << "property float x\nproperty float y\nproperty float z\n";
        out << "element face " << faceLineCount(model) << '\n';
        out << "property list uchar int vertex_index\nend_header\n";
        forEachPoint(model, [&](const _DREAL3& point) { out << point << '\n'; });
        writeFaces(out, model, FaceStyle::Counted);
    };
    return writeFiles({{outputName(fileName, ".ply"), write}});
}
