// Helpers of the host's tests: a fresh short folder per test and a host
// configured to run the fixture gauge module without the add-on's modules.
#pragma once

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/host_impl.h"
#include "simhost/host.h"
#include "tests/support/temp_dir.h"
#include "tests/support/fixture_gauge/fixture_gauge.h"

namespace simhost::test {

using test_support::TempDir;

// A variable's value by its scenario name (fails the test when unknown).
inline double Var(Host& host, const std::string& variable) {
    double v = -999.0;
    EXPECT_TRUE(host.Read(variable, &v)) << variable;
    return v;
}

// A client's write through SimConnect, as a module's data definition makes it.
inline void ClientWrite(Host& host, const std::string& datum, const std::string& unit, double value) {
    EXPECT_TRUE(host.impl().port.WriteVariable(0, host.impl().port.Resolve(datum, unit), value)) << datum;
}

inline HostConfig FixtureConfig(const std::filesystem::path& out) {
    HostConfig c;
    c.outDir = out;
    c.rate = 16.0;
    c.gaugeModules = {ZR_FIXTURE_GAUGE};
    c.withhold.flightModel = true;
    return c;
}

// The fixture's trace while the host holds the module loaded.
class FixtureTraceView {
public:
    explicit FixtureTraceView(const std::filesystem::path& installed)
        : handle_(dlopen(installed.c_str(), RTLD_NOW | RTLD_NOLOAD)) {}
    ~FixtureTraceView() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    FixtureTrace* Get() const {
        if (handle_ == nullptr) return nullptr;
        auto fn = reinterpret_cast<FixtureGaugeTraceFn>(dlsym(handle_, "FixtureGaugeTrace"));
        return fn != nullptr ? fn() : nullptr;
    }

private:
    void* handle_;
};

// The fixture host flying at an altitude, at rest in the air (the tests set the velocities).
inline HostConfig AirborneConfig(const std::filesystem::path& out, double altitudeFt) {
    HostConfig c = FixtureConfig(out);
    c.start.onGround = false;
    c.start.altitudeFt = altitudeFt;
    c.start.airspeedKt = 0.0;
    return c;
}

// A PCM WAV file of 8-bit mono samples: byteRate bytes a second, dataSize bytes.
inline void WriteWav(const std::filesystem::path& file, std::uint32_t byteRate, std::uint32_t dataSize) {
    std::vector<std::uint8_t> w(44 + dataSize, 0x80);
    auto u32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) w[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    std::memcpy(w.data(), "RIFF", 4);
    u32(4, 36 + dataSize);
    std::memcpy(w.data() + 8, "WAVEfmt ", 8);
    u32(16, 16);
    w[20] = 1, w[21] = 0, w[22] = 1, w[23] = 0;  // PCM, mono
    u32(24, byteRate);
    u32(28, byteRate);
    w[32] = 1, w[33] = 0, w[34] = 8, w[35] = 0;  // 8-bit
    std::memcpy(w.data() + 36, "data", 4);
    u32(40, dataSize);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(w.data()), static_cast<long>(w.size()));
}

}  // namespace simhost::test
