// The scenario reader on arbitrary text: it accepts or names a line and a
// reason, never crashes, and what it accepts holds to the limits the runner
// relies on.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "host/scenario/parser.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    simhost::scenario::Scenario s;
    std::string error;
    // A folder that does not exist: `path` sources read nothing of this machine's.
    if (!simhost::scenario::ParseScenario(text, "/nonexistent/fuzz.toml", &s, &error)) {
        Check(error.rfind("/nonexistent/fuzz.toml", 0) == 0);
        return 0;
    }
    Check(s.run.rate >= simhost::scenario::kMinRate && s.run.rate <= simhost::scenario::kMaxRate);
    Check(s.run.duration >= 0.0 && s.record.every >= 0.0);
    for (const auto& e : s.timeline) Check(e.t >= 0.0 && !e.actions.empty());
    for (const auto& x : s.expectations) {
        if (x.from) Check(*x.from >= 0.0 && (!x.t || *x.from <= *x.t));
        if (x.t) Check(*x.t >= 0.0);
    }
    return 0;
}
