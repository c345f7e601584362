#include "formats/OutputFiles.h"

#include "formats/Load.h"

#include <QSaveFile>

#include <csignal>
#include <deque>

namespace {

/// By default a file that outgrows the process's size limit ends the program, not just the write.
/// Qt has no way to change that.
void surviveFileSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void open(QSaveFile& draft, bool binary)
{
    surviveFileSizeLimit();
    if (!draft.open(binary ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::Text))
        throw errOpenFile;
}

void flush(QSaveFile& draft)
{
    if (!draft.flush())
        throw errUnknown;
}

void commit(QSaveFile& draft)
{
    if (!draft.commit())
        throw errUnknown;
}

void fill(QSaveFile& draft, const OutputFile& file)
{
    OutputBuffer out(draft);
    file.write(out);
    out.flush();
    flush(draft);
}

thread_local QString t_unwrittenFile;

void replaceTogether(const std::vector<OutputFile>& files)
{
    std::deque<QSaveFile> drafts;
    for (const OutputFile& file : files) {
        t_unwrittenFile = file.path;
        open(drafts.emplace_back(file.path), file.binary);
    }
    for (std::size_t index = 0; index < files.size(); ++index) {
        t_unwrittenFile = files[index].path;
        fill(drafts[index], files[index]);
    }
    for (std::size_t index = 0; index < files.size(); ++index) {
        t_unwrittenFile = files[index].path;
        commit(drafts[index]);
    }
    forgetUnwrittenFile();
}

} // namespace

QString outputName(const QString& chosenName, const char* suffix)
{
    if (isSupportedFile(chosenName))
        return chosenName.left(chosenName.lastIndexOf('.')) + suffix;
    return chosenName + suffix;
}

QString unwrittenFile()
{
    return t_unwrittenFile;
}

void forgetUnwrittenFile()
{
    t_unwrittenFile.clear();
}

errors writeFiles(const std::vector<OutputFile>& files)
{
    try {
        replaceTogether(files);
        return errNone;
    } catch (...) {
        return currentError();
    }
}
