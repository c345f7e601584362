#include "formats/OutputFiles.h"

#include "formats/Load.h"

#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

/// By default a file that outgrows the process's size limit ends the program, not just the write.
void surviveFileSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

/// The cause that the user can act on, where the system names one.
std::optional<errors> causeOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return errNoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return errNoPermission;
    case ENOMEM:
        return errNoMemory;
    default:
        return std::nullopt;
    }
}

struct InjectedFailure {
    WriteStep step;
    std::size_t file;
    int systemError;
};

thread_local std::optional<InjectedFailure> t_failure;
thread_local QString t_unwrittenFile;

/// Takes a step, unless a test has asked for it to fail, and throws the cause of its failure.
template <typename Call>
void take(WriteStep step, std::size_t file, errors otherwise, Call succeeds)
{
    int systemError = 0;
    if (t_failure && t_failure->step == step && t_failure->file == file)
        systemError = std::exchange(t_failure, std::nullopt)->systemError;
    else if (!succeeds())
        systemError = errno;
    if (systemError != 0)
        throw causeOf(systemError).value_or(otherwise);
}

/// Follows links, so that a link stays a link and its target gets the new contents.
QString resolvedTarget(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.filePath();
}

/// A hidden name beside the file's that leaves room for a random ending within the longest name
/// that the folder allows, so that a file of that longest name can be saved over too.
QByteArray draftStem(const QString& target)
{
    const QFileInfo file(target);
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    const long longest = pathconf(folder.constData(), _PC_NAME_MAX);
    constexpr int kEnding = 8; // The dot before the name, and ".XXXXXX" after it.
    const int room = static_cast<int>(longest > kEnding ? longest : 255) - kEnding;
    QByteArray name = QFile::encodeName(file.fileName());
    if (name.size() > room) {
        int cut = room;
        // A letter of several bytes is not cut in two.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return folder + "/." + name + '.';
}

QByteArray randomEnding()
{
    constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray ending(6, ' ');
    for (char& letter : ending)
        letter = kLetters[QRandomGenerator::global()->bounded(static_cast<int>(kLetters.size()))];
    return ending;
}

/// The new contents of one file, in a file of their own beside it until they replace it. It has
/// no buffer: the OutputBuffer that fills it is one.
class Draft : public QIODevice {
public:
    Draft(const OutputFile& file, std::size_t index)
        : m_file(file), m_index(index), m_target(QFile::encodeName(resolvedTarget(file.path)))
    {
    }
    Q_DISABLE_COPY_MOVE(Draft)
    ~Draft() override
    {
        closeDescriptor();
        if (!m_draft.isEmpty())
            unlink(m_draft.constData());
    }

    void create()
    {
        struct stat old {};
        const bool exists = stat(m_target.constData(), &old) == 0;
        if (exists && S_ISDIR(old.st_mode))
            throw errOpenFile;
        // A file that the user has made read-only stays as it is.
        if (exists && access(m_target.constData(), W_OK) != 0)
            throw causeOf(errno).value_or(errOpenFile);
        take(WriteStep::Open, m_index, errOpenFile, [&] { return openDraft(); });
        // The new file keeps who may read and write it.
        if (exists)
            fchmod(m_descriptor, old.st_mode & 07777);
        QIODevice::open(m_file.binary ? WriteOnly : WriteOnly | Text);
    }

    void fill()
    {
        take(WriteStep::Fill, m_index, errUnknown, [] { return true; });
        try {
            OutputBuffer out(*this);
            m_file.write(out);
            out.flush();
        } catch (errors) {
            // The buffer knows only that the bytes were not taken, the system why.
            if (m_writeError == 0)
                throw;
            throw causeOf(m_writeError).value_or(errUnknown);
        }
    }

    /// On the disk and under a name, so that the replacement is a mere rename.
    void sync()
    {
        take(WriteStep::Sync, m_index, errUnknown, [&] {
            return fsync(m_descriptor) == 0 && (!m_draft.isEmpty() || nameDraft()) &&
                   ::close(std::exchange(m_descriptor, -1)) == 0;
        });
        QIODevice::close();
    }

    void replace()
    {
        take(WriteStep::Replace, m_index, errUnknown,
             [&] { return rename(m_draft.constData(), m_target.constData()) == 0; });
        m_draft.clear();
    }

    /// Into the folder's own record, so that the replacement outlives a crash of the system.
    void syncFolder() const
    {
        const QFileInfo target(QFile::decodeName(m_target));
        const QByteArray folder = QFile::encodeName(target.absolutePath());
        const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor >= 0) {
            fsync(descriptor);
            ::close(descriptor);
        }
    }

protected:
    qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        qint64 written = 0;
        while (written < size) {
            const ssize_t part = ::write(m_descriptor, data + written, size - written);
            if (part < 0 && errno == EINTR)
                continue;
            if (part <= 0) {
                m_writeError = part < 0 ? errno : ENOSPC;
                return -1;
            }
            written += part;
        }
        return written;
    }

