/*
 * Writes a model as OFF text: a keyword, a line of counts, the points of all blocks and then the
 * faces. The variant is chosen once, before the first line, because the keyword and the length of
 * every point line both depend on it.
 */
#include "formats/FaceList.h"
#include "formats/FileNumbering.h"
#include "formats/OutputFiles.h"
#include "formats/Writers.h"

#include <algorithm>

namespace {

struct Variant {
    const char* keyword;
    int extrasPerPoint;
};

/// The first mesh decides for all blocks.
Variant variantOf(const ModelClass& model)
{
    const int extras = model.meshes.empty() ? 0 : model.meshes.front()->extrasPerVertex;
    if (extras == 1)
        return {"COFF", extras};
    if (extras == 3 || extras == 4)
        return {"NOFF", extras};
    // Any other number of extras, such as 2, is left out of the file.
    return {"OFF", 0};
}

// Pads with zeros a block that stores fewer extras than the variant has, so that all point lines
// are equally long: with 1 stored and 3 wanted, extra 0 is read and extras 1 and 2 are 0.
float extraValue(const BasicClass& block, std::size_t point, int extra)
{
    const int stored = block.extrasPerVertex;
    return extra < stored ? block.vertexExtras[point * stored + extra] : 0;
}

void writePoints(OutputBuffer& out, const BasicClass& block, int extrasPerPoint)
{
    for (std::size_t point = 0; point < block.points.size(); ++point) {
        writeScientificPoint(out, block.points[point]);
        for (int extra = 0; extra < extrasPerPoint; ++extra)
            out << ' ' << formatReal(extraValue(block, point, extra));
        out << '\n';
    }
}

void writeOff(OutputBuffer& out, const ModelClass& model, bool withMaterials)
{
    const Variant variant = variantOf(model);
    out << variant.keyword << '\n';
    // The last number is the count of edges.
    out << totalPoints(model.blocks()) << ' ' << faceLineCount(model) << " 0\n";
    for (const BasicClass* block : model.blocks())
        writePoints(out, *block, variant.extrasPerPoint);
    writeFaces(out, model, withMaterials ? FaceStyle::CountedWithMaterial : FaceStyle::Counted);
}

} // namespace

errors saveOFF(const ModelClass& model, const QString& fileName, bool saveMatInOFF)
{
    const bool withMaterials = saveMatInOFF && model.hasMaterials();
    return writeFiles({{outputName(fileName, ".off"),
                        [&](OutputBuffer& out) { writeOff(out, model, withMaterials); }}});
}
