/*
 * Picks the reader of a model file by the end of its name and runs it on a model that has first
 * been given its file name and an identity transform. A table pairs suffixes with readers of one
 * common signature, so callers never need to know the formats. Load scripts have a row too, but it
 * reads nothing: the names in them are gathered separately, by a walk over a stack of paths that
 * takes each file once.
 */
#include "formats/Load.h"

#include "formats/Companions.h"
#include "formats/Readers.h"
#include "model/ModelClass.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

struct Format {
    const char* suffix;
    errors (*read)(ModelClass&, const QString&, const DrawSettings&);
};

// The reader is a template argument, so each instance is a plain function that the table can point
// to.
template <errors (*reader)(ModelClass&, const QString&)>
errors withoutSettings(ModelClass& model, const QString& path, const DrawSettings&)
{
    return reader(model, path);
}

/// A load script has no blocks of its own; see readHxScript.
errors readNothing(ModelClass&, const QString&, const DrawSettings&)
{
    return errNone;
}

constexpr std::array kFormats{
    Format{".off", withoutSettings<loadOFF>},
    Format{".mesh", withoutSettings<loadMESH>},
    Format{".dat", withoutSettings<loadTecplot>},
    Format{".tec", withoutSettings<loadTecplot>},
    Format{".vtk", loadVTK},
    Format{".ply", withoutSettings<loadPLY>},
    Format{".obj", withoutSettings<loadOBJ>},
    Format{".stl", withoutSettings<loadSTL>},
    Format{".vrt", withoutSettings<loadStarCD>},
    Format{".cel", withoutSettings<loadStarCD>},
    Format{".surf", withoutSettings<loadSURF>},
    Format{".raw", withoutSettings<loadRAW>},
    Format{".hx", readNothing},
};

// Returns null when no row fits. The dot is part of the suffix: "a.CEL" fits ".cel", "parcel" does
// not.
const Format* findFormat(const QString& fileName)
{
    const auto found = std::ranges::find_if(kFormats, [&](const Format& format) {
        return fileName.endsWith(QLatin1String(format.suffix), Qt::CaseInsensitive);
    });
    return found == kFormats.end() ? nullptr : &*found;
}

/// Two names of one file give the same key; a missing file has the key of its clean path.
QString identityOf(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

// Vertex functions win when a file has both sorts; with neither, the mode stays as it was.
void chooseFunctionMode(ModelClass& model)
{
    if (!model.vertexFunctionNames.isEmpty())
        model.functionMode = FunctionMode::Vertex;
    else if (!model.cellFunctionNames.isEmpty())
        model.functionMode = FunctionMode::Cell;
}

} // namespace

bool isSupportedFile(const QString& fileName)
{
    return findFormat(fileName) != nullptr;
}

errors loadFile(ModelClass& model, const QString& fileName, const DrawSettings& settings)
{
    const Format* format = findFormat(fileName);
    if (!format)
        return errFileType;
    if (!isRegularFile(fileName))
        return errOpenFile;

    model.transform->setIdentity();
    model.fileName = fileName;
    model.isFromFile = true;
    model.setName(QFileInfo(fileName).fileName());
    // The steps below also run after a failed read, and the status is passed on last.
    const errors status = format->read(model, fileName, settings);
    chooseFunctionMode(model);
    model.showAllZones();
    return status;
}

bool isModelList(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".hx"), Qt::CaseInsensitive);
}

errors expandModelList(const QString& fileName, ModelListContents& contents)
{
    // The first script counts as seen, so a script further down that names it does not start it
    // again.
    QSet<QString> seen{identityOf(fileName)};
    QStringList names;
    if (const errors status = readHxScript(fileName, names); status != errNone)
        return status;
    // Depth first, in the order of the scripts: the last of the stack is the next to take.
    std::vector<QString> pending;
    // The names a, b, c go on the stack as c, b, a, so that a comes off first. Only the part from
    // `first` on is turned round; names still waiting from outer scripts keep their places below
    // it.
    const auto pushNames = [&](const QString& script) {
        const QString folder = QFileInfo(script).absolutePath() + '/';
        const std::ptrdiff_t first = std::ssize(pending);
        for (const QString& name : std::as_const(names))
            pending.push_back(folder + name);
        std::reverse(pending.begin() + first, pending.end());
        // readHxScript appends, so a name left here would be taken again, relative to the folder
        // of the next script.
        names.clear();
    };
    pushNames(fileName);
    while (!pending.empty()) {
        const QString path = std::move(pending.back());
        pending.pop_back();
        const QString identity = identityOf(path);
        if (seen.contains(identity))
            continue;
        seen.insert(identity);
        if (!isModelList(path))
            contents.models << path;
        else if (const errors status = readHxScript(path, names); status != errNone) {
            contents.failures.emplace_back(path, status);
            // Drops what the script may have given before it failed.
            names.clear();
        } else
            pushNames(path);
    }
    return errNone;
}
