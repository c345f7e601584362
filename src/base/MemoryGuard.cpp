#include "base/MemoryGuard.h"

#include "base/Errors.h"
#include "base/Parallel.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

std::atomic<double> s_freeMemoryBound = kUnbounded;

/// The first number of a small text file, or nothing.
std::optional<double> firstNumber(const QString& path, const char* after = "")
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    const int start = text.indexOf(after);
    if (start < 0)
        return std::nullopt;
    bool isNumber = false;
    const double number =
        text.mid(start + int(qstrlen(after))).trimmed().split(' ').value(0).toDouble(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

double availableMemory()
{
    if (const auto kilobytes = firstNumber("/proc/meminfo", "MemAvailable:"))
        return *kilobytes * 1024;
#ifdef Q_OS_UNIX
    return 1.0 * sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE);
#else
    return kUnbounded;
#endif
}

/// The folder of the program's own memory group under `groups`, from the lines of
/// `/proc/self/cgroup`: `0::/path` where the groups are of one tree, `N:...memory...:/path` where
/// memory has a tree of its own, whose files then lie in its folder.
std::optional<QString> ownGroup(const QString& proc, const QString& groups)
{
    QFile file(proc + "/self/cgroup");
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() == 3 && fields[1].split(',').contains("memory"))
            return groups + "/memory" + QString::fromUtf8(fields[2]);
    }
    for (const QByteArray& line : lines)
        if (line.startsWith("0::"))
            return groups + QString::fromUtf8(line.mid(3));
    return std::nullopt;
}

/// The limit less the use of one group, where it has both.
std::optional<double> groupRoom(const QString& folder)
{
    for (const auto& [limit, used] : {std::pair{"/memory.max", "/memory.current"},
                                      {"/memory.limit_in_bytes", "/memory.usage_in_bytes"}}) {
        const auto most = firstNumber(folder + limit);
        const auto taken = firstNumber(folder + used);
        if (most && taken)
            return *most - *taken;
    }
    return std::nullopt;
}

/// A group is held to the limits of those that hold it too, so the least room of the group and
/// of each folder above it, up to the root of the groups.
double roomInGroups(const QString& group, const QString& groups)
{
    double room = kUnbounded;
    QString folder = QDir::cleanPath(group);
    const QString root = QDir::cleanPath(groups);
    for (;;) {
        if (const auto left = groupRoom(folder))
            room = std::min(room, *left);
        if (folder.length() <= root.length() || !folder.startsWith(root))
            return room;
        folder = folder.left(folder.lastIndexOf('/'));
    }
}

double addressSpaceRoom()
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kUnbounded;
    if (const auto pages = firstNumber("/proc/self/statm"))
        return 1.0 * limit.rlim_cur - *pages * sysconf(_SC_PAGESIZE);
#endif
    return kUnbounded;
}

} // namespace

double memoryGroupRoom(const QString& proc, const QString& groups)
{
    double room = kUnbounded;
    if (const auto group = ownGroup(proc, groups))
        room = roomInGroups(*group, groups);
    // Where the group is not to be found, as in a container that shows its own group as the
    // root, the files at the root are the group's.
    for (const QString& root : {groups, groups + "/memory"})
        if (const auto left = groupRoom(root))
            room = std::min(room, *left);
    return room;
}

double freeMemoryBytes()
{
    const double free = std::min(
        {availableMemory(), memoryGroupRoom("/proc", "/sys/fs/cgroup"), addressSpaceRoom()});
    return std::min(free, s_freeMemoryBound.load());
}

FreeMemoryBound::FreeMemoryBound(double bytes) : m_before(s_freeMemoryBound.exchange(bytes)) {}

FreeMemoryBound::~FreeMemoryBound()
{
    s_freeMemoryBound = m_before;
}

void requireMemory(double bytes)
{
    if (bytes > freeMemoryBytes())
        throw errNoMemory;
}

void giveBackFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void allocateFromOnePool()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void mapPagesAtOnce(const void* data, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    constexpr std::size_t kLeast = std::size_t{1} << 20;
    // More threads than four only wait for each other.
    constexpr std::size_t kMostParts = 4;
    constexpr std::size_t kLeastPart = std::size_t{8} << 20;
    if (bytes < kLeast)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = std::bit_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + bytes) / page * page;
    // The system gives the pages of parts on several threads at once. Where it cannot give them
    // at all, they come as they are written.
    const std::size_t pages = (end - std::min(first, end)) / page;
    const std::size_t parts = std::clamp<std::size_t>(pages * page / kLeastPart, 1, kMostParts);
    forEachInParallel(parts, [&](std::size_t part) {
        const std::uintptr_t from = first + pages * part / parts * page;
        const std::uintptr_t to = first + pages * (part + 1) / parts * page;
        if (to > from)
            madvise(std::bit_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    });
#else
    (void)data;
    (void)bytes;
#endif
}
