#pragma once

#include "formats/Load.h"
#include "model/ModelClass.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct LoadResult {
    errors status = errNone; ///< Of `loadFile` or, if that succeeded, of `prepareData`.
    std::unique_ptr<ModelClass> model;
};

LoadResult loadAndPrepare(const QString& path, const DrawSettings& settings = {});

/// A temporary folder, removed with all that it holds.
class TempFiles {
public:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    /// Returns the path of the file.
    QString write(const QString& name, std::string_view bytes) const;
    /// Empty for a missing file.
    std::string read(const QString& name) const;

private:
    QTemporaryDir m_folder;
};

struct FileContent {
    QString name;
    std::string bytes;
};

/// Writes the files into a temporary folder, then loads and prepares the first.
LoadResult loadFiles(const std::vector<FileContent>& files, const DrawSettings& settings = {});
