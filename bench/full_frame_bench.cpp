// One whole simulator frame in the host with the real ZT_ZR5B_SYS and
// ZR5B_mod (and the configuration menu's module, idle in flight), in the
// shipped airborne flight (300 kt at 10000 ft, trimmed, the throttles set
// to hold the speed, flying level for as long as the benchmark runs): the
// world, the systems module's gauge callbacks and SimConnect dispatch, and
// through them the flight-model frame, recorded as zr5b-sim records a run.
#include <benchmark/benchmark.h>

#include "bench/host_frames.h"

namespace {

constexpr const char* kFlight = R"toml(
[run]
duration = 100000.0
rate = 60

[start]
on_ground = false
altitude = 10000.0
airspeed = 300.0

[[at]]
t = 0.5
event = "AXIS_THROTTLE_SET"
value = 5700
)toml";

void BM_FullFrame(benchmark::State& state) { RunScenarioFrames(state, kFlight); }
BENCHMARK(BM_FullFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
