// The warning-light texture in the host with the real modules: one redraw
// (a light's value changes, the next render pass draws the 1024 x 1024
// texture), and a render pass in which no light changed, which draws
// nothing. Each reports the draws and the pixels shaded per pass.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <string>

#include "bench/allocation_counter.h"
#include "bench/bench_dir.h"
#include "host/host_impl.h"
#include "platform/gfx_cpu.h"
#include "simhost/host.h"

namespace {

using SetLightValueFn = int (*)(int, float);
constexpr int kMasterCaution = 10;

SetLightValueFn SetLightValue(simhost::Host& host) {
    void* handle = dlopen((host.SimRoot() / "Gauges" / "ZT_ZR5B_SYS.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return nullptr;
    auto fn = reinterpret_cast<SetLightValueFn>(dlsym(handle, "SetLightValue"));
    dlclose(handle);  // the gauge system keeps it loaded
    return fn;
}

void ReportPasses(benchmark::State& state, gfx::Device* device, const gfx::cpu::DeviceStatistics& before,
                  std::uint64_t allocations) {
    const gfx::cpu::DeviceStatistics after = gfx::cpu::Statistics(device);
    state.counters["draws_per_pass"] = benchmark::Counter(static_cast<double>(after.draws - before.draws),
                                                          benchmark::Counter::kAvgIterations);
    state.counters["pixels_per_pass"] = benchmark::Counter(
        static_cast<double>(after.pixelsShaded - before.pixelsShaded), benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_pass"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (after.faults != before.faults) state.SkipWithError(after.lastFault.c_str());
}

void RenderPasses(benchmark::State& state, bool changeALight) {
    const BenchDir out;
    simhost::HostConfig config;
    config.outDir = out.Path();
    simhost::Host host(config);
    std::string error;
    if (!host.Start(&error)) return state.SkipWithError(error.c_str());
    for (int i = 0; i < 60; ++i) host.Frame();  // connection, start and the first draws
    const SetLightValueFn setLight = SetLightValue(host);
    if (setLight == nullptr) return state.SkipWithError("SetLightValue is not exported");
    simhost::pdkhost::RenderingService& rendering = host.impl().pdk.Rendering();
    gfx::Device* device = rendering.Device();
    const gfx::cpu::DeviceStatistics before = gfx::cpu::Statistics(device);
    const std::uint64_t allocations = AllocationCount();
    float value = 1.0f;
    for (auto _ : state) {
        if (changeALight) {
            setLight(kMasterCaution, value);
            value = 1.0f - value;
        }
        rendering.RenderFrame(0);
    }
    ReportPasses(state, device, before, AllocationCount() - allocations);
}

void BM_WarnLightsRedraw(benchmark::State& state) { RenderPasses(state, true); }
void BM_WarnLightsUnchanged(benchmark::State& state) { RenderPasses(state, false); }

BENCHMARK(BM_WarnLightsRedraw)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarnLightsUnchanged)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
