// The set-up panel in the host: the systems module's options, payload
// weights, L:vars and parking brake, its mouse routine with the scenario's
// clicks, and its picture drawn on the Direct3D 11 software device.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gfx11_cpu.h"
#include "tests/systems/core/systems_host.h"

namespace {

using systems_test::KeyEventValues;
using systems_test::SystemsExport;
using Kind = simhost::PanelMouseInput::Kind;

class SetupPanel : public systems_test::SystemsTest {
protected:
    void SetUp() override {
        SystemsTest::SetUp();
        Frames(2);  // the first update of the cockpit chain
    }
    void Mouse(Kind kind, int x, int y) {
        std::string failure;
        ASSERT_TRUE(host().SetupPanelMouse({kind, x, y}, &failure)) << failure;
        host().Frame();
    }
    // A pixel of the panel's image as 0xRRGGBB.
    std::uint32_t Pixel(int x, int y) {
        const gauge::ElementImage* image = host().impl().gauges.Find("ZT_ZR5B_SYS")->Image("UVN");
        const std::uint8_t* p = image->pixels + static_cast<std::size_t>(y) * image->stride + x * 4;
        return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
    float Fuel() { return SystemsExport<float (*)()>(host(), "FuelSlider")(); }
};

TEST_F(SetupPanel, BothPilotsAreSeatedAtTheFirstUpdateAndTheFuelStandsAtFull) {
    EXPECT_EQ(A("PAYLOAD STATION WEIGHT:1, pounds"), 190.0);
    EXPECT_EQ(A("PAYLOAD STATION WEIGHT:2, pounds"), 190.0);
    EXPECT_EQ(L("PILOT1"), 1.0);
    EXPECT_EQ(L("PILOT2"), 1.0);
    EXPECT_EQ(Fuel(), 100.0f);
    EXPECT_EQ(Fuel(), -100.0f);  // nothing new since
    EXPECT_GE(host().SetupPanelPictures(), 1u);
}

TEST_F(SetupPanel, ThePilotBoxesSeatAndClearTheCrewTogether) {
    Mouse(Kind::Click, 41, 423);  // "Pilot 1" cleared: pilot 2 too
    EXPECT_EQ(A("PAYLOAD STATION WEIGHT:1, pounds"), 0.0);
    EXPECT_EQ(A("PAYLOAD STATION WEIGHT:2, pounds"), 0.0);
    EXPECT_EQ(L("PILOT2"), 0.0);
    Mouse(Kind::Click, 41, 451);  // "Pilot 2" seats pilot 1 too
    EXPECT_EQ(A("PAYLOAD STATION WEIGHT:1, pounds"), 190.0);
    EXPECT_EQ(A("PAYLOAD STATION WEIGHT:2, pounds"), 190.0);
    Mouse(Kind::Click, 337, 423);  // the travel pod
    EXPECT_EQ(A("PAYLOAD STATION WEIGHT:3, pounds"), 140.0);
}

// A cart or the ladder brings the chocks, which set the parking brake
// within a second; chocks away take both carts and release the brake.
TEST_F(SetupPanel, TheGroundEquipmentAndTheParkingBrake) {
    Mouse(Kind::Click, 140, 423);  // "Huffer"
    Frames(16);
    EXPECT_EQ(L("GPUH"), 1.0);
    EXPECT_EQ(A("BRAKE PARKING POSITION, bool"), 1.0);
    Mouse(Kind::Click, 140, 451);  // "Puffer" replaces the other cart
    EXPECT_EQ(L("GPUH"), 0.0);
    EXPECT_EQ(L("GPUP"), 1.0);
    Mouse(Kind::Click, 238, 423);  // chocks away
    Frames(16);
    EXPECT_EQ(L("GPUP"), 0.0);
    EXPECT_EQ(A("BRAKE PARKING POSITION, bool"), 0.0);
    EXPECT_EQ(KeyEventValues(host(), 65752).size(), 2u);
    Mouse(Kind::Click, 238, 451);  // the ladder, with the chocks
    EXPECT_EQ(L("LADDER"), 1.0);
    // Taxiing faster than 5 knots removes them; the pilots stay.
    ASSERT_TRUE(host().Pin("A:GROUND VELOCITY, knots", 6.0));
    Frames(1);
    EXPECT_EQ(L("LADDER"), 0.0);
    EXPECT_EQ(L("PILOT1"), 1.0);
}

// 446 gives 0 %; 2.11 pixels a percent reach 100 % at 657; the drawn mark
// stands 2.15 pixels a percent from 446.
TEST_F(SetupPanel, TheFuelSliderTakesClicksAndDragsAndShowsItsMark) {
    EXPECT_EQ(Fuel(), 100.0f);
    EXPECT_EQ(Pixel(662, 456), 0xF7931Eu);  // the mark at 661..665, its orange rows
    Mouse(Kind::Click, 446, 456);
    EXPECT_EQ(Fuel(), 0.0f);
    Mouse(Kind::Drag, 500, 456);
    EXPECT_EQ(Fuel(), 54.0f / 2.11f);
    EXPECT_EQ(Pixel(446 + static_cast<int>(std::lround(2.15 * 54.0 / 2.11)) + 1, 456), 0xF7931Eu);
    Mouse(Kind::Click, 660, 456);
    EXPECT_EQ(Fuel(), 100.0f);
    Mouse(Kind::Click, 674, 456);  // outside
    EXPECT_EQ(Fuel(), -100.0f);
    // In the air the slider changes nothing, but the click still redraws.
    ASSERT_TRUE(host().Pin("A:SIM ON GROUND, bool", 0.0));
    const std::uint64_t pictures = host().SetupPanelPictures();
    Mouse(Kind::Click, 500, 456);
    EXPECT_EQ(Fuel(), -100.0f);
    EXPECT_EQ(host().SetupPanelPictures(), pictures + 1);
}

// The picture: the background, a check mark in each set box (its orange
// corner at the box's corner), none in a clear box; drawn with one draw of
// three points per frame.
TEST_F(SetupPanel, ThePictureShowsTheOptionsSet) {
    // Drawn at install, before the first update seated the pilots; not again until a click.
    EXPECT_EQ(Pixel(32, 414), 0x4C6779u);
    Mouse(Kind::Click, 140, 423);
    EXPECT_EQ(Pixel(32, 414), 0xE58304u);  // pilot 1's check mark
    EXPECT_EQ(Pixel(131, 414), 0xE58304u);
    EXPECT_EQ(Pixel(131, 442), 0x4C6779u);  // no second cart
    EXPECT_EQ(Pixel(229, 414), 0xE58304u);  // the chocks came with it
    EXPECT_EQ(Pixel(5, 100), 0x2E3F4Bu);    // the background
    const gfx11::cpu::DeviceStatistics s = gfx11::cpu::Statistics(host().SetupPanelDevice());
    EXPECT_EQ(s.faults, 0u) << s.lastFault;
    EXPECT_EQ(s.draws, host().SetupPanelPictures());
    // A move shows the hand over a box and the arrow elsewhere.
    Mouse(Kind::Move, 41, 423);
    Mouse(Kind::Move, 5, 5);
    std::vector<std::string> cursors;
    for (const simhost::Event* e : host().Events().OfKind("cursor"))
        cursors.push_back(std::get<std::string>(*e->Field("cursor")));
    EXPECT_EQ(cursors, (std::vector<std::string>{"hand", "arrow"}));
}

// A click after the panel went away (disconnected, its object deleted)
// finds no draw state to write and no picture comes; the options still
// change. Connected and installed again, the new panel takes the clicks.
TEST_F(SetupPanel, AClickAfterThePanelWentAwayWritesNoDrawState) {
    gauge::GaugeHeader* uvn = nullptr;
    for (gauge::GaugeHeader* g : host().impl().gauges.Find("ZT_ZR5B_SYS")->Gauges())
        if (std::string(g->name) == "UVN") uvn = g;
    ASSERT_NE(uvn, nullptr);
    uvn->callback(uvn, gauge::PANEL_SERVICE_PRE_KILL, 0);
    uvn->callback(uvn, gauge::PANEL_SERVICE_DISCONNECT, 0);
    ASSERT_EQ(uvn->objectSlot, nullptr);
    const std::uint64_t pictures = host().SetupPanelPictures();
    gauge::PixPoint huffer{140, 423};
    uvn->mouseRect->function(&huffer, gauge::MOUSE_LEFTSINGLE);
    host().Frame();
    EXPECT_EQ(L("GPUH"), 1.0);
    EXPECT_EQ(host().SetupPanelPictures(), pictures);
    uvn->callback(uvn, gauge::PANEL_SERVICE_CONNECT_TO_WINDOW, 0);
    uvn->callback(uvn, gauge::PANEL_SERVICE_POST_INSTALL, 0);
    Mouse(Kind::Click, 140, 451);  // "Puffer"
    EXPECT_GT(host().SetupPanelPictures(), pictures);
    EXPECT_EQ(Pixel(131, 442), 0xE58304u);
}

// Without a device nothing is drawn and the panel works on.
TEST_F(SetupPanel, WithoutADeviceTheOptionsStillWork) {
    simhost::HostConfig c = systems_test::StubConfig(dir_.Path() / "nodevice");
    c.withhold.d3d11 = true;
    Start(c);
    Mouse(Kind::Click, 140, 423);
    EXPECT_EQ(L("GPUH"), 1.0);
    EXPECT_EQ(Pixel(131, 414), 0u);
}

}  // namespace
