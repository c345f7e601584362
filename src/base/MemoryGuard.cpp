#include "base/MemoryGuard.h"

#include "base/Errors.h"
#include "base/Parallel.h"

#include <QFile>

#include <algorithm>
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
