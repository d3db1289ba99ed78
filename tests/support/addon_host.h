// Helpers of the tests that run the add-on's real modules in the host: a
// fresh folder per test, a configuration for the built modules, and a view
// of a stub flight-model module's record that outlives the module's unload.
#pragma once

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "simhost/host.h"
#include "tests/support/temp_dir.h"
#include "tests/support/stub_flight_model/stub_log.h"

namespace addon_test {

using test_support::TempDir;

inline simhost::HostConfig AddonConfig(const std::filesystem::path& out) {
    simhost::HostConfig c;
    c.outDir = out;
    c.rate = 16.0;
    return c;
}

// A stub flight-model module as the host installed it. Holding it open keeps
// its record readable after the systems module has freed it.
class StubFlightModelView {
public:
    explicit StubFlightModelView(const simhost::Host& host)
        : handle_(dlopen((host.SimRoot() / "SimObjects/Airplanes/ZT_ZR5_B/panel/ZR5B_mod.so").c_str(),
                         RTLD_NOW | RTLD_NOLOAD)) {}
    ~StubFlightModelView() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    bool Loaded() const { return handle_ != nullptr; }
    // The names of the calls, in order.
    std::vector<std::string> Calls() const {
        std::vector<std::string> names;
        for (const StubCall& c : Span()) names.emplace_back(c.name);
        return names;
    }
    std::vector<StubCall> Span() const {
        StubLog log = Log();
        return std::vector<StubCall>(log.calls, log.calls + log.count);
    }
    StubLog Log() const {
        if (handle_ == nullptr) return {};
        auto fn = reinterpret_cast<StubFlightModelLogFn>(dlsym(handle_, kStubFlightModelLogSymbol));
        return fn != nullptr ? fn() : StubLog{};
    }

private:
    void* handle_;
};

}  // namespace addon_test
