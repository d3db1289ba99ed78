// The intercepted flight controls as the flight model reads them through
// the control exports: the response curves of axis.cfg, the flap lever,
// the brakes, the key steps and the throttles around the afterburner detent.
#include <gtest/gtest.h>

#include "interface/sys_exports.h"
#include "tests/systems/cockpit/seat/seat_host.h"
#include "tests/systems/core/addon_files.h"

namespace {

using systems_test::GeneralBytes;
using systems_test::TextFile;

class FlightControls : public systems_test::ConfiguredSystemsTest {
protected:
    void StartWith(std::vector<simhost::InstalledFile> files, bool readyToFly = true) {
        Start(std::move(files), readyToFly);
        Run();
        elevator_ = Export<sys_export::GetAxisFn>("GetElevator");
        aileron_ = Export<sys_export::GetAxisFn>("GetAileron");
        rudder_ = Export<sys_export::GetAxisFn>("GetRudder");
        throttle_ = Export<sys_export::GetThrottleFn>("GetThrottle");
        brakes_ = Export<sys_export::GetBrakesFn>("GetBrakes");
    }

    sys_export::GetAxisFn elevator_ = nullptr;
    sys_export::GetAxisFn aileron_ = nullptr;
    sys_export::GetAxisFn rudder_ = nullptr;
    sys_export::GetThrottleFn throttle_ = nullptr;
    sys_export::GetBrakesFn brakes_ = nullptr;
};

// Pitch: null 0.1, response 0.5 (power 4); roll: response -0.5 (power 0.6).
// Full deflection is not rescaled for the null zone, and no value leaves
// the axis travel, whatever the event carries.
TEST_F(FlightControls, ResponseCurvesShapeElevatorAndAilerons) {
    StartWith({TextFile("axis.cfg", "[PITCH]\nNull=0.1\nResponse=0.5\n[ROLL]\nResponse=-0.5\n")});
    struct Case {
        const char* event;
        std::int32_t data;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"AXIS_ELEVATOR_SET", 16383, 10748},  // trunc(0.9^4 x 16383)
        {"AXIS_ELEVATOR_SET", -8191, -419},  {"AXIS_ELEVATOR_SET", 8191, 419},
        {"AXIS_ELEVATOR_SET", 1638, 0},       // inside the null zone
        {"AXIS_ELEVATOR_SET", 30000, 16383},  // beyond the travel
        {"AXIS_AILERONS_SET", 8191, 10808},   // steeper near the centre
        {"AXIS_AILERONS_SET", 100, 768},     {"AXIS_AILERONS_SET", -16383, -16383},
        {"AXIS_AILERONS_SET", 20000, 16383}, {"AXIS_AILERONS_SET", INT32_MIN, -16383},
    };
    for (const Case& c : cases) {
        Event(c.event, c.data);
        const int value = std::string(c.event) == "AXIS_ELEVATOR_SET" ? elevator_() : aileron_();
        EXPECT_EQ(value, c.expected) << c.event << " " << c.data;
    }
}

TEST_F(FlightControls, WithoutAxisConfigTheAxesPassUnchangedWithinTheirTravel) {
    StartWith({});
    const std::pair<std::int32_t, std::int32_t> cases[] = {{16383, 16383}, {-8191, -8191}, {1, 1},
                                                           {0, 0},         {40000, 16383}, {-40000, -16383}};
    for (const auto& [data, expected] : cases) {
        Event("AXIS_ELEVATOR_SET", data);
        Event("AXIS_AILERONS_SET", data);
        Event("AXIS_RUDDER_SET", data);
        EXPECT_EQ(elevator_(), expected) << data;
        EXPECT_EQ(aileron_(), expected) << data;
        EXPECT_EQ(rudder_(), expected) << data;
    }
}

