// A full frame of the host, at 300 kt and 5000 ft and not recorded (the
// host alone, unlike bench/full_frame_bench.cpp's recorded run), with every
// radio at work:
// NAV 2 on an ILS (localizer, glide slope, DME and its ident), the outer
// marker overhead, and the TACAN ranging a station over terrain data, so
// that the terrain sampler queries its 200 points every frame.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/host_frames.h"

namespace {

// One station of channel 1X, 30 NM south.
std::vector<std::uint8_t> StationFile() {
    std::vector<std::uint8_t> b(20 + 96, 0);
    const std::int32_t count = 1;
    std::memcpy(b.data() + 16, &count, 4);
    std::memcpy(b.data() + 20, "SEA", 3);
    const double place[3] = {46.5, -122.0, 100.0};
    std::memcpy(b.data() + 20 + 48, place, sizeof place);
    const std::uint32_t channel = 1;
    std::memcpy(b.data() + 20 + 80, &channel, 4);
    return b;
}

void BM_FullFrameWithRadios(benchmark::State& state) {
    simhost::HostConfig config;
    config.rate = 60.0;
    config.start.onGround = false;
    config.start.altitudeFt = 5000.0;
    config.start.airspeedKt = 300.0;
    // TACAN 1X, NAV 110.30 MHz.
    config.configFiles = {{"NAVRAD.kpdx", {1, 0, 0, 0, 0, 0, 0, 0, 0x16, 0x2b, 0, 0}}, {"tcn.ktd", StationFile()}};
    simhost::Navaid ils;
    ils.kind = simhost::NavaidKind::Ils;
    ils.ident = "IZRB";
    ils.frequencyMhz = 110.3;
    ils.latitudeDeg = 46.5;
    ils.longitudeDeg = -122.0;
    ils.courseDeg = 180.0;
    ils.glideSlopeDeg = 3.0;
    ils.dme = true;
    ils.rangeNm = 60.0;
    simhost::Navaid outer;
    outer.kind = simhost::NavaidKind::Marker;
    outer.latitudeDeg = 47.0;
    outer.longitudeDeg = -122.0;
    config.navaids = {ils, outer};
    config.terrain = simhost::Terrain{};
    RunHostFrames(state, config);
}
BENCHMARK(BM_FullFrameWithRadios)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
