// The gauge system with the fixture gauge module: load, the import table,
// module start and stop, the service codes per frame and a restart in the
// same load.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "tests/host/test_host.h"
#include "tests/support/read_file.h"

namespace simhost {
namespace {

using test::FixtureConfig;
using test::FixtureTraceView;
using test::TempDir;

// Copies the codes from index from up to the current count. Passing a count saved earlier yields
// just what was recorded since.
std::vector<int> Entries(const FixtureTrace* t, int from) { return std::vector<int>(t->entries + from, t->entries + t->count); }

// Flattens the log's module events to "name:phase" in log order, so a whole life cycle compares as
// one list.
std::vector<std::string> ModulePhases(EventLog& log) {
    std::vector<std::string> out;
    for (const Event* e : log.OfKind("module"))
        out.push_back(std::get<std::string>(*e->Field("name")) + ":" + std::get<std::string>(*e->Field("phase")));
    return out;
}

TEST(GaugeSystem, LoadsStartsServesRestartsAndStops) {
    TempDir dir;
    Host host(FixtureConfig(dir.Path()));
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    EXPECT_TRUE(host.ModuleLoaded("ZT_FIXTURE_GAUGE"));
    {
        const auto installed = host.SimRoot() / "Gauges" / "ZT_FIXTURE_GAUGE.so";
        // The view and t live in this block, which closes before host.Stop(), so the trace is read
        // while the module is still loaded.
        FixtureTraceView view(installed);
        FixtureTrace* t = view.Get();
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->servicesAtInit);
        // The second gauge's codes are the first one's plus 100. Here the first gauge gets its
        // whole run, 2 to 5, before the second gets 102.
        EXPECT_EQ(t->servicesVersion, platform::kHostServicesVersion);
        // Module start, then each gauge installed in turn.
        EXPECT_EQ(Entries(t, 0), (std::vector<int>{1000, 2, 14, 3, 4, 5, 102, 114, 103, 104, 105}));

        // The import table holds the host's table made for this module.
        void* handle = dlopen(installed.c_str(), RTLD_NOW | RTLD_NOLOAD);
        // RTLD_NOLOAD maps nothing new: it yields a handle if this very path is already loaded,
        // and null otherwise.
        ASSERT_NE(handle, nullptr);
        auto* import = static_cast<gauge::ImportTableData*>(dlsym(handle, "ImportTable"));
        EXPECT_EQ(import->services, host.impl().gauges.Find("ZT_FIXTURE_GAUGE")->Services());
        // The table's ctx points to a ServiceCaller that carries the module's name, so a call
        // through this table can be traced to its module.
        EXPECT_EQ(static_cast<ServiceCaller*>(import->services->ctx)->module, "ZT_FIXTURE_GAUGE");
        // The dlopen above took a reference even with RTLD_NOLOAD. Without this call the library
        // would stay mapped after the host lets go of it.
        dlclose(handle);

        // The module's own key event reached its handler after the selector was set.
        ASSERT_EQ(t->keyCount, 1);
        EXPECT_EQ(t->keyIds[0], 65962u);
        EXPECT_EQ(t->keyValues[0], 3u);
        EXPECT_EQ(t->selectorSeen[0], 3.0);
        EXPECT_EQ(host.impl().KeyEventHandlerCount(), 1u);

        // Element images are installed: FixtureA has no mouse area, so one pixel.
        const gauge::ElementImage* image = host.impl().gauges.Find("ZT_FIXTURE_GAUGE")->Image("FixtureA");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 1u);
        EXPECT_EQ(image->flags & gauge::kImageOnScreen, gauge::kImageOnScreen);

        int mark = t->count;
        host.Frame();
        host.Frame();
        // Per frame the order is by code, not by gauge: 6 goes to both gauges (6, 106) before 7
        // does.
        EXPECT_EQ(Entries(t, mark), (std::vector<int>{6, 106, 7, 107, 10, 110, 11, 111, 6, 106, 7, 107, 10, 110, 11, 111}));

