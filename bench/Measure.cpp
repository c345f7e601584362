#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <vector>

#include <malloc.h>

namespace {

double peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024;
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
    static const double seconds = [] {
        std::vector<std::uint64_t> keys(4'000'000);
        return bestSeconds([&] { std::sort(keys.begin(), keys.end()); },
                           [&] { std::ranges::generate(keys, std::mt19937_64(1)); });
    }();
    return seconds;
}

double memoryRise(const std::function<void()>& work)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // Resets the peak.
    const double before = peakResidentBytes();
    work();
    return peakResidentBytes() - before;
}

void reportRatio(benchmark::State& state, double seconds, const char* name, double yardstick,
                 double limit)
{
    while (state.KeepRunning())
        state.SetIterationTime(seconds);
    state.counters[name] = seconds / yardstick;
    state.counters["limit"] = limit;
}