private:
    /// A file without a name where the system allows it, so that a crash leaves no draft behind.
    bool openDraft()
    {
        const QFileInfo target(QFile::decodeName(m_target));
        const QByteArray folder = QFile::encodeName(target.absolutePath());
        m_descriptor = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_descriptor >= 0)
            return true;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return false;
        return withDraftName([&](const QByteArray& name) {
            m_descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return m_descriptor >= 0;
        });
    }

    bool nameDraft()
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_descriptor);
        return withDraftName([&](const QByteArray& name) {
            return linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                          AT_SYMLINK_FOLLOW) == 0;
        });
    }

    /// Tries names until one is free, and keeps it.
    bool withDraftName(const std::function<bool(const QByteArray&)>& create)
    {
        const QByteArray stem = draftStem(QFile::decodeName(m_target));
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = stem + randomEnding();
            if (create(name)) {
                m_draft = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    void closeDescriptor()
    {
        if (m_descriptor >= 0)
            ::close(std::exchange(m_descriptor, -1));
    }

    const OutputFile& m_file;
    std::size_t m_index;
    QByteArray m_target;
    QByteArray m_draft; ///< Empty when there is none to remove.
    int m_descriptor = -1;
    int m_writeError = 0;
};

template <typename Step>
void forEachDraft(const std::vector<std::unique_ptr<Draft>>& drafts,
                  const std::vector<OutputFile>& files, Step step)
{
    for (std::size_t index = 0; index < drafts.size(); ++index) {
        t_unwrittenFile = files[index].path;
        step(*drafts[index]);
    }
}

void removeFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        t_unwrittenFile = path;
        if (unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
            throw causeOf(errno).value_or(errUnknown);
    }
}

/// Every draft is complete and on the disk before the first file is replaced, and then the files
/// are replaced one right after the other: a crash leaves the old set or the new one, unless it
/// comes within the instant between two renames.
void replaceTogether(const std::vector<OutputFile>& files, const QStringList& removed)
{
    surviveFileSizeLimit();
    std::vector<std::unique_ptr<Draft>> drafts;
    for (std::size_t index = 0; index < files.size(); ++index) {
        t_unwrittenFile = files[index].path;
        drafts.push_back(std::make_unique<Draft>(files[index], index));
        drafts.back()->create();
    }
    forEachDraft(drafts, files, [](Draft& draft) { draft.fill(); });
    forEachDraft(drafts, files, [](Draft& draft) { draft.sync(); });
    // With the drafts' names on the disk, the system has nothing left to do that could hold up
    // the replacements.
    for (const auto& draft : drafts)
        draft->syncFolder();
    // The first file, the one that is opened, is replaced last: a crash between two replacements
    // then leaves it with a new companion that does not fit it, which the readers refuse, not a
    // new file with an old companion that they could read as a wrong model.
    for (std::size_t index = drafts.size(); index-- > 0;) {
        t_unwrittenFile = files[index].path;
        drafts[index]->replace();
    }
    removeFiles(removed);
    forgetUnwrittenFile();
    for (const auto& draft : drafts)
        draft->syncFolder();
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

void failNextWrite(WriteStep step, std::size_t file, int systemError)
{
    t_failure = InjectedFailure{step, file, systemError};
}

errors writeFiles(const std::vector<OutputFile>& files, const QStringList& removed)
{
    const auto forgetFailure = qScopeGuard([] { t_failure.reset(); });
    try {
        replaceTogether(files, removed);
        return errNone;
    } catch (...) {
        return currentError();
    }
}