// The key steps move 500 at a time and stop at the ends of the travel.
TEST_F(FlightControls, KeyStepsStopAtTheEndsOfTheTravel) {
    StartWith({});
    Event("AXIS_ELEVATOR_SET", -16000);
    Event("ELEV_UP", 0);
    EXPECT_EQ(elevator_(), -16383);
    Event("ELEV_DOWN", 0);
    EXPECT_EQ(elevator_(), -15883);
    Event("AXIS_AILERONS_SET", 16000);
    Event("AILERONS_LEFT", 0);
    EXPECT_EQ(aileron_(), 16383);
    Event("AILERONS_RIGHT", 0);
    EXPECT_EQ(aileron_(), 15883);
    Event("AXIS_RUDDER_SET", 2147483647);
    Event("RUDDER_LEFT", 0);
    EXPECT_EQ(rudder_(), 16383);
    Event("RUDDER_RIGHT", 0);
    EXPECT_EQ(rudder_(), 15883);
    Event("CENTER_AILER_RUDDER", 0);
    EXPECT_EQ(elevator_(), 0);
    EXPECT_EQ(aileron_(), 0);
    EXPECT_EQ(rudder_(), 0);
}

// AXIS_FLAPS_SET: up to 4000 up, then 1, from 12000 down; the steps stop
// at 0 and 2. The lever clicks on every axis, up and down event and on
// every step that moves it, heard in the seat the eye is in (the front one).
TEST_F(FlightControls, FlapEventsMoveTheFlapLever) {
    StartWith({});
    struct Case {
        const char* event;
        std::int32_t data;
        double lever;
        bool click;
    };
    const Case cases[] = {
        {"AXIS_FLAPS_SET", 4000, 0.0, true},
        {"AXIS_FLAPS_SET", 4001, 1.0, true},
        {"AXIS_FLAPS_SET", 11999, 1.0, true},
        {"AXIS_FLAPS_SET", 12000, 2.0, true},
        {"AXIS_FLAPS_SET", -16383, 0.0, true},
        {"FLAPS_INCR", 0, 1.0, true},
        {"FLAPS_INCR", 0, 2.0, true},
        {"FLAPS_INCR", 0, 2.0, false},
        {"FLAPS_DECR", 0, 1.0, true},
        {"FLAPS_UP", 0, 0.0, true},
        {"FLAPS_DECR", 0, 0.0, false},
        {"FLAPS_UP", 0, 0.0, true},
        {"FLAPS_DOWN", 0, 2.0, true},
        {"FLAPS_1", 0, 2.0, false},
        {"FLAPS_3", 0, 2.0, false},
    };
    for (const Case& c : cases) {
        const std::size_t clicks = seat_test::Plays(host(), 0);
        Event(c.event, c.data);
        EXPECT_EQ(Read("L:FLAP_LEVER"), c.lever) << c.event << " " << c.data;
        EXPECT_EQ(seat_test::Plays(host(), 0), clicks + (c.click ? 1 : 0)) << c.event << " " << c.data;
    }
    EXPECT_EQ(seat_test::Plays(host(), 107), 0u);
}

// A brake axis below -13900 reads as released; from -13899 on it passes.
TEST_F(FlightControls, BrakeAxesAtAndAroundTheirThreshold) {
    StartWith({});
    struct Case {
        std::int32_t data;
        double percent;
    };
    const Case cases[] = {
        {-16383, 0.0},
        {-13901, 0.0},
        {-13900, 0.0},
        {-13899, 7.5810291155466025},  // (16383 - 13899) / 327.66
        {0, 49.99999999999999},
        {16383, 99.99999999999999},   // 32766 / 327.66
        {100000, 99.99999999999999},  // beyond the travel
    };
    for (const Case& c : cases) {
        Event("AXIS_RIGHT_BRAKE_SET", -16383);
        Event("AXIS_LEFT_BRAKE_SET", c.data);
        EXPECT_EQ(brakes_(0), c.percent) << c.data;
        EXPECT_EQ(brakes_(1), 0.0) << c.data;
        Event("AXIS_RIGHT_BRAKE_SET", c.data);
        EXPECT_EQ(brakes_(7), c.percent) << c.data;  // any side but 0 is the right one
    }
}

