#pragma once

#include "base/Errors.h"
#include "formats/OutputBuffer.h"

#include <QStringList>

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

/// Replaces none of the files until all are completely written and on the disk, then replaces them
/// and removes `removed`, the files that the new set has no use for, one right after the other.
/// errNoSpace, errNoPermission or errNoMemory where the system names that cause, otherwise
/// errOpenFile when one cannot be opened and errUnknown when writing fails.
errors writeFiles(const std::vector<OutputFile>& files, const QStringList& removed = {});

/// The file that the last failed `writeFiles` of this thread could not write, so that the user
/// learns which one of several it was. `forgetUnwrittenFile` empties it.
QString unwrittenFile();
void forgetUnwrittenFile();

/// The steps of `writeFiles`. Each is taken for every file before the next step begins; the files
/// are replaced from the last to the first.
enum class WriteStep { Open, Fill, Sync, Replace };

/// For tests: the next `writeFiles` of this thread fails at that step of the file with that index,
/// as it would if the system answered with `systemError`, and the wish is forgotten after it.
void failNextWrite(WriteStep step, std::size_t file, int systemError);
