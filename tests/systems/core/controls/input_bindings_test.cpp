// The user's bindings for real in the host: keyboard.cfg's keys reach the
// module as input events, two game controllers with binding files are
// polled through the platform's input devices, and the bound commands act
// on the cockpit: the flap lever, with and without modifier keys, the HSI
// heading knob's repeat, the battery switch, the mouse button and the cabin
// altitude; the gear handle light shows on the warning-light texture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/systems/cockpit/panel/warn_light_host.h"
#include "tests/systems/core/addon_files.h"

namespace {

constexpr platform::Guid kStickGuid{
    0x6f1d2b61, 0xd5a0, 0x11cf, {0xbf, 0xc7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
constexpr platform::Guid kThrottleGuid{
    0x0a1b2c3d, 0x4e5f, 0x6071, {0x82, 0x93, 0xa4, 0xb5, 0xc6, 0xd7, 0xe8, 0xf9}};
constexpr std::uint32_t kControllerModifiedGroup = 3;

struct Binding {
    int command;
    int button;
    std::uint8_t toggle = 0;
    std::uint8_t ctrl = 0, shift = 0;
};

std::vector<std::uint8_t> BindingFile(const std::vector<Binding>& bindings) {
    std::vector<std::uint8_t> bytes(4, 0);
    const auto count = static_cast<std::int32_t>(bindings.size());
    std::memcpy(bytes.data(), &count, 4);
    for (const Binding& b : bindings) {
        std::uint8_t r[24] = {};
        const auto command = static_cast<std::int16_t>(b.command + 1),
                   button = static_cast<std::int16_t>(b.button);
        std::memcpy(r, &command, 2);
        std::memcpy(r + 4, &button, 2);
        r[8] = 255;
        r[16] = b.toggle;
        r[17] = b.ctrl;
        r[19] = b.shift;
        bytes.insert(bytes.end(), r, r + 24);
    }
    return bytes;
}

class InputBindingsInHost : public systems_test::SystemsTest {
protected:
    void SetUp() override {
        simhost::HostConfig c = systems_test::StubConfig(dir_.Path());
        c.start.readyToFly = false;  // the battery starts off
        simhost::VirtualController stick, throttle;
        stick.instanceGuid = kStickGuid;
        throttle.instanceGuid = kThrottleGuid;
        c.controllers = {stick, throttle};
        c.configFiles = {
            systems_test::TextFile("keyboard.cfg", "[Controls]\n3013=Shift+F\n3017=H\n3023=M\n3028=NULL\n"),
            {BindingFileName(kStickGuid), BindingFile({{11, 4}, {12, 2}, {13, 6, 0, 0, 1}, {19, 7, 1}})},
            {BindingFileName(kThrottleGuid), BindingFile({{12, 5, 0, 1}})},
        };
        Start(c);
    }
    static std::string BindingFileName(const platform::Guid& g) {
        char name[48];
        std::snprintf(name, sizeof name, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x.kpdx", g.data1,
                      g.data2, g.data3, g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4],
                      g.data4[5], g.data4[6], g.data4[7]);
        return name;
    }
    void Key(const std::string& key, bool down, bool shift = false) {
        host().Keyboard({key, down, false, false, shift});
        host().Frame();
    }
    void Modifier(const std::string& key, bool down) {
        host().Keyboard({key, down});
        host().Frame();
    }
    void Button(int device, int button, bool down) {
        simhost::ControllerInput input;
        input.device = device;
        input.button = button;
        input.down = down;
        host().Controller(input);
    }
    void Press(int device, int button) {
        for (bool down : {true, false}) {
            Button(device, button, down);
            host().Frame();
        }
    }
};

TEST_F(InputBindingsInHost, KeysAndControllerButtonsMoveTheFlapLeverWithTheirModifiers) {
    const auto lever = [&] { return L("FLAP_LEVER"); };
    Key("F", true);  // no modifier: not bound, the simulator's key
    Key("F", false);
    EXPECT_EQ(lever(), 0.0);
    Key("F", true, true);
    Key("F", false, true);
    EXPECT_EQ(lever(), 2.0);

    Press(1, 4);  // command 11: flaps up, no modifiers
    EXPECT_EQ(lever(), 0.0);
    Press(1, 2);  // command 12 is the throttle's: its file came later
    EXPECT_EQ(lever(), 0.0);
    Press(2, 5);  // bound with Ctrl
    EXPECT_EQ(lever(), 0.0);
    Modifier("Ctrl", true);
    EXPECT_TRUE(host().SimConnect().InputGroupOn(systems_test::kClient, kControllerModifiedGroup));
    Press(2, 5);
    EXPECT_EQ(lever(), 1.0);

    // Each modifier follows its own key: with Shift still held once Ctrl is
    // let go, a binding that wants Shift alone triggers.
    Modifier("Shift", true);
    Press(1, 6);
    EXPECT_EQ(lever(), 1.0);  // Ctrl is held too
    Modifier("Ctrl", false);
    EXPECT_TRUE(host().SimConnect().InputGroupOn(systems_test::kClient, kControllerModifiedGroup));
    Press(1, 6);
    EXPECT_EQ(lever(), 2.0);
    Modifier("Shift", false);
    EXPECT_FALSE(host().SimConnect().InputGroupOn(systems_test::kClient, kControllerModifiedGroup));
}

// The heading knob held by its key: a step at once, none for a while, then
// from 1.5 s on one every frame (16 a second here).
TEST_F(InputBindingsInHost, AHeldKnobKeyRepeatsAndTheBatteryBindingToggles) {
    const double start = L("HSI_HDG");
    host().Keyboard({"H", true});
    std::vector<double> headings;
    for (int frame = 0; frame < 32; ++frame) {
        host().Frame();
        headings.push_back(L("HSI_HDG"));
    }
    Key("H", false);
    const auto steps = [&](int from, int to) {
        return std::fmod(headings[to] - (from == 0 ? start : headings[from - 1]) + 360.0, 360.0);
    };
    EXPECT_EQ(steps(0, 0), 1.0);
    EXPECT_EQ(steps(1, 7), 0.0);
    EXPECT_EQ(steps(24, 31), 8.0);

    EXPECT_EQ(L("MST_BATTERY"), 0.0);
    Button(1, 7, true);
    for (int i = 0; i < 3; ++i) host().Frame();  // held: toggled once
    EXPECT_EQ(L("MST_BATTERY"), 1.0);
    Button(1, 7, false);
    host().Frame();
    EXPECT_EQ(L("MST_BATTERY"), 1.0);
    Press(1, 7);
    EXPECT_EQ(L("MST_BATTERY"), 0.0);
}

TEST_F(InputBindingsInHost, TheMouseCommandClicksTheLeftButton) {
    Key("M", true);
    Key("M", false);
    const auto& buttons = host().impl().keyboard.MouseButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[0].down);
    EXPECT_FALSE(buttons[1].down);
    EXPECT_EQ(buttons[1].t - buttons[0].t, host().Dt());  // released one call later
}

// At 25000 ft and 376 mbar with both engines at 100 %, the cabin is held
// 344.73785 mbar above the outside: at 720.73785 mbar's altitude, less
// 1000 ft; with a canopy open it is the outside.
TEST_F(InputBindingsInHost, TheCabinAltitudeFromThePressureAndTheEngines) {
    ASSERT_TRUE(host().Pin("A:AMBIENT PRESSURE, mbars", 376.0));
    ASSERT_TRUE(host().Pin("A:PRESSURE ALTITUDE, feet", 25000.0));
    ASSERT_TRUE(host().Set("B:engineRpm[0]", 100.0));
    ASSERT_TRUE(host().Set("B:engineRpm[1]", 100.0));
    host().Frame();
    const double a = ((std::pow(1013.25 / 720.73785, 0.1902226) - 1.0) * 288.15 / 0.0065) / 0.3048;
    EXPECT_NEAR(L("CABIN_PRESS"), a - 1000.0, 1e-6);
    ASSERT_TRUE(host().Pin("A:EXIT OPEN:1, percent", 100.0));
    host().Frame();
    EXPECT_NEAR(L("CABIN_PRESS"), 25000.0, 1e-6);
}

TEST_F(InputBindingsInHost, GearLtLightsTheGearHandleOnTheWarningLightTexture) {
    using namespace warn_light_test;
    const Box handle = Inner(48);
    const Rgba black{0, 0, 0, 255};
    host().Frame();
    EXPECT_EQ(Texture(host()).At(handle.left + 5, handle.top + 5), black);
    ASSERT_TRUE(host().Set("L:GEAR_LT", 1.0));
    for (int i = 0; i < 3; ++i) host().Frame();
    const Image texture = Texture(host()), map = LightMap();
    int differing = 0;
    for (int y = handle.top; y < handle.bottom; ++y)
        for (int x = handle.left; x < handle.right; ++x)
            differing += texture.At(x, y) == map.At(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    EXPECT_NE(texture.At((handle.left + handle.right) / 2, (handle.top + handle.bottom) / 2), black);
}

}  // namespace
