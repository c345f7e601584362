#include "base/MemoryGuard.h"

#include "base/Errors.h"

#include <QFile>

#include <algorithm>
#include <limits>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

/// The first number of a small text file, or nothing.
std::optional<double> firstNumber(const char* path, const char* after = "")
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

double memoryGroupRoom()
{
    const auto limit = firstNumber("/sys/fs/cgroup/memory.max");
    const auto used = firstNumber("/sys/fs/cgroup/memory.current");
    const auto oldLimit = firstNumber("/sys/fs/cgroup/memory/memory.limit_in_bytes");
    const auto oldUsed = firstNumber("/sys/fs/cgroup/memory/memory.usage_in_bytes");
    if (limit && used)
        return *limit - *used;
    return oldLimit && oldUsed ? *oldLimit - *oldUsed : kUnbounded;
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

double freeMemoryBytes()
{
    return std::min({availableMemory(), memoryGroupRoom(), addressSpaceRoom()});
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
