// Module start and stop of ZT_ZR5B_SYS in the host: what is loaded, bound,
// opened, registered and shown, and that stop releases exactly that.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/host_impl.h"
#include "host/simconnect/server.h"
#include "tests/support/addon_host.h"

namespace {

using addon_test::AddonConfig;
using addon_test::StubFlightModelView;
using addon_test::TempDir;

std::vector<std::string> ModuleEvents(simhost::Host& host, const std::string& name) {
    std::vector<std::string> phases;
    for (const simhost::Event* e : host.Events().OfKind("module"))
        if (std::get<std::string>(*e->Field("name")) == name)
            phases.push_back(std::get<std::string>(*e->Field("phase")));
    return phases;
}

std::size_t PdkBoxes(simhost::Host& host) {
    std::size_t n = 0;
    for (const auto& box : host.impl().messageBoxes.Shown())
        if (box.text == "Failed to start PDK" && box.caption == "Error" && box.buttons == "OK") ++n;
    return n;
}

TEST(LifeCycle, WithoutTheFlightModelStartsSilentlyAndStops) {
    TempDir dir;
    simhost::HostConfig config = AddonConfig(dir.Path());
    config.withhold.flightModel = true;
    simhost::Host host(config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    for (int i = 0; i < 8; ++i) host.Frame();

    EXPECT_FALSE(host.ModuleLoaded("ZR5B_mod"));
    EXPECT_TRUE(ModuleEvents(host, "ZR5B_mod").empty());
    EXPECT_TRUE(host.impl().messageBoxes.Shown().empty());
    EXPECT_TRUE(host.SimConnect().HasConnection("ZT_ZR5B_SYS"));
    EXPECT_EQ(host.impl().KeyEventHandlerCount(), 1u);

    host.Stop();
    EXPECT_FALSE(host.SimConnect().HasConnection("ZT_ZR5B_SYS"));
    EXPECT_EQ(host.impl().KeyEventHandlerCount(), 0u);
    EXPECT_EQ(ModuleEvents(host, "ZT_ZR5B_SYS"), (std::vector<std::string>{"load", "start", "stop", "unload"}));
}

// The flight model's block address is handed over before the module starts,
// and module stop calls DLLStop before it frees the module.
TEST(LifeCycle, BindsTheFlightModelAndReleasesItAtStop) {
    TempDir dir;
    simhost::HostConfig config = AddonConfig(dir.Path());
    config.flightModelOverride = ZR_STUB_FLIGHT_MODEL;
    simhost::Host host(config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    StubFlightModelView stub(host);
    ASSERT_TRUE(stub.Loaded());
    EXPECT_EQ(stub.Calls(), (std::vector<std::string>{"GetPRXDATAAddress", "DLLStart"}));

    host.Stop();
    EXPECT_EQ(stub.Calls(), (std::vector<std::string>{"GetPRXDATAAddress", "DLLStart", "DLLStop"}));
    EXPECT_EQ(ModuleEvents(host, "ZR5B_mod"), (std::vector<std::string>{"load", "unload"}));
}

TEST(LifeCycle, AFlightModelWithoutTheBlockAddressIsStillStarted) {
    TempDir dir;
    simhost::HostConfig config = AddonConfig(dir.Path());
    config.flightModelOverride = ZR_STUB_FLIGHT_MODEL_NO_PRX;
    config.start.onGround = false;  // an airborne start has no block to go to
    config.start.altitudeFt = 10000.0;
    simhost::Host host(config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    StubFlightModelView stub(host);
    EXPECT_EQ(stub.Calls(), (std::vector<std::string>{"DLLStart"}));
    for (int i = 0; i < 8; ++i) host.Frame();
    std::vector<std::string> calls = stub.Calls();
    EXPECT_GE(std::count(calls.begin(), calls.end(), "SimFrameCallback"), 6);
    host.Stop();
    calls = stub.Calls();
    EXPECT_EQ(calls.front(), "DLLStart");
    EXPECT_EQ(calls.back(), "DLLStop");
}

// Each start without a provider shows the box once and ends there: no
// texture, no click sound; stop still releases the flight model and the
// connection.
TEST(LifeCycle, WithoutPdkEachStartShowsOneBoxAndStopSkipsThePdk) {
    TempDir dir;
    simhost::HostConfig config = AddonConfig(dir.Path());
    config.flightModelOverride = ZR_STUB_FLIGHT_MODEL;
    config.withhold.pdk = true;
    simhost::Host host(config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    EXPECT_EQ(PdkBoxes(host), 1u);
    EXPECT_EQ(host.impl().messageBoxes.Shown().size(), 1u);
    EXPECT_TRUE(host.SimConnect().HasConnection("ZT_ZR5B_SYS"));
    EXPECT_TRUE(host.ModuleLoaded("ZR5B_mod"));

    host.RestartModules();
    EXPECT_EQ(PdkBoxes(host), 2u);

    host.Stop();
    EXPECT_FALSE(host.SimConnect().HasConnection("ZT_ZR5B_SYS"));
    EXPECT_FALSE(host.ModuleLoaded("ZR5B_mod"));
    EXPECT_TRUE(host.impl().pdk.Sounds().Sounds().empty());
    EXPECT_TRUE(host.Events().OfKind("sound").empty());
}

// The warning-light texture is registered with the plug-in's only other
// reference held by the rendering service; stop removes it and gives every
// PDK reference back.
TEST(LifeCycle, RegistersTheWarningLightTextureAndReleasesEveryPdkReference) {
    TempDir dir;
    simhost::HostConfig config = AddonConfig(dir.Path());
    config.withhold.flightModel = true;
    simhost::Host host(config);
    const std::uint64_t before = host.impl().PdkReferenceTotal();
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;

    const auto& textures = host.impl().pdk.Rendering().Textures();
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0].name, u"WARNLIGHTS");
    EXPECT_EQ(textures[0].width, 1024u);
    EXPECT_EQ(textures[0].height, 1024u);
    EXPECT_EQ(textures[0].plugin->AddRef(), 2u);  // the service's reference and this one
    textures[0].plugin->Release();
    EXPECT_GT(host.impl().PdkReferenceTotal(), before);

    host.Stop();
    EXPECT_TRUE(host.impl().pdk.Rendering().Textures().empty());
    EXPECT_EQ(host.impl().PdkReferenceTotal(), before);
}

// A second start in the same load runs every step again: the flight model
// is loaded and bound anew, the key-event handler and the connection are
// there once.
TEST(LifeCycle, ASecondStartInTheSameLoadBindsEverythingAgain) {
    TempDir dir;
    simhost::HostConfig config = AddonConfig(dir.Path());
    config.flightModelOverride = ZR_STUB_FLIGHT_MODEL;
    simhost::Host host(config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    const std::uint64_t started = host.impl().PdkReferenceTotal();
    host.Frame();

    host.RestartModules();
    EXPECT_EQ(ModuleEvents(host, "ZR5B_mod"), (std::vector<std::string>{"load", "unload", "load"}));
    StubFlightModelView stub(host);
    EXPECT_EQ(stub.Calls(), (std::vector<std::string>{"GetPRXDATAAddress", "DLLStart"}));
    EXPECT_EQ(host.impl().KeyEventHandlerCount(), 1u);
    EXPECT_TRUE(host.SimConnect().HasConnection("ZT_ZR5B_SYS"));
    EXPECT_EQ(host.impl().pdk.Rendering().Textures().size(), 1u);
    EXPECT_EQ(host.impl().PdkReferenceTotal(), started);
    host.Frame();
}

std::vector<std::string> DebugLines(simhost::Host& host) {
    std::vector<std::string> lines;
    for (const simhost::Event* e : host.Events().OfKind("debug_output"))
        lines.push_back(std::get<std::string>(*e->Field("text")));
    return lines;
}

// The first start after the load creates the input object and every
// controller's device, acquired; stop releases them, once; a start again in
// the same load creates none, and its stop has nothing left to release.
TEST(LifeCycle, ControllersExistFromTheFirstStartAfterTheLoadToTheNextStop) {
    TempDir dir;
    simhost::HostConfig config = AddonConfig(dir.Path());
    config.flightModelOverride = ZR_STUB_FLIGHT_MODEL;
    config.controllers = {simhost::VirtualController{}, simhost::VirtualController{}};
    config.controllers[1].name = "Throttle Quadrant";
    config.controllers[1].instanceGuid.data1 = 2;
    simhost::Host host(config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    const simhost::Controllers& controllers = host.impl().controllers;
    EXPECT_EQ(DebugLines(host), (std::vector<std::string>{"Dinput8Create\n", "EnumDevices\n"}));
    EXPECT_TRUE(controllers.Acquired(0));
    EXPECT_TRUE(controllers.Acquired(1));
    host.Frame();
    EXPECT_EQ(DebugLines(host).size(), 2u);

    host.RestartModules();
    EXPECT_FALSE(controllers.Acquired(0));
    EXPECT_FALSE(controllers.Acquired(1));
    EXPECT_EQ(DebugLines(host).size(), 2u);
    host.Frame();
    host.Stop();
    EXPECT_FALSE(controllers.Acquired(0));
    EXPECT_EQ(DebugLines(host).size(), 2u);
}

TEST(LifeCycle, WithTheClockWithheldStartAndFramesStillRun) {
    TempDir dir;
    simhost::HostConfig config = AddonConfig(dir.Path());
    config.flightModelOverride = ZR_STUB_FLIGHT_MODEL;
    config.withhold.clock = true;
    simhost::Host host(config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    for (int i = 0; i < 8; ++i) host.Frame();
    StubFlightModelView stub(host);
    EXPECT_EQ(stub.Calls(), (std::vector<std::string>{"GetPRXDATAAddress", "DLLStart"}));
}

}  // namespace
