// A module without an ImportTable (this executable links no gauge part)
// takes the seed, the calendar clock and the tick count from the hooks the
// host program exports.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/crt.h"
#include "platform/host_services.h"
#include "platform/win.h"

namespace {

std::int64_t Calendar() { return 1780315200; }
std::uint32_t Ticks() { return 123456; }

const platform::ModuleHostHooks kHooks{1, 7, &Calendar, &Ticks};
// (7 * 214013 + 2531011) >> 16 & 0x7FFF
constexpr int kFirstOfSeven = 61;

}  // namespace

extern "C" __attribute__((visibility("default"))) const platform::ModuleHostHooks* ZrSimModuleHostHooks() {
    return &kHooks;
}

namespace {

TEST(ModuleHostHooks, GiveSeedCalendarAndTicks) {
    EXPECT_EQ(crt::rand(), kFirstOfSeven);
    EXPECT_EQ(crt::time(), 1780315200);
    EXPECT_EQ(win::GetTickCount(), 123456u);
}

TEST(ModuleHostHooks, ReachAModuleBuiltLikeTheFlightModel) {
    void* module = dlopen(ZT_PROBE_FLIGHT, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto* probe = reinterpret_cast<int (*)()>(dlsym(module, "ProbeRand"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe(), kFirstOfSeven);  // its own generator, seeded from the hooks
    dlclose(module);
}

}  // namespace
