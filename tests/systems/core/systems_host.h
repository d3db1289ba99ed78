// Helpers of the tests that run ZT_ZR5B_SYS in the host with the stub
// flight-model module: the configuration, the module's exports, frames at
// a chosen simulation time, the L:vars, and what the stub was asked.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/host_impl.h"
#include "tests/support/addon_host.h"

namespace systems_test {

constexpr const char* kClient = "ZT_ZR5B_SYS";

// The systems module alone (no configuration menu) with the stub flight model.
inline simhost::HostConfig StubConfig(const std::filesystem::path& out) {
    simhost::HostConfig c = addon_test::AddonConfig(out);
    c.flightModelOverride = ZR_STUB_FLIGHT_MODEL;
    c.loadConfigMenu = false;
    return c;
}

// An export of the loaded systems module, called on this thread as the
// flight model calls it.
template <typename Fn>
Fn SystemsExport(simhost::Host& host, const char* name) {
    void* handle = dlopen((host.SimRoot() / "Gauges" / "ZT_ZR5B_SYS.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return nullptr;
    void* symbol = dlsym(handle, name);
    dlclose(handle);  // the gauge system keeps it loaded
    return reinterpret_cast<Fn>(symbol);
}

// One frame whose simulation clock reads `now` once the frame has advanced it.
inline void FrameAt(simhost::Host& host, double now) {
    host.impl().clock.SetSimSeconds(now - host.Dt());
    host.Frame();
}

// The arguments of the stub's calls of one export, in order.
inline std::vector<double> Arguments(const addon_test::StubFlightModelView& stub, const std::string& name) {
    std::vector<double> out;
    for (const StubCall& c : stub.Span())
        if (name == c.name) out.push_back(c.argument);
    return out;
}

// The requests the systems module made, in order.
inline std::vector<simhost::SimConnectJournal::Request> Requests(simhost::Host& host) {
    std::vector<simhost::SimConnectJournal::Request> out;
    for (const auto& r : host.SimConnect().Journal().requests)
        if (r.client == kClient) out.push_back(r);
    return out;
}

// Key events with the id, as the host applied them.
inline std::vector<std::int64_t> KeyEventValues(simhost::Host& host, std::int64_t id) {
    std::vector<std::int64_t> values;
    for (const simhost::Event* e : host.Events().OfKind("key_event"))
        if (std::get<std::int64_t>(*e->Field("id")) == id)
            values.push_back(std::get<std::int64_t>(*e->Field("value")));
    return values;
}

// A test with the systems module started in the host: by default with the
// stub and OPEN and "SimStart" handled, so that the next frame is the first
// that delivers the frame data.
class SystemsTest : public testing::Test {
protected:
    void SetUp() override { Start(StubConfig(dir_.Path())); }
    void Start(simhost::HostConfig config, int frames = 2) {
        host_ = std::make_unique<simhost::Host>(std::move(config));
        std::string error;
        ASSERT_TRUE(host_->Start(&error)) << error;
        for (int i = 0; i < frames; ++i) host_->Frame();
    }
    simhost::Host& host() { return *host_; }
    double L(const std::string& name) {
        double v = 0.0;
        EXPECT_TRUE(host().Read("L:" + name, &v)) << name;
        return v;
    }
    double A(const std::string& name) {
        double v = 0.0;
        EXPECT_TRUE(host().Read("A:" + name, &v)) << name;
        return v;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host().Frame();
    }
    // A click of a cockpit control, then the frame that takes it.
    void Click(std::uint32_t event) {
        host().Click(event, false);
        host().Frame();
    }

    addon_test::TempDir dir_;
    std::unique_ptr<simhost::Host> host_;
};

}  // namespace systems_test
