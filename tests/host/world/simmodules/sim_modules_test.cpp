// The simulator's own modules under the four export layouts, bound by the
// rule the systems module applies at module start.
#include "host/world/simmodules/sim_modules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/world/simmodules/magvar.h"

namespace simhost {
namespace {

using namespace sim_symbols;

// Gives each function a value of its own, so a test that calls through a bound address can tell
// which function it reached: 12.5 for the clock, the real variation model for the magnetic
// variation, the record below for the eyepoint.
struct Source final : SimFunctionSource {
    double ElapsedSimSeconds() override { return 12.5; }
    float MagneticVariation(double lat, double lon, double) override {
        return static_cast<float>(MagneticVariationDeg(lat, lon));
    }
    const EyepointRecord* Eyepoint() override { return &record; }
    // Terrain north of the equator only, 10 m per radian of latitude.
    bool GroundElevation(double lat, double, double* elevationM) override {
        // The equator itself counts as no data. Returning before the write leaves the caller's
        // elevation as it was, which the layout test checks at latitude -0.5.
        if (lat <= 0.0) return false;
        *elevationM = 10.0 * lat;
        return true;
    }
    // Six different numbers, so a wrong field shows at once: the test reads bank and expects 5,
    // the fifth of them.
    EyepointRecord record{1, 2, 3, 4, 5, 6};
};

// The three addresses as found. They stay null when there is no scheduler module, and one may be
// null when its module lacks the function.
struct Bound {
    void* clock = nullptr;
    void* magvar = nullptr;
    void* eyepoint = nullptr;
};

// The binding rule: named 64-bit, ordinal 6 at base + 5424, named 32-bit, else ordinals.
Bound Bind(const SimModules& m) {
    Bound b;
    void* scheduler = m.Find("SimScheduler.dll");
    if (scheduler == nullptr) return b;
    void* fe = m.Find("fe.dll");
    void* window = m.Find("window.dll");
    // The base as an integer, because two of the layouts are recognised only by how far an
    // ordinal's address lies from it.
    const std::uintptr_t base = m.Base(scheduler);
    // The scheduler alone decides the layout; the other two functions are then taken in the same
    // style without a test of their own.
    if (void* f = m.Symbol(scheduler, kClock64)) {
        b = {f, m.Symbol(fe, kMagvar64), m.Symbol(window, kEyepoint64)};
    } else if (void* o = m.Ordinal(scheduler, 6); o != nullptr && reinterpret_cast<std::uintptr_t>(o) == base + 5424) {
        b = {o, m.Ordinal(fe, 4), m.Ordinal(window, 30)};
    } else if (void* f32 = m.Symbol(scheduler, kClock32)) {
        b = {f32, m.Symbol(fe, kMagvar32), m.Symbol(window, kEyepoint32)};
    } else {
        void* o4 = m.Ordinal(scheduler, 4);
        // Last resort: ordinal 4 counts as the clock only at base + 5328. Otherwise ordinal 6 is
        // taken wherever it lies, and when that is missing too the clock stays null.
        b = {(o4 != nullptr && reinterpret_cast<std::uintptr_t>(o4) == base + 5328) ? o4 : m.Ordinal(scheduler, 6),
             m.Ordinal(fe, 4), m.Ordinal(window, 30)};
    }
    return b;
}

TEST(SimModules, EveryLayoutBindsTheSameFunctions) {
    Source source;
    SetSimFunctionSource(&source);
    for (SimExportLayout layout : {SimExportLayout::Named64, SimExportLayout::Ordinal6At5424,
                                   SimExportLayout::Named32, SimExportLayout::Ordinal4At5328}) {
        SimModulesConfig config;
        config.layout = layout;
        const SimModules modules(config);
        const Bound b = Bind(modules);
        ASSERT_NE(b.clock, nullptr) << static_cast<int>(layout);
        ASSERT_NE(b.magvar, nullptr);
        ASSERT_NE(b.eyepoint, nullptr);
        EXPECT_EQ(reinterpret_cast<double (*)()>(b.clock)(), 12.5);
        // Latitude, longitude and a third value the source ignores. The expected variation is cast
        // to float because the function returns one.
        const double where[3] = {47.0, -122.0, 0.0};
        EXPECT_EQ(reinterpret_cast<float (*)(const double*)>(b.magvar)(where),
                  static_cast<float>(MagneticVariationDeg(47.0, -122.0)));
        EXPECT_EQ(reinterpret_cast<const EyepointRecord* (*)(int*)>(b.eyepoint)(nullptr)->bank, 5);
        // The terrain function goes by its decorated name in every layout.
        const auto ground = reinterpret_cast<simfn::TerrainGetGroundElevationFn>(
            modules.Symbol(modules.Find("terrain.dll"), kTerrain64));
        ASSERT_NE(ground, nullptr);
        // Values the function would not give, so that a write is seen: 10 m times 0.5 radians
        // makes 5.0, and the surface becomes 0.
        std::int32_t surface = -1;
        double elevation = -1.0;
        EXPECT_EQ(ground(0.5, 0.1, 0, &surface, &elevation, nullptr, nullptr, nullptr), 1.0);
        EXPECT_EQ(elevation, 5.0);
        EXPECT_EQ(surface, 0);
        elevation = -1.0;
        EXPECT_EQ(ground(-0.5, 0.1, 0, &surface, &elevation, nullptr, nullptr, nullptr), 0.0);
        EXPECT_EQ(elevation, -1.0);  // no terrain data: nothing written
    }
    SetSimFunctionSource(nullptr);
}

// A module with its one function withheld disappears altogether, while the scheduler stays without
// its clock. The lower-case name here and the mixed case in Bind show that case does not matter.
TEST(SimModules, WithheldFunctions) {
    SimModulesConfig config;
    config.clock = false;
    config.magvar = false;
    config.eyepoint = false;
    config.terrain = false;
    const SimModules modules(config);
    EXPECT_NE(modules.Find("simscheduler.dll"), nullptr);  // there, but without a clock
    EXPECT_EQ(Bind(modules).clock, nullptr);
    EXPECT_EQ(modules.Find("fe.dll"), nullptr);
    EXPECT_EQ(modules.Find("window.dll"), nullptr);
    EXPECT_EQ(modules.Find("terrain.dll"), nullptr);
    // The same under a layout bound by ordinal: ordinal 4 must not turn up at its offset, nor
    // ordinal 6 anywhere.
    config.layout = SimExportLayout::Ordinal4At5328;
    EXPECT_EQ(Bind(SimModules(config)).clock, nullptr);
}

TEST(SimModules, Sim1Version) {
    SimModulesConfig config;
    config.sim1MinorVersion = 5;
    const SimModules modules(config);
    std::uint32_t ms = 0, ls = 0;
    ASSERT_TRUE(modules.Version(modules.Find("sim1.dll"), &ms, &ls));
    // Major version 4 in the upper 16 bits, the configured minor version 5 in the lower.
    EXPECT_EQ(ms, 0x00040005u);
    EXPECT_FALSE(modules.Version(modules.Find("fe.dll"), &ms, &ls));
    EXPECT_EQ(modules.Find("kernel32.dll"), nullptr);
}

TEST(MagneticVariation, EastPositiveAndDependingOnPosition) {
    EXPECT_GT(MagneticVariationDeg(47.0, -122.0), 10.0);  // east of true north in the Pacific north-west
    EXPECT_LT(MagneticVariationDeg(50.0, 10.0), 0.0);     // west in Europe
    EXPECT_NE(MagneticVariationDeg(47.0, -122.0), MagneticVariationDeg(47.5, -122.0));
    // NaN gives 0 instead of spreading into the headings computed from it.
    EXPECT_EQ(MagneticVariationDeg(std::nan(""), 0.0), 0.0);
}

}  // namespace
}  // namespace simhost
