// One flight-model frame of ZR5B_mod.so, flying at 300 kt and 5000 ft in the
// host with the fake systems module in place of ZT_ZR5B_SYS. The host's own
// frame (the world moving the aircraft from what the module wrote) runs
// between the timed frames and is not counted, neither in time nor in
// allocations.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/allocation_counter.h"
#include "bench/bench_dir.h"
#include "bench/frame_counters.h"
#include "simhost/host.h"

namespace fs = std::filesystem;

namespace {

class FlightModelAlone {
public:
    FlightModelAlone() {
        simhost::HostConfig config;
        config.outDir = out_.Path();
        config.rate = 60.0;
        config.gaugeModules = {ZR_FAKE_SYSTEMS};
        config.loadConfigMenu = false;
        config.start.onGround = false;
        config.start.altitudeFt = 5000.0;
        config.start.airspeedKt = 300.0;
        host_ = std::make_unique<simhost::Host>(config);
        std::string error;
        if (!host_->Start(&error)) return;
        const fs::path installed = host_->SimRoot() / "SimObjects/Airplanes/ZT_ZR5_B/panel/ZR5B_mod.so";
        module_ = dlopen(installed.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module_ == nullptr) return;
        const auto start = reinterpret_cast<int (*)()>(dlsym(module_, "DLLStart"));
        frame_ = reinterpret_cast<int (*)(double)>(dlsym(module_, "SimFrameCallback"));
        stop_ = reinterpret_cast<int (*)()>(dlsym(module_, "DLLStop"));
        if (start == nullptr || frame_ == nullptr || stop_ == nullptr || start() != 0) frame_ = nullptr;
    }
    ~FlightModelAlone() {
        if (module_ != nullptr) {
            if (stop_ != nullptr) stop_();
            dlclose(module_);
        }
        host_.reset();
    }
    bool Ready() const { return frame_ != nullptr; }
    double Dt() const { return host_->Dt(); }
    void HostFrame() { host_->Frame(); }
    void Frame() const { frame_(host_->Dt()); }

private:
    BenchDir out_;
    std::unique_ptr<simhost::Host> host_;
    void* module_ = nullptr;
    int (*frame_)(double) = nullptr;
    int (*stop_)() = nullptr;
};

void BM_FlightModelFrame(benchmark::State& state) {
    FlightModelAlone run;
    if (!run.Ready()) {
        state.SkipWithError("the flight model did not start in the host");
        return;
    }
    // The first frames switch the flight model on.
    for (int i = 0; i < 8; ++i) {
        run.HostFrame();
        run.Frame();
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        run.HostFrame();
        const std::uint64_t before = AllocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        run.Frame();
        const auto t1 = std::chrono::steady_clock::now();
        allocations += AllocationCount() - before;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    ReportFrameCounters(state, run.Dt(), allocations);
}
BENCHMARK(BM_FlightModelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
