// One whole simulator frame in the host with the real ZT_ZR5B_SYS and
// ZR5B_mod (and the configuration menu's module, idle in flight), flying at
// 300 kt and 5000 ft: the world, the systems module's gauge callbacks and
// SimConnect dispatch, and through them the flight-model frame.
#include <benchmark/benchmark.h>

#include "bench/host_frames.h"

namespace {

void BM_FullFrame(benchmark::State& state) {
    simhost::HostConfig config;
    config.rate = 60.0;
    config.start.onGround = false;
    config.start.altitudeFt = 5000.0;
    config.start.airspeedKt = 300.0;
    RunHostFrames(state, config);
}
BENCHMARK(BM_FullFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
