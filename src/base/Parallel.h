#pragma once

#include "base/Progress.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

/// How many threads the machine runs at once. The system is asked once: each question reads one of
/// its files, which took longer than the work of a small model.
inline unsigned parallelThreads()
{
    static const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    return threads;
}

/// Calls `work(index)` once for each index below `count`, on as many threads as the machine runs
/// at once. The calling thread takes index 0 and helps with the rest. What the threads report of
/// their progress goes to the calling thread's listener, on that thread, as that thread reports
/// itself and while it waits for the others. Each call must write only what is its own.
/// Once a call throws, no index is started but 0; those under way run to their end, and the
/// exception of the lowest index is rethrown.
inline void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    const std::size_t threads = std::min<std::size_t>(count, parallelThreads());
    std::mutex failureLock;
    std::size_t failedIndex = count;
    std::exception_ptr failure;
    std::atomic<bool> failed = false;
    const auto attempt = [&](std::size_t index) {
        try {
            work(index);
        } catch (...) {
            const std::scoped_lock lock(failureLock);
            if (index < failedIndex) {
                failedIndex = index;
                failure = std::current_exception();
            }
            failed = true;
        }
    };
    std::atomic<std::size_t> next = 1;
    const auto run = [&] {
        for (std::size_t index = next++; index < count && !failed; index = next++)
            attempt(index);
    };
    ProgressRelay relay;
    std::mutex finishLock;
    std::condition_variable finished;
    std::size_t running = 0;
    const auto listened = [&](const auto& part) {
        if (relay.isHeard()) {
            const ListeningToProgress listening(relay);
            part();
        } else {
            part();
        }
    };
    const auto help = [&] {
        listened(run);
        const std::scoped_lock lock(finishLock);
        --running;
        finished.notify_one();
    };
    std::vector<std::jthread> helpers;
    try {
        for (std::size_t helper = 1; helper < threads; ++helper) {
            const std::scoped_lock lock(finishLock);
            helpers.emplace_back(help);
            ++running;
        }
    } catch (const std::system_error&) {
        // Fewer threads do the same work.
    }
    listened([&] {
        if (count > 0)
            attempt(0);
        run();
    });
    if (relay.isHeard()) {
        // Often enough for the few paints a second of a progress bar.
        constexpr std::chrono::milliseconds kRelayPause{50};
        std::unique_lock lock(finishLock);
        while (!finished.wait_for(lock, kRelayPause, [&] { return running == 0; })) {
            lock.unlock();
            relay.passOn();
            lock.lock();
        }
    }
    helpers.clear();
    relay.passOn();
    if (failure)
        std::rethrow_exception(failure);
}

/// The runs of `forEachRunInParallel`: long enough that a thread is worth its start.
constexpr std::size_t kParallelRun = std::size_t{1} << 16;

/// Calls `work(run, first, end)` for the runs of `kParallelRun` elements that together cover
/// those from 0 to `count`, as `forEachInParallel` calls its work.
template <typename Work>
void forEachRunInParallel(std::size_t count, Work work)
{
    forEachInParallel((count + kParallelRun - 1) / kParallelRun, [&](std::size_t run) {
        work(run, run * kParallelRun, std::min(count, (run + 1) * kParallelRun));
    });
}
