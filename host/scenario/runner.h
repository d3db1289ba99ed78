// Flying a scenario in the host and writing the run's record into DIR.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "host/scenario/scenario.h"

namespace simhost::scenario {

struct RunOptions {
    std::filesystem::path outDir;
    std::optional<double> rate;      // overrides [run] rate
    std::optional<double> duration;  // overrides [run] duration
    bool quiet = false;              // no progress line
    std::filesystem::path flightModel;  // flown in place of the installed ZR5B_mod when given
};

// The program's exit code: 0 every expectation held, 1 one failed, 2 the
// scenario or the run could not be set up. Messages and the progress line go
// to `err`; the run's closing line (times, checks, the output folder) to `out`.
int RunScenario(const Scenario& scenario, const RunOptions& options, std::ostream& out, std::ostream& err);

// Frames of a run: enough that frames x dt covers the duration.
std::uint64_t FramesOf(double duration, double rate);

}  // namespace simhost::scenario
