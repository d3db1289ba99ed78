// The frames of a host in a benchmark: started in a fresh folder, a second
// of frames for the connection, the start and the switch-on, then one frame
// per iteration, with the frame counters reported.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.h"
#include "bench/bench_dir.h"
#include "bench/frame_counters.h"
#include "simhost/host.h"

// The configuration's output folder is the benchmark's own.
inline void RunHostFrames(benchmark::State& state, simhost::HostConfig config) {
    const BenchDir out;
    config.outDir = out.Path();
    simhost::Host host(config);
    std::string error;
    if (!host.Start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 60; ++i) host.Frame();
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) host.Frame();
    ReportFrameCounters(state, host.Dt(), AllocationCount() - before);
}
