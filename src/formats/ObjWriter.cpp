/*
 * Writes each point as a "v" line and then the faces, whose point numbers refer to those lines by
 * position.
 */
#include "formats/FaceList.h"
#include "formats/FileNumbering.h"
#include "formats/OutputFiles.h"
#include "formats/Writers.h"

errors saveOBJ(const ModelClass& model, const QString& fileName)
{
    const auto write = [&](OutputBuffer& out) {
        forEachPoint(model, [&](const _DREAL3& point) { out << "v " << point << '\n'; });
        writeFaces(out, model, FaceStyle::Obj);
    };
    return writeFiles({{outputName(fileName, ".obj"), write}});
}
