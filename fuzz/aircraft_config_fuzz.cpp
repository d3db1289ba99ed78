// The host's aircraft configuration on arbitrary text: a value out of its
// range is refused with a line of the text; what is accepted is finite and
// within its tables.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "host/world/config/aircraft_config.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    simhost::AircraftConfig c;
    simhost::AircraftConfigError error;
    if (!simhost::ParseAircraftConfig(text, &c, &error)) {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        Check(error.line >= 1 && error.line <= lines && !error.message.empty());
        return 0;
    }
    Check(c.emptyWeightKg > 0.0 && std::isfinite(c.emptyWeightKg));
    for (double moi : c.moiSlugFt2) Check(std::isfinite(moi));
    Check(c.stationCount >= 0 && c.stationCount <= static_cast<int>(c.stations.size()));
    Check(c.tankCount >= 0 && c.tankCount <= static_cast<int>(c.tanks.size()));
    Check(c.contactCount >= 0 && c.contactCount <= static_cast<int>(c.contacts.size()));
    for (int i = 0; i < c.contactCount; ++i) {
        const simhost::ContactPoint& p = c.contacts[static_cast<std::size_t>(i)];
        Check(std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.position.z));
        Check(p.stiffness >= 0.0 && std::isfinite(p.stiffness) && p.dampingRatio >= 0.0);
    }
    return 0;
}
