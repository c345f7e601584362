/*
 * Passes a save to the writer of the chosen format, and works out from the same arguments which
 * existing files that save would touch. The two switches must agree: a format handled only in
 * saveFile would give an empty list, and filesAffectedBySave would then report nothing.
 */
#include "formats/Save.h"

#include "formats/OutputFiles.h"
#include "formats/Writers.h"

#include <QFileInfo>

namespace {

QStringList filesOfSave(const ModelClass& model, SaveFormat format, const QString& fileName,
                        const DrawSettings& settings)
{
    // A list of one, so that formats with several files can join theirs with +.
    const auto named = [&](const char* suffix) {
        return QStringList(outputName(fileName, suffix));
    };
    switch (format) {
    case SaveFormat::OFF:
        return named(".off");
    case SaveFormat::MESH:
        // The extra files depend on saveColorAsMat, so this must be the same value that saveMESH
        // receives.
        return named(".mesh") + solutionFilesOfSave(model, fileName, settings.saveColorAsMat);
    case SaveFormat::VTK:
        return named(".vtk");
    case SaveFormat::OBJ:
        return named(".obj");
    case SaveFormat::PLY:
        return named(".ply");
    case SaveFormat::DAT:
        return named(".dat");
    case SaveFormat::StarCD:
        return named(".vrt") + named(".cel");
    case SaveFormat::BinarySTL:
    case SaveFormat::TextSTL:
        return named(".stl");
    }
    return {};
}

} // namespace

errors saveFile(const ModelClass& model, SaveFormat format, const QString& fileName,
                const DrawSettings& settings)
{
    forgetUnwrittenFile();
    switch (format) {
    case SaveFormat::OFF:
        return saveOFF(model, fileName, settings.saveMatInOFF);
    case SaveFormat::MESH:
        return saveMESH(model, fileName, settings.saveColorAsMat);
    case SaveFormat::VTK:
        return saveVTK(model, fileName);
    case SaveFormat::OBJ:
        return saveOBJ(model, fileName);
    case SaveFormat::PLY:
        return savePLY(model, fileName);
    case SaveFormat::DAT:
        return saveDAT(model, fileName);
    case SaveFormat::StarCD:
        return saveStarCD(model, fileName);
    case SaveFormat::BinarySTL:
        return saveBinarySTL(model, fileName);
    case SaveFormat::TextSTL:
        return saveTextSTL(model, fileName);
    }
    // Reached only by a value outside the enumeration, as every enumerator returns above.
    return errFileType;
}

QStringList filesAffectedBySave(const ModelClass& model, SaveFormat format, const QString& fileName,
                                const DrawSettings& settings)
{
    QStringList existing;
    // Missing paths and directories drop out: a StarCD save beside an old .vrt but no .cel lists
    // one file.
    for (const QString& path : filesOfSave(model, format, fileName, settings))
        if (QFileInfo(path).isFile())
            existing << path;
    return existing;
}
