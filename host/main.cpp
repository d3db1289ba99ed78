// zr5b-sim: the simulator stand-in as a program.
//   zr5b-sim run SCENARIO.toml --out DIR [--rate HZ] [--duration S] [--quiet] [--flight-model PATH]
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

#include "host/scenario/parser.h"
#include "host/scenario/runner.h"

namespace {

// Exit code for a bad command line and for a scenario that does not load; in both cases
// RunScenario is not reached.
constexpr int kBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"zr5b-sim: flies scenarios with the ZR-5B modules loaded"};
    app.require_subcommand(1);
    CLI::App* run = app.add_subcommand("run", "fly a scenario and write its record into the output folder");
    std::string scenarioFile, outDir, flightModel;
    // Empty unless given on the command line, so that an absent option stays distinct from a value
    // such as 0.
    std::optional<double> rate, duration;
    bool quiet = false;
    run->add_option("scenario", scenarioFile, "the scenario (TOML)")->required();
    run->add_option("--out", outDir, "the output folder")->required();
    run->add_option("--rate", rate, "frames per simulated second (overrides [run] rate)");
    run->add_option("--duration", duration, "simulated seconds (overrides [run] duration)");
    run->add_flag("--quiet", quiet, "no progress line");
    run->add_option("--flight-model", flightModel, "a flight-model module flown in place of ZR5B_mod");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help, where exit() prints the help and returns 0. The library's
        // other codes are folded into one, so a missing --out ends as 2.
        const int code = app.exit(e);
        return code == 0 ? 0 : kBadArguments;
    }

    simhost::scenario::Scenario scenario;
    std::string error;
    if (!simhost::scenario::LoadScenario(scenarioFile, &scenario, &error)) {
        std::cerr << "zr5b-sim: " << error << "\n";
        return kBadArguments;
    }
    simhost::scenario::RunOptions options;
    options.outDir = outDir;
    options.rate = rate;
    options.duration = duration;
    options.quiet = quiet;
    // Has no unset state, unlike rate and duration: an absent option arrives as an empty string.
    options.flightModel = flightModel;
    // The runner's result becomes the process exit code unchanged.
    return simhost::scenario::RunScenario(scenario, options, std::cout, std::cerr);
}
