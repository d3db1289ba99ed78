// A full frame of the host at 300 kt and 5000 ft, recorded as the full-frame
// benchmark records its flight, with every radio at work: NAV 2 on an ILS
// (localizer, glide slope, DME and its ident), the outer marker overhead,
// and the TACAN ranging a station over terrain data, so that the terrain
// sampler queries its 200 points every frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/host_frames.h"

namespace {

// "tcn.ktd" with one station of channel 1X, 30 NM south of the start.
std::string StationFileHex() {
    std::vector<std::uint8_t> b(20 + 96, 0);
    const std::int32_t count = 1;
    std::memcpy(b.data() + 16, &count, 4);
    std::memcpy(b.data() + 20, "SEA", 3);
    const double place[3] = {46.5, -122.0, 100.0};
    std::memcpy(b.data() + 20 + 48, place, sizeof place);
    const std::uint32_t channel = 1;
    std::memcpy(b.data() + 20 + 80, &channel, 4);
    std::string hex;
    char byte[4];
    for (std::uint8_t v : b) {
        std::snprintf(byte, sizeof byte, "%02x ", v);
        hex += byte;
    }
    return hex;
}

void BM_FullFrameWithRadios(benchmark::State& state) {
    // TACAN 1X, NAV 110.30 MHz.
    const std::string flight = R"toml(
[run]
duration = 100000.0
rate = 60

[start]
on_ground = false
altitude = 5000.0
airspeed = 300.0

[files]
"NAVRAD.kpdx" = { hex = "01 00 00 00 00 00 00 00 16 2b 00 00" }
"tcn.ktd" = { hex = ")toml" + StationFileHex() + R"toml(" }

[[navaid]]
kind = "ILS"
ident = "IZRB"
frequency = 110.30
latitude = 46.5
longitude = -122.0
course = 180.0
glide_slope = 3.0
dme = true
range = 60.0

[[navaid]]
kind = "MARKER"
marker = "outer"
latitude = 47.0
longitude = -122.0

[terrain]
elevation = 0.0
)toml";
    RunScenarioFrames(state, flight);
}
BENCHMARK(BM_FullFrameWithRadios)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
