#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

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

void reportRatio(benchmark::State& state, double seconds, const char* name, double yardstick,
                 double limit)
{
    while (state.KeepRunning())
        state.SetIterationTime(seconds);
    state.counters[name] = seconds / yardstick;
    state.counters["limit"] = limit;
}