// The brake axes hold the brakes until a BRAKES key event hands them to the
// key ramp, which starts a press from released and lets go 0.3 s after the
// last event.
TEST_F(FlightControls, KeyBrakesTakeOverFromTheAxes) {
    StartWith({});
    Event("AXIS_LEFT_BRAKE_SET", 16383);
    for (int i = 0; i < 8; ++i) Run();  // half a second: the ramp leaves the axis alone
    EXPECT_EQ(brakes_(0), 99.99999999999999);
    Event("BRAKES_LEFT", 0);
    EXPECT_EQ(brakes_(0), 0.0);  // the first event of a press
    EXPECT_EQ(brakes_(1), 0.0);
    Event("BRAKES_LEFT", 0);  // one frame (1/16 s) later: + trunc(0.0625 x 10922)
    EXPECT_EQ(brakes_(0), 682.0 / 327.66);
    EXPECT_EQ(brakes_(1), 0.0);
    for (int i = 0; i < 5; ++i) Run();  // 0.3125 s without an event
    EXPECT_EQ(brakes_(0), 0.0);
    Event("BRAKES", 0);
    Event("BRAKES", 0);
    EXPECT_EQ(brakes_(0), 682.0 / 327.66);
    EXPECT_EQ(brakes_(1), 682.0 / 327.66);
}

// Lever percent p around the detent D: p / D x 85 up to it, then
// 85 + (p - D) x 15 / (100 - D). Without general.kpdx the detent is 85;
// one below 20 or no number becomes 70.
TEST_F(FlightControls, ThrottlesMapAroundTheAfterburnerDetent) {
    struct Lever {
        std::int32_t axis;
        double expected;
    };
    struct Case {
        const char* name;
        std::vector<simhost::InstalledFile> files;
        bool readyToFly;
        std::vector<Lever> levers;
    };
    const Case cases[] = {
        {"no file", {}, false, {{-16383, 0.0}, {11468, 84.99969480559116}, {16383, 99.99999999999999}}},
        {"detent 70",
         {{"general.kpdx", GeneralBytes(1, 70.0, 0)}},
         true,
         {{-4915, 42.49962940678927}, {11468, 92.49984740279558}, {16383, 100.0}}},
        {"detent 90", {{"general.kpdx", GeneralBytes(0, 90.0, 0)}}, true, {{11468, 80.27748953861388}}},
        {"detent 15", {{"general.kpdx", GeneralBytes(1, 15.0, 0)}}, true, {{11468, 92.49984740279558}}},
        {"detent NaN",
         {{"general.kpdx", GeneralBytes(1, std::nan(""), 0)}},
         true,
         {{8000, 87.2077763535372}}},
        {"detent inf", {{"general.kpdx", GeneralBytes(1, INFINITY, 0)}}, true, {{8000, 87.2077763535372}}},
        {"detent 100: no afterburner range",
         {{"general.kpdx", GeneralBytes(1, 100.0, 0)}},
         true,
         {{16383, 84.99999999999999}}},
        {"15 bytes: the detent stays 85",
         {{"general.kpdx", systems_test::Prefix(GeneralBytes(1, 70.0, 0), 15)}},
         true,
         {{11468, 84.99969480559116}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.files, c.readyToFly);
        for (const Lever& l : c.levers) {
            Event("AXIS_THROTTLE_SET", l.axis);
            EXPECT_EQ(throttle_(1), l.expected) << l.axis;
            EXPECT_EQ(throttle_(2), l.expected) << l.axis;
        }
    }
}

// Each lever on its own event; the key steps and the ends move all four;
// an engine the aircraft cannot have reads 0.
TEST_F(FlightControls, ThrottleEventsAndEnginesOutsideOneToFour) {
    StartWith({{"general.kpdx", GeneralBytes(1, 70.0, 0)}});
    Event("AXIS_THROTTLE2_SET", 11468);
    EXPECT_EQ(throttle_(1), 0.0);
    EXPECT_EQ(throttle_(2), 92.49984740279558);
    Event("AXIS_THROTTLE4_SET", 16383);
    EXPECT_EQ(throttle_(4), 100.0);
    EXPECT_EQ(throttle_(0), 0.0);
    EXPECT_EQ(throttle_(5), 0.0);
    EXPECT_EQ(throttle_(-1), 0.0);
    Event("THROTTLE_FULL", 0);
    Event("THROTTLE_INCR", 0);
    EXPECT_EQ(throttle_(1), 100.0);
    Event("THROTTLE_CUT", 0);
    Event("THROTTLE_DECR", 0);
    EXPECT_EQ(throttle_(3), 0.0);
    Event("THROTTLE_INCR_SMALL", 0);
    EXPECT_EQ(throttle_(1), 1.8529660536618968);  // 500 / 327.66 below the detent 70
}

}  // namespace
