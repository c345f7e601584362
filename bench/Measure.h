#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// Every figure is a ratio of two times taken in the same run, so it holds from one machine to the
// next.

/// The shortest time of `work` in a few rounds. `setUp` runs before each round and is not timed.
double bestSeconds(const std::function<void()>& work, const std::function<void()>& setUp = {});

/// The unit U: one std::sort of four million random 64-bit keys.
double unitSeconds();

/// How many bytes the resident memory rises at its peak during `work`.
double memoryRise(const std::function<void()>& work);

/// Without what the allocator holds free.
double residentBytes();
/// How far above `baseline`, the resident memory at some earlier time, the peak during `work`
/// lies. What the allocator kept of the work in between counts too.
double peakAbove(double baseline, const std::function<void()>& work);

/// Reports `seconds` as the benchmark's time, `seconds / yardstick` under `name`, and the ratio
/// that it should stay under.
void reportRatio(benchmark::State& state, double seconds, const char* name, double yardstick,
                 double limit);

/// Registers a benchmark that measures by itself and ends with reportRatio.
#define RATIO_BENCHMARK(function)                                                                  \
    BENCHMARK(function)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
