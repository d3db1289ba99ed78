// The bound commands of no other component, on the core's records, with
// the variables, lights, clicks and mouse they reach recorded: the flap
// lever, the one-shot buttons, the ground cart, the air starter, the gear
// handle light, the take-off trim button, the left mouse button and the
// cabin altitude.
#include <gtest/gtest.h>

#include <cmath>

#include "interface/prx_data_block.h"
#include "interface/shared_state_block.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/panel/setup_panel_state.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/core/controls/input_bindings.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/events/event_records.h"
#include "systems/core/exports/export_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "tests/systems/core/step_doubles.h"

using step_doubles::g_world;

CameraSeatState g_cameraSeat{};
namespace win {
std::vector<bool> g_mouse;
void SendMouseButton(bool down) { g_mouse.push_back(down); }
}  // namespace win

namespace {

constexpr int kTakeOffTrim = 14;
constexpr int kMouse = 23;

class ProcessBoundCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        step_doubles::Reset();
        g_boundCommands = BoundCommandState{};
        g_cameraSeat = CameraSeatState{};
        win::g_mouse.clear();
        shared_ = SharedStateBlock{};
        block_ = PrxDataBlock{};
        shared_.prxData = &block_;
        g_lifeCycle.sharedState = &shared_;
        g_world.avars[avar::AMBIENT_PRESSURE] = 1013.25;
    }
    void TearDown() override { g_lifeCycle.sharedState = nullptr; }

    // Controller 0's button 3 bound to the command.
    static void BindButton(int command, std::uint8_t toggle) {
        BindingFileRecord r{};
        r.command = static_cast<std::int16_t>(command + 1);
        r.button = 3;
        r.state = 255;
        r.toggle = toggle;
        g_input.bindings[command] = {0, r};
    }
    static void Button(bool pressed) { g_input.joysticks[0].state.rgbButtons[2] = pressed ? 0x80 : 0x00; }
    static void Key(int command, bool held) {
        g_keyCommands.hasKey[command] = 1;
        g_keyCommands.held[command] = held ? 1 : 0;
    }
    void Run(double now = 10.0) {
        g_world.clicks.clear();
        ProcessBoundCommands(now);
    }
    double L(lvar::Index i) { return g_world.lvars[i]; }

    SharedStateBlock shared_{};
    PrxDataBlock block_{};
};

