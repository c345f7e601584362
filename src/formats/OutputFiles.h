#pragma once

#include "base/Errors.h"
#include "formats/OutputBuffer.h"

#include <QString>

#include <functional>
#include <vector>

/// `suffix`, given with its dot, replaces a final suffix that is a model format's and is appended
/// to any other name.
QString outputName(const QString& chosenName, const char* suffix);

struct OutputFile {
    QString path;
    std::function<void(OutputBuffer&)> write;
    bool binary = false; ///< Otherwise lines end as the platform's do.
};

/// Replaces none of the files until all are completely written. errOpenFile when one cannot be
/// opened, errUnknown when writing fails.
errors writeFiles(const std::vector<OutputFile>& files);

/// The file that the last failed `writeFiles` of this thread could not write, so that the user
/// learns which one of several it was. `forgetUnwrittenFile` empties it.
QString unwrittenFile();
void forgetUnwrittenFile();
