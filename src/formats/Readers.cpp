#include "formats/Readers.h"

#include "base/Log.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

errors readTextFile(const QString& path, const std::function<void(Scanner&)>& read,
                    const char* label)
{
    std::optional<Scanner> scanner;
    try {
        read(scanner.emplace(path));
        return errNone;
    } catch (...) {
        if (scanner)
            qCWarning(failureLog) << label << scanner->lineNumber();
        return currentError();
    }
}

errors readBinaryFile(const QString& path, const std::function<void(QFile&)>& read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return errOpenFile;
    try {
        read(file);
        return errNone;
    } catch (...) {
        qCWarning(failureLog, "Error number: not defined");
        return currentError();
    }
}

QString companionPath(const QString& path, const QString& ending)
{
    const QFileInfo file(path);
    const QString folder = path.chopped(file.fileName().size());
    const QString base = file.completeBaseName();
    const QString exact = folder + base + ending;
    if (QFileInfo::exists(exact))
        return exact;

    for (const QString& name : file.dir().entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.startsWith(base) &&
            name.midRef(base.size()).compare(ending, Qt::CaseInsensitive) == 0)
            return folder + name;
    }
    return exact;
}

void appendMesh(ModelClass& model, std::unique_ptr<MeshClass> mesh)
{
    mesh->points.shrink_to_fit();
    for (const CellKind kind : mesh->kinds()) {
        mesh->cells[kind].shrink_to_fit();
        if (mesh->cellMaterials)
            (*mesh->cellMaterials)[kind].shrink_to_fit();
    }
    model.meshes.push_back(std::move(mesh));
}
