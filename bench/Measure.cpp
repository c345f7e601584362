/*
 * Measures time and memory for the benchmarks and reports ratios. Time is the best of three
 * rounds. Memory comes from /proc/self/status, and the allocator first gives back its free blocks
 * so that they do not blur the figure.
 */
#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>

namespace {

/// A figure of /proc/self/status in kB, such as "VmHWM:".
double statusBytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != name;) {
    }
    // Stays 0 when the name is missing, since the stream has then failed.
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024;
}

double peakResidentBytes()
{
    return statusBytes("VmHWM:");
}

} // namespace

double bestSeconds(const std::function<void()>& work, const std::function<void()>& setUp)
{
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 3;
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < kRounds; ++round) {
        if (setUp)
            setUp();
        const Clock::time_point start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

double unitSeconds()
{
    // Measured at the first call only, so that all ratios of a run share one U.
    static const double seconds = [] {
        std::vector<std::uint64_t> keys(4'000'000);
        // Refilled from the same seed before each round, as the last one left the keys sorted.
        return bestSeconds([&] { std::sort(keys.begin(), keys.end()); },
                           [&] { std::ranges::generate(keys, std::mt19937_64(1)); });
    }();
    return seconds;
}

double memoryRise(const std::function<void()>& work)
{
    return peakAbove(residentBytes(), work);
}

double residentBytes()
{
    malloc_trim(0);
    return statusBytes("VmRSS:");
}

double peakAbove(double baseline, const std::function<void()>& work)
{
    malloc_trim(0);
    // The temporary stream closes with this statement, so the reset is written before the work
    // starts.
    std::ofstream("/proc/self/clear_refs") << "5"; // Resets the peak.
    work();
    return peakResidentBytes() - baseline;
}

void reportRatio(benchmark::State& state, double seconds, const char* name, double yardstick,
                 double limit)
{
    // The work is already done; the loop only hands over its time.
    while (state.KeepRunning())
        state.SetIterationTime(seconds);
    state.counters[name] = seconds / yardstick;
    state.counters["limit"] = limit;
}