        mark = t->count;
        host.RestartModules();
        // The stop codes also alternate between the gauges and end with 1001, then the full start
        // sequence follows. The same trace keeps counting, so the library was not loaded afresh.
        EXPECT_EQ(Entries(t, mark), (std::vector<int>{15, 115, 12, 112, 13, 113, 1001, 1000, 2, 14, 3, 4, 5, 102, 114,
                                                      103, 104, 105}));
        // Still one handler: the stop took the old one away before the second start added its own.
        EXPECT_EQ(host.impl().KeyEventHandlerCount(), 1u);
        EXPECT_EQ(t->keyCount, 2);  // the second module start sent its event again
    }
    host.Stop();
    EXPECT_FALSE(host.ModuleLoaded("ZT_FIXTURE_GAUGE"));
    EXPECT_EQ(host.impl().KeyEventHandlerCount(), 0u);
    // One load and one unload enclose two start and stop pairs. The log can still be read after
    // Stop.
    EXPECT_EQ(ModulePhases(host.Events()),
              (std::vector<std::string>{"ZT_FIXTURE_GAUGE:load", "ZT_FIXTURE_GAUGE:start", "ZT_FIXTURE_GAUGE:stop",
                                        "ZT_FIXTURE_GAUGE:start", "ZT_FIXTURE_GAUGE:stop",
                                        "ZT_FIXTURE_GAUGE:unload"}));
}

TEST(GaugeSystem, LibrariesTheModulesLoadThemselvesAreRecorded) {
    TempDir dir;
    Host host(FixtureConfig(dir.Path()));
    ASSERT_TRUE(host.Start(nullptr));
    const platform::HostServices& s = host.impl().services;
    // The callback is called directly, as a module's platform layer would do it. The last argument
    // is true for a load and false for an unload, and the module's name is the file name without
    // folder and extension.
    s.library_loaded(s.ctx, (host.SimRoot() / "SimObjects/Airplanes/ZT_ZR5_B/panel/ZR5B_mod.so").c_str(), true);
    EXPECT_TRUE(host.ModuleLoaded("ZR5B_mod"));
    s.library_loaded(s.ctx, (host.SimRoot() / "SimObjects/Airplanes/ZT_ZR5_B/panel/ZR5B_mod.so").c_str(), false);
    EXPECT_FALSE(host.ModuleLoaded("ZR5B_mod"));
    const auto phases = ModulePhases(host.Events());
    // Entries 0 and 1 are the fixture gauge's own load and start from host.Start.
    EXPECT_EQ(phases[2], "ZR5B_mod:load");
    EXPECT_EQ(phases[3], "ZR5B_mod:unload");
}

TEST(GaugeSystem, AMissingOrBrokenModuleFailsTheStartClearly) {
    TempDir dir;
    {
        HostConfig c = FixtureConfig(dir.Path() / "a");
        c.gaugeModules = {dir.Path() / "ZT_NOWHERE.so"};
        Host host(c);
        std::string error;
        EXPECT_FALSE(host.Start(&error));
        EXPECT_NE(error.find("ZT_NOWHERE.so"), std::string::npos) << error;
    }
    {
        const auto broken = dir.Path() / "ZT_BROKEN.so";
        std::ofstream(broken) << "not a shared library";
        HostConfig c = FixtureConfig(dir.Path() / "b");
        c.gaugeModules = {broken};
        Host host(c);
        std::string error;
        EXPECT_FALSE(host.Start(&error));
        EXPECT_NE(error.find("cannot load"), std::string::npos) << error;
    }
    {
        // A module cut short inside its loadable segments is refused before the loader maps it.
        const auto cut = dir.Path() / "ZT_CUT.so";
        // The fixture must be longer than 4096 bytes for this to cut anything, since substr copies
        // a shorter file whole.
        std::ofstream(cut, std::ios::binary) << test_support::ReadFile(ZR_FIXTURE_GAUGE).substr(0, 4096);
        HostConfig c = FixtureConfig(dir.Path() / "d");
        c.gaugeModules = {cut};
        Host host(c);
        std::string error;
        EXPECT_FALSE(host.Start(&error));
        // The message names the installed copy under Gauges, not the path given in the config.
        // Just the head is compared, because the byte number after it depends on how the fixture
        // was built.
        const std::string head = "ZT_CUT: cannot load " + (host.SimRoot() / "Gauges" / "ZT_CUT.so").string() +
                                 ": the file is cut short: a loadable segment ends at byte ";
        EXPECT_EQ(error.substr(0, head.size()), head) << error;
    }
    {
        // The add-on's own modules where none were built.
        HostConfig c;
        // No FixtureConfig here, so gaugeModules keeps its default, and moduleDir names a folder
        // that the test never creates.
        c.outDir = dir.Path() / "c";
        c.moduleDir = dir.Path() / "empty";
        Host host(c);
        std::string error;
        EXPECT_FALSE(host.Start(&error));
        EXPECT_NE(error.find("ZT_ZR5B_SYS.so"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace simhost
