// One whole simulator frame in the host with the real ZT_ZR5B_SYS and
// ZR5B_mod (and the configuration menu's module, idle in flight), flying at
// 300 kt and 5000 ft: the world, the systems module's gauge callbacks and
// SimConnect dispatch, and through them the flight-model frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.h"
#include "bench/bench_dir.h"
#include "bench/frame_counters.h"
#include "simhost/host.h"

namespace {

void BM_FullFrame(benchmark::State& state) {
    const BenchDir out;
    {
        simhost::HostConfig config;
        config.outDir = out.Path();
        config.rate = 60.0;
        config.start.onGround = false;
        config.start.altitudeFt = 5000.0;
        config.start.airspeedKt = 300.0;
        simhost::Host host(config);
        std::string error;
        if (!host.Start(&error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int i = 0; i < 60; ++i) host.Frame();  // connection, start and switch-on
        const std::uint64_t before = AllocationCount();
        for (auto _ : state) host.Frame();
        ReportFrameCounters(state, host.Dt(), AllocationCount() - before);
    }
}
BENCHMARK(BM_FullFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
