// The frames of a scenario flown as zr5b-sim flies it, in a fresh folder: a
// second of frames for the connection, the start, the switch-on and the
// first writes and events that fill the record's buffers, then one frame
// per iteration, with the frame counters reported.
#pragma once

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench/allocation_counter.h"
#include "bench/bench_dir.h"
#include "bench/frame_counters.h"
#include "host/scenario/parser.h"
#include "host/scenario/runner.h"

// The default flight's record: these variables read every frame and a trace
// row every half second.
constexpr const char* kRecordedFlight = R"toml(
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
)toml";

// Flies the scenario text (its [record] table is kRecordedFlight's) and
// records it as the runner does: events.jsonl and trace.csv written, the
// host's journal forgotten after every frame.
inline void RunScenarioFrames(benchmark::State& state, const std::string& toml) {
    const BenchDir out;
    simhost::scenario::Scenario scenario;
    std::string error;
    if (!simhost::scenario::ParseScenario(toml + kRecordedFlight, out.Path() / "bench.toml", &scenario,
                                          &error)) {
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
    for (int i = 0; i < 60; ++i) run.Frame();
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) run.Frame();
    ReportFrameCounters(state, 1.0 / 60.0, AllocationCount() - before);
    run.End();
}
