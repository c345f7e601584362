#include "base/MemoryGuard.h"

#include "base/Errors.h"
#include "base/Parallel.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <sys/resource.h>
#endif

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

std::atomic<double> s_freeMemoryBound = kUnbounded;

/// The text of a small file of the system, its first 8 KiB, or nothing. Read without Qt's file
/// layer, which costs several times the read itself: a look at the free memory reads a dozen.
std::optional<std::string> smallFileText(const QString& path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    // The longest of them, the system's memory figures, takes about 1.5 KiB.
    std::array<char, 8192> buffer{};
    std::size_t size = 0;
    while (size < buffer.size()) {
        const ssize_t part = ::read(file, buffer.data() + size, buffer.size() - size);
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            break;
        size += std::size_t(part);
    }
    ::close(file);
    return std::string(buffer.data(), size);
}

/// The first number of a small text file after `after`, or nothing.
std::optional<double> firstNumber(const QString& path, std::string_view after = {})
{
    const std::optional<std::string> content = smallFileText(path);
    if (!content)
        return std::nullopt;
    std::string_view text = *content;
    const std::size_t start = text.find(after);
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start + after.size());
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(first);
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    const bool whole = last == end || std::isspace(static_cast<unsigned char>(*last)) != 0;
    return error == std::errc{} && whole ? std::optional(number) : std::nullopt;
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
    const std::optional<std::string> text = smallFileText(proc + "/self/cgroup");
    if (!text)
        return std::nullopt;
    const QList<QByteArray> lines = QByteArray::fromStdString(*text).split('\n');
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
        if (const auto most = firstNumber(folder + limit))
            if (const auto taken = firstNumber(folder + used))
                return *most - *taken;
    }
    return std::nullopt;
}

/// A group is held to the limits of those that hold it too: the group and each folder above it,
/// up to the root of the groups. Where the group is not to be found, as in a container that shows
/// its own group as the root, the files at the root are the group's.
QStringList limitingFolders(const QString& proc, const QString& groups)
{
    QStringList folders;
    const QString root = QDir::cleanPath(groups);
    if (const auto group = ownGroup(proc, groups))
        for (QString folder = QDir::cleanPath(*group);;
             folder = folder.left(folder.lastIndexOf('/'))) {
            folders << folder;
            if (folder.length() <= root.length() || !folder.startsWith(root))
                break;
        }
    for (const QString& top : {root, root + "/memory"})
        if (!folders.contains(top))
            folders << top;
    return folders;
}

/// What the program holds in memory, from the second number of `/proc/self/statm`.
std::optional<double> residentBytes()
{
    const std::optional<std::string> text = smallFileText("/proc/self/statm");
    if (!text)
        return std::nullopt;
    const std::size_t second = text->find(' ');
    if (second == std::string::npos)
        return std::nullopt;
    double pages = 0;
    const char* const end = text->data() + text->size();
    if (std::from_chars(text->data() + second + 1, end, pages).ec != std::errc{})
        return std::nullopt;
    return pages * sysconf(_SC_PAGESIZE);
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
    for (const QString& folder : limitingFolders(proc, groups))
        if (const auto left = groupRoom(folder))
            room = std::min(room, *left);
    return room;
}

double freeMemoryBytes()
{
    const double free = std::min(
        {availableMemory(), memoryGroupRoom("/proc", "/sys/fs/cgroup"), addressSpaceRoom()});
    return std::min(free, s_freeMemoryBound.load());
}

bool hasRoomFor(double bytes)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto kFresh = std::chrono::milliseconds(100);
    // A need this small could fail to fit only where nearly all of the room went in that time.
    constexpr double kSmallShare = 1.0 / 64;
    struct Look {
        Clock::time_point at;
        double room;
        double resident; ///< The program's own, which has taken from the room since.
    };
    static std::mutex lock;
    static std::optional<Look> last;
    const std::scoped_lock guard(lock);
    const Clock::time_point now = Clock::now();
    const std::optional<double> resident = residentBytes();
    if (last && resident && now - last->at < kFresh) {
        const double left = last->room - std::max(0.0, *resident - last->resident);
        if (bytes <= std::min(left, s_freeMemoryBound.load()) * kSmallShare)
            return true;
    }
    const double room = freeMemoryBytes();
    last = resident ? std::optional<Look>({now, room, *resident}) : std::nullopt;
    return bytes <= room;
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
    // Giving back walks the whole pool, which took longer than the load of a small model. It is
    // worth that only where the work since the last call has left a megabyte more free in it.
    constexpr std::size_t kWorthGivingBack = std::size_t{1} << 20;
    static std::atomic<std::size_t> freeBefore = 0;
    if (mallinfo2().fordblks >= freeBefore + kWorthGivingBack)
        malloc_trim(0);
    freeBefore = mallinfo2().fordblks;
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
