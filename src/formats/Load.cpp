#include "formats/Load.h"

#include "formats/Companions.h"
#include "formats/Readers.h"
#include "model/ModelClass.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

struct Format {
    const char* suffix;
    errors (*read)(ModelClass&, const QString&, const DrawSettings&);
};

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

const Format* findFormat(const QString& fileName)
{
    const auto found = std::ranges::find_if(kFormats, [&](const Format& format) {
        return fileName.endsWith(QLatin1String(format.suffix), Qt::CaseInsensitive);
    });
    return found == kFormats.end() ? nullptr : &*found;
}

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
    const errors status = format->read(model, fileName, settings);
    chooseFunctionMode(model);
    model.showAllZones();
    return status;
}
