/*
 * Sets up a directory for the running test, starts a host there with the fake systems module as
 * its gauge, then loads the installed flight-model library and looks up its exports. From then on
 * each Frame advances the host and the model by the same time step. What the model did is read
 * back from the host's named-variable log and SimConnect journal, which keep growing over the run.
 */
#include "tests/flightmodel/model/flight_model_run.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "host/host_impl.h"

namespace fs = std::filesystem;

namespace {

// Works only while a test is running, since current_test_info returns null otherwise. Two runs
// within one test share the directory, and the second empties it.
fs::path OutDir() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return fs::path(testing::TempDir()) /
           ("flightmodel_" + std::string(test->test_suite_name()) + "_" + test->name());
}

template <typename Fn>
Fn Symbol(void* module, const char* name) {
    return reinterpret_cast<Fn>(dlsym(module, name));
}

}  // namespace

FlightModelRun::FlightModelRun(const Options& options) {
    const fs::path out = OutDir();
    std::error_code ec;
    // With the error code passed in, a failed removal does not throw.
    fs::remove_all(out, ec);
    fs::create_directories(out);
    // The fake under the name asked for, copied where the host picks it up.
    const fs::path systems = out / options.systemsFile;
    fs::copy_file(ZR_FAKE_SYSTEMS, systems, fs::copy_options::overwrite_existing);

    simhost::HostConfig config;
    config.outDir = out;
    config.rate = 16.0;  // dt 0.0625
    config.gaugeModules = {systems};
    config.loadConfigMenu = false;
    config.start.onGround = options.onGround;
    config.start.altitudeFt = options.onGround ? 0.0 : 5000.0;
    config.start.airspeedKt = options.onGround ? 0.0 : 300.0;
    config.initial = options.initial;
    host_ = std::make_unique<simhost::Host>(config);
    // Switched on before Start so that the log covers the start as well.
    host_->impl().named.EnableWriteLog(true);
    std::string error;
    // A constructor cannot use the ASSERT macros, which return a value-less statement from the
    // function, so failures are added by hand.
    if (!host_->Start(&error)) ADD_FAILURE() << error;

    const fs::path installed = host_->SimRoot() / "SimObjects/Airplanes/ZT_ZR5_B/panel/ZR5B_mod.so";
    module_ = dlopen(installed.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module_ == nullptr) {
        ADD_FAILURE() << dlerror();
        // The export pointers stay null after this return, and the destructor then skips DLLStop.
        return;
    }
    start_ = Symbol<decltype(start_)>(module_, "DLLStart");
    stop_ = Symbol<decltype(stop_)>(module_, "DLLStop");
    address_ = Symbol<decltype(address_)>(module_, "GetPRXDATAAddress");
    frame_ = Symbol<decltype(frame_)>(module_, "SimFrameCallback");
    pause_ = Symbol<decltype(pause_)>(module_, "PauseCallback");
    view_ = Symbol<decltype(view_)>(module_, "View");
}

// DLLStop must run before dlclose unmaps its code. It runs even when the test has already stopped
// the module. The host is a member and is destroyed after this body, so it outlives the module.
FlightModelRun::~FlightModelRun() {
    if (module_ != nullptr) {
        stop_();
        dlclose(module_);
    }
}

void FlightModelRun::Frame() {
    // The host goes first, so the model samples the frame the host has just produced.
    host_->Frame();
    SimFrameCallback(Dt());
}

std::vector<FlightModelRun::NamedWrite> FlightModelRun::NamedWrites(const std::string& prefix) const {
    std::vector<NamedWrite> out;
    for (const auto& w : host_->impl().named.WriteLog())
        if (w.name.compare(0, prefix.size(), prefix) == 0) out.push_back({w.frame, w.name, w.value});
    return out;
}

std::vector<FlightModelRun::DefinitionWrite> FlightModelRun::DefinitionWrites() const {
    std::vector<DefinitionWrite> out;
    for (const auto& w : host_->SimConnect().Journal().setData) out.push_back({w.definition, w.value});
    return out;
}

// To look at one frame only, take the size of DefinitionWrites before it and pass that as from.
double FlightModelRun::Written(std::uint32_t definition, std::size_t from) const {
    const auto writes = DefinitionWrites();
    double value = std::nan("");
    for (std::size_t i = from; i < writes.size(); ++i)
        if (writes[i].definition == definition) value = writes[i].value;
    return value;
}

double FlightModelRun::Read(const std::string& variable) {
    double value = std::nan("");
    EXPECT_TRUE(host_->Read(variable, &value)) << variable;
    return value;
}

PrxDataBlock* FlightModelRun::Block() const {
    void* address = nullptr;
    GetPRXDATAAddress(&address);
    return static_cast<PrxDataBlock*>(address);
}
