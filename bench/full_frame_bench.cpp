// One whole simulator frame in the host with the real ZT_ZR5B_SYS and
// ZR5B_mod (and the configuration menu's module, idle in flight), in the
// shipped airborne flight (300 kt at 10000 ft, trimmed, the throttles set
// to hold the speed, flying level for as long as the benchmark runs): the
// world, the systems module's gauge callbacks and SimConnect dispatch, and
// through them the flight-model frame, recorded as zr5b-sim records a run
// (the default flight's variables read every frame, a trace row every half
// second, events.jsonl written and the host's journal forgotten after every
// frame).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench/allocation_counter.h"
#include "bench/bench_dir.h"
#include "bench/frame_counters.h"
#include "host/scenario/parser.h"
#include "host/scenario/runner.h"

namespace {

constexpr const char* kFlight = R"toml(
[run]
duration = 100000.0
rate = 60

[start]
on_ground = false
altitude = 10000.0
airspeed = 300.0

[record]
every = 0.5
vars = [
  "A:PLANE ALTITUDE, feet",
  "A:PLANE HEADING DEGREES TRUE, degrees",
  "A:AIRSPEED INDICATED, knots",
  "A:SIM ON GROUND, bool",
  "A:GENERAL ENG COMBUSTION:1, bool",
  "A:VERTICAL SPEED, feet per minute",
  "A:PLANE PITCH DEGREES, degrees",
  "A:PLANE BANK DEGREES, degrees",
  "A:INCIDENCE ALPHA, degrees",
  "A:ROTATION VELOCITY BODY X, degrees per second",
  "A:G FORCE, GForce",
  "A:GROUND VELOCITY, knots",
  "A:GEAR RIGHT POSITION, percent over 100",
  "A:ELEVATOR POSITION, position",
  "A:AILERON POSITION, position",
  "A:GENERAL ENG THROTTLE LEVER POSITION:1, percent over 100",
  "A:TURB ENG CORRECTED N2:1, percent",
  "A:TURB ENG CORRECTED N2:2, percent",
  "A:TURB ENG JET THRUST:1, pounds",
  "A:GENERAL ENG EXHAUST GAS TEMPERATURE:1, celsius",
  "A:TURB ENG FUEL FLOW PPH:1, pounds per hour",
  "A:FOLDING WING LEFT PERCENT, percent",
  "A:FUEL TOTAL QUANTITY WEIGHT, pounds",
  "B:engineRpm[0]",
  "B:engineRpm[1]",
  "B:calibratedAirspeedKt",
  "B:altitudeFt",
  "L:pl1",
  "L:pl2",
  "L:THROTTLE_L",
  "L:xdist_ft",
  "L:AOA_SHAKE",
]

[[at]]
t = 0.5
event = "AXIS_THROTTLE_SET"
value = 5700
)toml";

void BM_FullFrame(benchmark::State& state) {
    const BenchDir out;
    simhost::scenario::Scenario scenario;
    std::string error;
    if (!simhost::scenario::ParseScenario(kFlight, out.Path() / "bench.toml", &scenario, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    simhost::scenario::RunOptions options;
    options.outDir = out.Path();
    options.quiet = true;
    std::ostringstream messages;
    simhost::scenario::SteppedRun run(scenario, options, messages, messages);
    if (!run.Begin()) {
        run.End();
        state.SkipWithError(messages.str().c_str());
        return;
    }
    // The connection, the start and the switch-on, then the first second
    // of flight, whose first writes and events fill the record's buffers.
    for (int i = 0; i < 60; ++i) run.Frame();
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) run.Frame();
    ReportFrameCounters(state, 1.0 / 60.0, AllocationCount() - before);
    run.End();
}
BENCHMARK(BM_FullFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
