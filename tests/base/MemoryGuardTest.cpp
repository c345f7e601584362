/*
 * Checks how much memory the program believes it may take. The first test lays out imitated system
 * files in a temporary folder and compares the room computed from them, so it does not depend on
 * the machine. The second asks about the real free memory and lowers it with a scoped bound.
 */
#include "base/MemoryGuard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace {

// Infinity equals itself, so cases without a limit can be compared exactly like the others.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

/// A folder with the files of a system's process list and memory groups, by their paths under it.
class SystemFiles {
public:
    // Writes the files at once, creating the folders on their paths. A failure is recorded but
    // does not stop the constructor, so the case may then fail on its room as well.
    explicit SystemFiles(const std::map<QString, QByteArray>& files)
    {
        for (const auto& [name, text] : files) {
            const QString path = m_root.filePath(name);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
                ADD_FAILURE() << "cannot write " << path.toStdString();
        }
    }

    double groupRoom() const
    {
        return memoryGroupRoom(m_root.filePath("proc"), m_root.filePath("groups"));
    }

private:
    // The folder and its files are removed together with this object.
    QTemporaryDir m_root;
};

TEST(MemoryGuard, TheRoomOfTheOwnMemoryGroupIsItsLimitLessItsUseAndNoMoreThanItsParentsLeave)
{
    // The room is the smallest of limit less use over the group and its parents. In the second
    // case the own group leaves 1000000 - 400000 = 600000 and the parent 500000 - 450000 = 50000,
    // so 50000 counts. A group without files, or with "max", sets no limit. Where memory has a
    // tree of its own, its line is used and those of the other trees are passed over. Without a
    // list of groups the files at the root are read.
    const struct {
        const char* name;
        // Paths are relative to the temporary folder; "proc" and "groups" are the two roots that
        // groupRoom() passes on.
        std::map<QString, QByteArray> files;
        double room;
    } cases[] = {
        {"one tree, a limit on the own group",
         {{"proc/self/cgroup", "0::/user.slice/app.scope\n"},
          {"groups/user.slice/app.scope/memory.max", "1000000\n"},
          {"groups/user.slice/app.scope/memory.current", "400000\n"}},
         600000},
        {"one tree, the parent holds the group tighter",
         {{"proc/self/cgroup", "0::/user.slice/app.scope\n"},
          {"groups/user.slice/app.scope/memory.max", "1000000\n"},
          {"groups/user.slice/app.scope/memory.current", "400000\n"},
          {"groups/user.slice/memory.max", "500000\n"},
          {"groups/user.slice/memory.current", "450000\n"}},
         50000},
        {"one tree, no limit on the own group",
         {{"proc/self/cgroup", "0::/user.slice/app.scope\n"},
          {"groups/user.slice/app.scope/memory.max", "max\n"},
          {"groups/user.slice/app.scope/memory.current", "400000\n"}},
         kNoLimit},
        {"a tree of its own for memory",
         {{"proc/self/cgroup", "5:cpu,cpuacct:/\n4:memory:/jobs/7\n0::/\n"},
          {"groups/memory/jobs/7/memory.limit_in_bytes", "2000000\n"},
          {"groups/memory/jobs/7/memory.usage_in_bytes", "1500000\n"},
          {"groups/memory/memory.limit_in_bytes", "9223372036854771712\n"},
          {"groups/memory/memory.usage_in_bytes", "8000000\n"}},
         500000},
        {"a container that shows its group as the root",
         {{"proc/self/cgroup", "0::/\n"},
          {"groups/memory.max", "3000000\n"},
          {"groups/memory.current", "1000000\n"}},
         2000000},
        {"no list of groups",
         {{"groups/memory.max", "3000000\n"}, {"groups/memory.current", "1000000\n"}},
         2000000},
        {"no memory groups at all", {{"proc/self/cgroup", "0::/\n"}}, kNoLimit},
    };
    // The temporary object lives until the whole expression is evaluated, so its files exist while
    // groupRoom() reads them.
    for (const auto& [name, files, room] : cases)
        EXPECT_EQ(SystemFiles(files).groupRoom(), room) << name;
}

// A look at the free memory serves small needs for a while; it must not answer for what it did
// not see.
TEST(MemoryGuard, ARecentLookAnswersOnlyForWhatItSaw)
{
    // Takes the first look, which the following questions may reuse. It is an assertion because
    // the rest means nothing on a machine without these 1000 bytes.
    ASSERT_TRUE(hasRoomFor(1000));
    // Twice the free memory exceeds what the look saw, so a recent yes to a small need must not be
    // repeated here.
    EXPECT_FALSE(hasRoomFor(2 * freeMemoryBytes()));
    {
        // Holds until the end of the block: 1000 is above the bound of 500 and 400 below it.
        const FreeMemoryBound low(500);
        EXPECT_FALSE(hasRoomFor(1000)) << "a bound set just after a look holds at once";
        EXPECT_TRUE(hasRoomFor(400));
    }
    // The bound has ended with its block, so the same need fits again.
    EXPECT_TRUE(hasRoomFor(1000));
}

} // namespace
