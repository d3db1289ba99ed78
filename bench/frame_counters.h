// What every frame benchmark reports beside the time per frame: simulated
// seconds per wall second and heap allocations per frame.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

inline void ReportFrameCounters(benchmark::State& state, double dt, std::uint64_t allocations) {
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * dt, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
