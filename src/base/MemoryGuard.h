#pragma once

#include <QString>

#include <cstddef>

// A system that overcommits grants memory that it does not have, and then kills the program that
// fills it, with every open model. What is read or computed in bulk is therefore counted first.

/// The bytes that the program can still take: the memory that the system has available, no more
/// than the program's memory group and its address-space limit leave.
double freeMemoryBytes();

/// The limit less the use of the program's own memory group, and of each group above it, as
/// `/proc/self/cgroup` names it under `proc` and the groups' folders lie under `groups`; infinite
/// where no group has a limit.
double memoryGroupRoom(const QString& proc, const QString& groups);

/// While it lives, `freeMemoryBytes` gives no more than `bytes`, as when another program has taken
/// the rest: what memory pressure does is so shown without having to bring it about.
class FreeMemoryBound {
public:
    explicit FreeMemoryBound(double bytes);
    ~FreeMemoryBound();
    FreeMemoryBound(const FreeMemoryBound&) = delete;
    FreeMemoryBound& operator=(const FreeMemoryBound&) = delete;

private:
    double m_before;
};

/// Whether that many more bytes fit, as `freeMemoryBytes` tells. Telling it reads a dozen files of
/// the system, which takes longer than loading a small model: a need that is small beside what the
/// last look found free, in the last tenth of a second, is answered from that look.
bool hasRoomFor(double bytes);

/// Throws errNoMemory when that many more bytes do not fit.
void requireMemory(double bytes);

/// Has the system give fresh memory all its pages at once, which takes about half the time of
/// giving them one by one as they are first written. Worth it from a megabyte on.
void mapPagesAtOnce(const void* data, std::size_t bytes);

/// Hands the memory that the program has freed back to the system. The allocator keeps some for
/// later; after a load that ran out, the next allocation, in any thread, would fail for it.
void giveBackFreeMemory();

/// Lets every thread allocate from the one pool that gives back what is freed. A thread that had a
/// pool of its own would keep the end of it, often megabytes, once all that it held was freed, and
/// work split over threads would leave the memory of a large model taken after it was deleted.
/// Call it at the start of main, before any thread starts.
void allocateFromOnePool();
