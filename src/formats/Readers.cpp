/*
 * Runs a format's parsing callback on an opened file and turns whatever it throws into a status;
 * the rest helps such callbacks fill a block's corner arrays and hand the block to the model.
 */
#include "formats/Readers.h"

#include "base/Log.h"
#include "formats/Companions.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

#include <optional>

errors readTextFile(const QString& path, const std::function<void(Scanner&)>& read,
                    const char* label)
{
    // Declared outside the try so that the handler can still ask for the line; it stays empty when
    // the constructor throws, and then nothing is logged.
    std::optional<Scanner> in;
    try {
        read(in.emplace(path));
        return errNone;
    } catch (...) {
        if (in)
            qCWarning(failureLog) << label << in->lineNumber();
        return currentError();
    }
}

errors readBinaryFile(const QString& path, const std::function<void(QFile&)>& read)
{
    QFile file(path);
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return errOpenFile;
    try {
        read(file);
        return errNone;
    } catch (...) {
        const errors status = currentError();
        if (status != errOpenFile)
            qCWarning(failureLog, "Error number: not defined");
        return status;
    }
}

std::vector<int>& cornersOf(MeshClass& mesh, CellKind kind, const Scanner& in)
{
    std::vector<int>& corners = mesh.cells[kind];
    // Only the block's first kind gets the large reservation, as each further one would claim room
    // for the same remaining tokens.
    if (corners.empty() && mesh.kinds().empty())
        reserveForRest(corners, in.maxTokensLeft());
    return corners;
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
