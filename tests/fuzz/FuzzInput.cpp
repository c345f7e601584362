/*
 * Runs one fuzzer input through the loader and, when it loads, through the display code. The bytes
 * are cut into a main file and perhaps a companion, loaded with settings taken from their length,
 * checked for matching functions and shown in each face mode. Scripts with the suffix hx skip all
 * this and only go through readHxScript.
 */
#include "fuzz/FuzzInput.h"

#include "support/TempFiles.h"

#include <QMap>

namespace {

constexpr std::string_view kCompanionMark = "\n==companion==\n";

std::vector<FileContent> splitIntoFiles(const QString& suffix, std::string_view bytes)
{
    static const QMap<QString, QString> companions{{"mesh", "input.bb"},
                                                   {"dat", "input_data.dat"},
                                                   {"vrt", "input.cel"},
                                                   {"raw", "input.rdhf"}};
    // Without a mark, npos makes substr take all the bytes. Only the first mark splits; a later
    // one stays in the companion.
    const std::size_t mark = companions.contains(suffix) ? bytes.find(kCompanionMark) : bytes.npos;
    std::vector<FileContent> files{{"input." + suffix, std::string(bytes.substr(0, mark))}};
    if (mark != bytes.npos)
        files.push_back(
            {companions[suffix], std::string(bytes.substr(mark + kCompanionMark.size()))});
    return files;
}

void checkFunctionNames(const ModelClass& model)
{
    for (const BasicClass* block : model.blocks()) {
        // Names and functions are matched by position, so the counts must agree in every block.
        // qFatal ends the process, which the fuzzer sees as a crash.
        if (block->CountOfFunctions() != model.vertexFunctionNames.size() ||
            block->CountOfCellFunctions() != model.cellFunctionNames.size())
            qFatal("A block has other functions than its model names");
    }
}

void showInEveryMode(ModelClass& model)
{
    model.setShowPoints(true);
    model.setEdgeMode(EdgeMode::Surface);
    for (const FaceMode mode : {FaceMode::Normal, FaceMode::Material, FaceMode::Function}) {
        model.setFaceMode(mode);
        model.updateView();
    }
}

} // namespace

errors runFuzzInput(const QString& suffix, std::string_view bytes)
{
    if (suffix == "hx") {
        QStringList names;
        // The TempFiles temporary lives until the whole expression is done, so it outlasts the
        // read.
        return readHxScript(TempFiles().write("input.hx", bytes), names);
    }

    // The length chooses the settings, so that the fuzzer reaches both sides of each.
    DrawSettings settings;
    // A length of 5 sets only this one, 6 only the next, 7 both.
    settings.loadAsCellFunc = bytes.size() & 1;
    settings.shade_type = bytes.size() & 2;
    const auto [status, model] = loadFiles(splitIntoFiles(suffix, bytes), settings);
    // The model is touched only after a load without error.
    if (status == errNone) {
        checkFunctionNames(*model);
        model->applySettings(settings);
        showInEveryMode(*model);
    }
    return status;
}
