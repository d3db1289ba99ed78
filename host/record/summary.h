// summary.json: what the run did, in numbers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace simhost::record {

struct ModuleStatus {
    std::string name;
    bool loaded = false;
    bool bound = false;  // loaded with every export the add-on binds
};

struct RunSummary {
    std::uint64_t frames = 0;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;      // of the frame loop
    double framesPerSecond = 0.0;  // frames per wall second
    int checksPassed = 0;
    int checksFailed = 0;
    std::uint64_t nonFiniteWrites = 0;  // module writes of NaN or an infinity the host received
    std::vector<ModuleStatus> modules;
    double peakRssMib = 0.0;
};

std::string SummaryJson(const RunSummary& summary);
// The run's closing line: "150.0 s simulated in 1.25 s wall (120.0 x real time), 37 checks passed,
// 0 failed; record in out/default" and a line end.
std::string EndLine(const RunSummary& summary, const std::string& outDir);
bool WriteSummary(const std::filesystem::path& file, const RunSummary& summary);

}  // namespace simhost::record
