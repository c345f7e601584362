/*
 * Writes files into a temporary folder and loads models from them. A failed load or preparation is
 * reported in the status, next to the model as far as it got, while a failed write throws.
 */
#include "support/TempFiles.h"

#include <QFile>

#include <stdexcept>

LoadResult loadAndPrepare(const QString& path, const DrawSettings& settings)
{
    auto model = std::make_unique<ModelClass>();
    errors status = loadFile(*model, path, settings);
    if (status == errNone)
        status = model->prepareData();
    return {status, std::move(model)};
}

QString TempFiles::write(const QString& name, std::string_view bytes) const
{
    QFile file(path(name));
    // QFile buffers what it gets, so a full disk may show only when flushing.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes) || !file.flush())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    return file.fileName();
}

std::string TempFiles::read(const QString& name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

LoadResult loadFiles(const std::vector<FileContent>& files, const DrawSettings& settings)
{
    // The folder vanishes on return, after the model has been loaded and prepared.
    const TempFiles folder;
    for (const FileContent& file : files)
        folder.write(file.name, file.bytes);
    return loadAndPrepare(folder.path(files.front().name), settings);
}