TEST_F(ProcessBoundCommandsTest, FlapLeverOneShotsAndAirStarter) {
    const struct {
        int command;
        std::vector<int> clicks;
    } presses[] = {{13, {0, 107}}, {12, {0, 107}}, {20, {46, 116}}, {21, {47, 117}}, {26, {}}, {25, {}}};
    std::vector<double> levers;
    for (const auto& p : presses) {
        Key(p.command, true);
        Run();
        EXPECT_EQ(g_world.clicks, p.clicks) << p.command;
        levers.push_back(L(lvar::FLAP_LEVER));
        Key(p.command, false);
        Run();
        EXPECT_EQ(g_world.clicks, std::vector<int>{}) << p.command;  // a release is no trigger
    }
    EXPECT_EQ(levers, (std::vector<double>{2.0, 1.0, 1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(g_customEventLatches.latch5, 1);
    EXPECT_EQ(g_customEventLatches.latch6, 1);
    EXPECT_EQ(g_customInput.airStarter, 1);
    EXPECT_EQ(g_customInput.starterSelection, 1);  // engine 2's command came first
}

// On the ground a trigger connects the cart (with the chocks in and
// without the other cart) or disconnects it; in the air it disconnects.
TEST_F(ProcessBoundCommandsTest, TheGroundCartNeedsTheGround) {
    constexpr int kCart = 24;
    g_setupPanel.gpuP = 1;
    g_world.avars[avar::SIM_ON_GROUND] = 1.0;
    std::vector<std::uint8_t> carts;
    for (int press = 0; press < 3; ++press) {
        Key(kCart, true);
        Run();
        carts.push_back(g_setupPanel.gpuH);
        Key(kCart, false);
        Run();
    }
    EXPECT_EQ(carts, (std::vector<std::uint8_t>{1, 0, 1}));
    EXPECT_EQ(g_setupPanel.gpuP, 0);
    EXPECT_EQ(g_setupPanel.chocks, 1);
    g_world.avars[avar::SIM_ON_GROUND] = 0.0;
    Key(kCart, true);
    Run();
    EXPECT_EQ(g_setupPanel.gpuH, 0);
}

TEST_F(ProcessBoundCommandsTest, TheGearHandleLightFollowsGearLtAndTheHelmetTheSeat) {
    g_world.lvars[lvar::GEAR_LT] = 1.0;
    Run();
    Run();
    EXPECT_EQ(g_lightTable.values[48], 1.0f);
    EXPECT_EQ(g_world.updatedLights, std::vector<int>{48});  // once, as it changed
    EXPECT_EQ(L(lvar::HELMET), 0.0);
    g_world.lvars[lvar::GEAR_LT] = 0.0;
    g_cameraSeat.eyePosition.z = -1.2f;  // the rear seat
    Run();
    EXPECT_EQ(g_lightTable.values[48], 0.0f);
    EXPECT_EQ(L(lvar::HELMET), 1.0);
}

// A toggling binding holds the button from one press to the next, however
// long each press lasts; a following one holds it while pressed.
TEST_F(ProcessBoundCommandsTest, TheTakeOffTrimButtonFollowsOrTogglesWithItsOwnEdges) {
    BindButton(kTakeOffTrim, 1);
    std::vector<double> trim;
    std::vector<std::uint8_t> held;
    for (bool pressed : {true, true, true, false, false, true, true, false}) {
        Button(pressed);
        Run();
        trim.push_back(L(lvar::TO_TRIM));
        held.push_back(shared_.toTrimButtonHeld);
    }
    EXPECT_EQ(held, (std::vector<std::uint8_t>{1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(trim, (std::vector<double>{1, 1, 1, 1, 1, 0, 0, 0}));

    BindButton(kTakeOffTrim, 0);
    held.clear();
    std::vector<std::vector<int>> clicks;
    for (bool pressed : {true, true, false, false}) {
        Button(pressed);
        Run();
        held.push_back(shared_.toTrimButtonHeld);
        clicks.push_back(g_world.clicks);
    }
    EXPECT_EQ(held, (std::vector<std::uint8_t>{1, 1, 0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::vector<int>>{{1, 108}, {}, {2, 109}, {}}));
}

TEST_F(ProcessBoundCommandsTest, TheTakeOffTrimButtonWithAKeyAloneDoesNothing) {
    Key(kTakeOffTrim, true);
    Run();
    Run();
    EXPECT_EQ(shared_.toTrimButtonHeld, 0);
    EXPECT_EQ(g_world.lvars.count(lvar::TO_TRIM), 0u);
}

// A key or a toggling binding clicks: down at the trigger, up one call
// later; a following binding holds the button while pressed.
TEST_F(ProcessBoundCommandsTest, TheLeftMouseButtonClicksOrFollows) {
    Key(kMouse, true);
    Run();
    Run();
    Key(kMouse, false);
    Run();
    EXPECT_EQ(win::g_mouse, (std::vector<bool>{true, false}));

    win::g_mouse.clear();
    g_keyCommands = KeyCommandState{};
    BindButton(kMouse, 0);
    for (bool pressed : {true, true, false}) {
        Button(pressed);
        Run();
    }
    EXPECT_EQ(win::g_mouse, (std::vector<bool>{true, false}));
    EXPECT_EQ(shared_.mouseButtonHeld, 0);
}

// The cabin's pressure: the outside pressure down to 764.66 mbar, then
// 764.66 mbar, then 344.73785 mbar above the outside; its altitude in the
// standard atmosphere, less 10 ft for every percent the two engines run
// above 100 together.
double ScheduleAltitude(double pc) {
    return ((std::pow(1013.25 / pc, 0.1902226) - 1.0) * 288.15 / 0.0065) / 0.3048;
}

TEST_F(ProcessBoundCommandsTest, TheCabinAltitudeFollowsThePressureSchedule) {
    const struct {
        const char* name;
        double p, h, engines, exitOpen;
        double cabin;
    } cases[] = {
        {"25000 ft, 376 mbar, engines at 100 %", 376.0, 25000.0, 100.0, 0.0,
         ScheduleAltitude(720.73785) - 1000.0},
        {"low: the schedule as it stands", 900.0, 3000.0, 90.0, 0.0, ScheduleAltitude(900.0)},
        {"isobaric range", 600.0, 14000.0, 60.0, 0.0, ScheduleAltitude(764.66) - 200.0},
        {"a canopy open: the outside", 376.0, 25000.0, 100.0, 100.0, 25000.0},
    };
    for (const auto& c : cases) {
        g_world.avars[avar::AMBIENT_PRESSURE] = c.p;
        g_world.avars[avar::PRESSURE_ALTITUDE] = c.h;
        g_world.avars[avar::EXIT_OPEN] = c.exitOpen;
        block_.engineRpm[0] = block_.engineRpm[1] = c.engines;
        Run();
        EXPECT_NEAR(L(lvar::CABIN_PRESS), c.cabin, 1e-9) << c.name;
    }
}

// With the engines too slow to pressurise it, the cabin climbs toward the
// outside at 33.3333 ft a second of the clock it runs on; a pause (the
// process clock) and its end add nothing from the other clock.
TEST_F(ProcessBoundCommandsTest, AnUnpressurisedCabinClimbsOnOneClockAtATime) {
    g_world.avars[avar::AMBIENT_PRESSURE] = 300.0;
    g_world.avars[avar::PRESSURE_ALTITUDE] = 30000.0;
    g_world.lvars[lvar::CABIN_PRESS] = 10000.0;
    Run(500.0);  // the first call has nothing to integrate from
    EXPECT_EQ(L(lvar::CABIN_PRESS), 10000.0);
    Run(502.0);
    EXPECT_NEAR(L(lvar::CABIN_PRESS), 10000.0 + 2.0 * 33.3333, 1e-9);
    shared_.paused = 1;
    Run(86400.0);  // the process clock, in whole seconds
    Run(86401.0);
    EXPECT_NEAR(L(lvar::CABIN_PRESS), 10000.0 + 3.0 * 33.3333, 1e-9);
    shared_.paused = 0;
    Run(502.5);
    Run(503.0);
    EXPECT_NEAR(L(lvar::CABIN_PRESS), 10000.0 + 3.5 * 33.3333, 1e-9);
    g_world.lvars[lvar::CABIN_PRESS] = 30010.0;  // above the outside: the outside
    Run(504.0);
    EXPECT_EQ(L(lvar::CABIN_PRESS), 30000.0);
}

}  // namespace
