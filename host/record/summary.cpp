/*
 * Builds the run's summary as indented JSON, writes it to a file and words the closing line. The
 * keys are fixed text and need no escaping, while module names and floating-point values go
 * through the JSON helpers.
 */
#include "host/record/summary.h"

#include <cstdio>
#include <fstream>

#include "host/record/json.h"

namespace simhost::record {

std::string SummaryJson(const RunSummary& s) {
    std::string out = "{\n";
    // For doubles only; the counts go through std::to_string and keep every digit. The text ends
    // in a comma, so another member has to follow; peak_rss_mib comes last and has none.
    const auto number = [&](const char* key, double value) {
        out += "  \"";
        out += key;
        out += "\": ";
        AppendJsonNumber(out, value);
        out += ",\n";
    };
    out += "  \"frames\": " + std::to_string(s.frames) + ",\n";
    number("simulated_seconds", s.simulatedSeconds);
    number("wall_seconds", s.wallSeconds);
    number("frames_per_second", s.framesPerSecond);
    out += "  \"checks_passed\": " + std::to_string(s.checksPassed) + ",\n";
    out += "  \"checks_failed\": " + std::to_string(s.checksFailed) + ",\n";
    out += "  \"non_finite_writes\": " + std::to_string(s.nonFiniteWrites) + ",\n";
    out += "  \"modules\": [";
    for (std::size_t k = 0; k < s.modules.size(); ++k) {
        // The separator stands before each module but the first, so that no comma trails the last
        // one.
        out += k ? ",\n    {\"name\": " : "\n    {\"name\": ";
        AppendJsonString(out, s.modules[k].name);
        out += s.modules[k].loaded ? ", \"loaded\": true" : ", \"loaded\": false";
        out += s.modules[k].bound ? ", \"bound\": true}" : ", \"bound\": false}";
    }
    out += s.modules.empty() ? "],\n" : "\n  ],\n";
    out += "  \"peak_rss_mib\": ";
    AppendJsonNumber(out, s.peakRssMib);
    out += "\n}\n";
    return out;
}

std::string EndLine(const RunSummary& s, const std::string& outDir) {
    char text[160];
    // A run without measured wall time gets a ratio of 0.0 instead of a division by zero.
    const double ratio = s.wallSeconds > 0.0 ? s.simulatedSeconds / s.wallSeconds : 0.0;
    std::snprintf(text, sizeof text, "%.1f s simulated in %.2f s wall (%.1f x real time), ",
                  s.simulatedSeconds, s.wallSeconds, ratio);
    return text + std::to_string(s.checksPassed) + " checks passed, " + std::to_string(s.checksFailed) +
           " failed; record in " + outDir + "\n";
}

bool WriteSummary(const std::filesystem::path& file, const RunSummary& summary) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << SummaryJson(summary);
    // Closing flushes the buffer, so a failed open and a late write error both show in fail().
    out.close();
    return !out.fail();
}

}  // namespace simhost::record
