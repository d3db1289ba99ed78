// Flying a scenario in the host and writing the run's record into DIR.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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

class Run;

// A run its caller flies one frame at a time, recorded and checked as
// RunScenario does it (the benchmarks time its frames). The rate and the
// duration must be sound and the output folder must exist.
class SteppedRun {
public:
    SteppedRun(const Scenario& scenario, const RunOptions& options, std::ostream& out, std::ostream& err);
    ~SteppedRun();
    SteppedRun(const SteppedRun&) = delete;
    SteppedRun& operator=(const SteppedRun&) = delete;
    // Starts the host and opens the record; false when the run cannot fly.
    bool Begin();
    // The next frame; false (and no frame) once the duration is flown.
    bool Frame();
    // Stops the host and closes the record: the exit code RunScenario gives.
    int End();

private:
    std::unique_ptr<Run> run_;
    std::optional<int> failed_;
};

}  // namespace simhost::scenario
