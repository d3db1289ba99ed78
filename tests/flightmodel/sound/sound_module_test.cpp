// The sound step of ZR5B_mod.so in the host, through the fake systems
// module: the first frame of a flight is silent; then the laws turn the
// camera, the canopies, the ground carts, the wheels and the oxygen switch
// of the host into the channels, and a pause silences every channel until
// the laws write them again.
#include <gtest/gtest.h>

#include <string>

#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/flight_model_run.h"

namespace {

constexpr double kPanAhead = 5555.5555555555555;  // looking ahead, the engines at -130 and +130

std::string Play(int channel) { return "L:XMLSND" + std::to_string(channel); }
std::string Volume(int channel) { return Play(channel) + "_VOL"; }
std::string Pan(int channel) { return Play(channel) + "_PAN"; }

// The engines running, the battery and both generators on.
FlightModelRun::Options Running(bool onGround) {
    FlightModelRun::Options options;
    options.onGround = onGround;
    options.initial = {{"L:FAKE_CUSTOM_INPUT_7", 1.0},
                       {"L:FAKE_CUSTOM_INPUT_8", 1.0},
                       {"L:L_FUELCUT", 1.0},
                       {"L:R_FUELCUT", 1.0},
                       {"L:L_GEN", 1.0},
                       {"L:R_GEN", 1.0},
                       {"L:MST_BATTERY", 1.0}};
    return options;
}

class SoundModuleTest : public testing::Test {
protected:
    explicit SoundModuleTest(bool onGround) : run_(Running(onGround)) {}
    void SetUp() override {
        ASSERT_EQ(run_.DLLStart(), 0);
        Inside(0.0);
        run_.Frame();  // the first, silent frame
        run_.Frame();  // the electrical system's first values, which the sound step sees a frame later
    }

    // The eye in the front seat of the cockpit view, looking azDeg from the nose.
    void Inside(double azDeg) {
        run_.View(1);
        Camera(0.0, 0.0);
        Set("L:CAMERA LOOK BODY AZ", azDeg);
    }
    // An outside view dM to the right of the aircraft.
    void Outside(double dM) {
        run_.View(0);
        Camera(dM, 0.0);
    }
    void Camera(double x, double z) {
        Set("L:CAMERA OFFSET BODY X", x);
        Set("L:CAMERA OFFSET BODY Y", 0.0);
        Set("L:CAMERA OFFSET BODY Z", z);
    }
    void Set(const std::string& variable, double value) {
        ASSERT_TRUE(run_.Host().Set(variable, value)) << variable;
    }
    double Read(const std::string& variable) { return run_.Read(variable); }

    FlightModelRun run_;
};

// In the air at 300 kt, 5000 ft.
class SoundInTheAir : public SoundModuleTest {
protected:
    SoundInTheAir() : SoundModuleTest(false) {}
};

// Standing on the runway.
class SoundOnTheGround : public SoundModuleTest {
protected:
    SoundOnTheGround() : SoundModuleTest(true) {}
};

TEST(SoundModule, TheFirstFrameOfAFlightSilencesTheFortyOneVolumesAndNothingElse) {
    FlightModelRun run;
    ASSERT_EQ(run.DLLStart(), 0);
    run.Frame();
    const auto writes = run.NamedWrites("XMLSND");
    ASSERT_EQ(writes.size(), 41u);
    for (int channel = 1; channel <= 41; ++channel) {
        EXPECT_EQ("L:" + writes[channel - 1].name, Volume(channel));
        EXPECT_EQ(run.Read(Volume(channel)), -10000.0);
    }
    EXPECT_TRUE(run.NamedWrites("thr").empty());
    EXPECT_TRUE(run.NamedWrites("air_start").empty());
    run.Frame();
    EXPECT_GT(run.NamedWrites("XMLSND").size(), 41u);
    EXPECT_EQ(run.NamedWrites("thr").size(), 2u);
}

TEST(SoundModule, WithoutAmbientVolumeEveryFrameIsSilent) {
    FlightModelRun run;
    ASSERT_EQ(run.DLLStart(), 0);
    run.Block()->soundAttenuation = 1.0;
    for (int i = 0; i < 3; ++i) run.Frame();
    EXPECT_EQ(run.NamedWrites("XMLSND").size(), 3u * 41u);
}

// The engines' pans by the look direction, which is not wrapped: looking
// back over the right shoulder puts the left engine fully right. The canopy
// is open, so the engines are heard through it too.
TEST_F(SoundInTheAir, ThePansFollowTheCameraAzimuth) {
    Set("A:EXIT OPEN:0, percent", 100.0);
    struct Case {
        double azDeg, left, right;
    };
    for (const Case& c :
         {Case{0.0, -kPanAhead, kPanAhead}, Case{90.0, 4444.44, 4444.44}, Case{-90.0, -4444.44, -4444.44},
          Case{170.0, 10000.0, -4444.44}, Case{-170.0, 4444.44, -6666.67}}) {
        SCOPED_TRACE("az " + std::to_string(c.azDeg));
        Inside(c.azDeg);
        run_.Frame();
        for (int channel : {19, 40, 37}) EXPECT_NEAR(Read(Pan(channel)), c.left, 0.005) << channel;
        for (int channel : {20, 41, 38}) EXPECT_NEAR(Read(Pan(channel)), c.right, 0.005) << channel;
    }
    Outside(100.0);
    run_.Frame();
    for (int channel : {19, 20, 40, 41}) EXPECT_EQ(Read(Pan(channel)), 0.0) << channel;
}

// The running engines through the canopy: inside with it closed only the
// cockpit shutdown channels' -500 and the outside ones' -4000; with it open
// the engines are heard at their loudest and the outside shutdown channels
// rise to -2000; outside, by the distance (1250 at 100 m).
TEST_F(SoundInTheAir, TheCanopyOpenAndClosedInsideAndOutside) {
    struct Case {
        const char* name;
        bool inside;
        double front, attenuation;
        double cockpit, outside, heard, volume37;
    };
    for (const Case& c : {
             Case{"inside, closed", true, 0.0, 0.0, -500.0, -4000.0, 3.0, -10000.0},
             Case{"inside, 37.5 % open", true, 37.5, 0.0, -500.0, -2500.0, 2.0, -2875.0},
             Case{"inside, open", true, 100.0, 0.0, -500.0, -2000.0, 2.0, -1833.3333333333333},
             Case{"inside, open, attenuated", true, 100.0, 0.5, -2500.0, -4000.0, 2.0, -3833.3333333333333},
             Case{"outside 100 m, open", false, 100.0, 0.0, -10000.0, -1250.0, 3.0, -10000.0},
         }) {
        SCOPED_TRACE(c.name);
        if (c.inside)
            Inside(0.0);
        else
            Outside(100.0);
        Set("A:EXIT OPEN:0, percent", c.front);
        run_.Block()->soundAttenuation = c.attenuation;
        run_.Frame();
        EXPECT_EQ(Read(Volume(19)), c.cockpit);
        EXPECT_EQ(Read(Volume(20)), c.cockpit);
        EXPECT_EQ(Read(Volume(40)), c.outside);
        EXPECT_EQ(Read(Volume(41)), c.outside);
        for (int channel : {37, 38}) {
            EXPECT_EQ(Read(Play(channel)), c.heard) << channel;
            EXPECT_NEAR(Read(Volume(channel)), c.volume37, 1e-9) << channel;
        }
    }
}

// The ground power cart and the air cart: inside with the canopy closed at
// -1000 on the left, at full volume with it open; outside 20 m away at -50
// in the centre. Switched off, a cart stops and keeps its last volume.
TEST_F(SoundOnTheGround, TheGroundCarts) {
    struct Case {
        const char* name;
        const char* cart;
        int channel;
        bool inside;
        double front, volume, pan;
    };
    for (const Case& c : {
             Case{"power cart, inside, closed", "L:GPUH", 7, true, 0.0, -1000.0, -kPanAhead},
             Case{"power cart, inside, open", "L:GPUH", 7, true, 100.0, 0.0, -kPanAhead},
             Case{"power cart, outside 20 m", "L:GPUH", 7, false, 0.0, -50.0, 0.0},
             Case{"air cart, inside, closed", "L:GPUP", 3, true, 0.0, -1000.0, -kPanAhead},
             Case{"air cart, outside 20 m", "L:GPUP", 3, false, 100.0, -50.0, 0.0},
         }) {
        SCOPED_TRACE(c.name);
        if (c.inside)
            Inside(0.0);
        else
            Outside(20.0);
        Set("A:EXIT OPEN:0, percent", c.front);
        Set(c.cart, 1.0);
        run_.Frame();
        EXPECT_EQ(Read(Play(c.channel)), 2.0);
        EXPECT_EQ(Read(Volume(c.channel)), c.volume);
        EXPECT_NEAR(Read(Pan(c.channel)), c.pan, 0.005);
        Set(c.cart, 0.0);
        run_.Frame();
        EXPECT_EQ(Read(Play(c.channel)), 3.0);
        EXPECT_EQ(Read(Volume(c.channel)), c.volume);
    }
}

// Each main wheel spinning up by more than 700 rpm in a frame while the
// aircraft sinks faster than 2 m/s sounds once; the nose wheel needs no
// sink. The touchdown volume is written only by its event, so after a pause
// it stays silent until the next touchdown.
TEST_F(SoundOnTheGround, TouchdownAndThePause) {
    for (const char* wheel : {"CENTER", "LEFT", "RIGHT"})
        ASSERT_TRUE(run_.Host().Pin(std::string("A:") + wheel + " WHEEL RPM, rpm", 0.0));
    run_.Frame();
    ASSERT_TRUE(run_.Host().Pin("A:RELATIVE WIND VELOCITY BODY Y, meters per second", -2.5));
    run_.Frame();  // the air data of this frame reach the sound step in the next
    ASSERT_TRUE(run_.Host().Pin("A:LEFT WHEEL RPM, rpm", 2000.0));
    ASSERT_TRUE(run_.Host().Pin("A:RIGHT WHEEL RPM, rpm", 2000.0));
    run_.Frame();
    for (int channel : {9, 10}) {
        EXPECT_EQ(Read(Play(channel)), 1.0) << channel;
        EXPECT_EQ(Read(Volume(channel)), 0.0) << channel;
    }
    EXPECT_EQ(Read(Play(11)), 0.0);  // never written
    ASSERT_TRUE(run_.Host().Unpin("A:RELATIVE WIND VELOCITY BODY Y, meters per second"));
    ASSERT_TRUE(run_.Host().Pin("A:CENTER WHEEL RPM, rpm", 1500.0));
    run_.Frame();
    EXPECT_EQ(Read(Play(11)), 1.0);
    EXPECT_EQ(Read(Volume(11)), -1500.0);

    const std::size_t before = run_.NamedWrites("XMLSND").size();
    ASSERT_EQ(run_.PauseCallback(true), 0);
    for (int channel = 1; channel <= 41; ++channel) EXPECT_EQ(Read(Volume(channel)), -10000.0) << channel;
    ASSERT_EQ(run_.NamedWrites("XMLSND").size(), before + 41u);
    ASSERT_EQ(run_.PauseCallback(false), 0);
    EXPECT_EQ(run_.NamedWrites("XMLSND").size(), before + 41u);
    run_.Frame();
    EXPECT_EQ(Read(Volume(19)), -500.0);
    EXPECT_EQ(Read(Volume(20)), -500.0);
    EXPECT_EQ(Read(Volume(40)), -4000.0);
    EXPECT_EQ(Read(Volume(41)), -4000.0);
    for (int channel : {1, 2, 4, 9, 10, 11, 12, 13, 32, 33})
        EXPECT_EQ(Read(Volume(channel)), -10000.0) << channel;
    // Airborne again, then the next touchdown of the left wheel.
    for (const char* wheel : {"LEFT", "RIGHT"})
        ASSERT_TRUE(run_.Host().Pin(std::string("A:") + wheel + " WHEEL RPM, rpm", 0.0));
    ASSERT_TRUE(run_.Host().Pin("A:SIM ON GROUND, bool", 0.0));
    run_.Frame();
    run_.Frame();
    ASSERT_TRUE(run_.Host().Pin("A:RELATIVE WIND VELOCITY BODY Y, meters per second", -3.0));
    ASSERT_TRUE(run_.Host().Pin("A:SIM ON GROUND, bool", 1.0));
    run_.Frame();
    ASSERT_TRUE(run_.Host().Pin("A:LEFT WHEEL RPM, rpm", 900.0));
    run_.Frame();
    EXPECT_EQ(Read(Volume(9)), 0.0);
    EXPECT_EQ(Read(Volume(10)), -10000.0);
}

// The breathing at rest and 1 g with the oxygen on: -1700; switched off,
// with the battery off, or outside, every frame silences it.
TEST_F(SoundOnTheGround, OxygenOnAndOff) {
    Set("L:OXY_ON", 1.0);
    run_.Frame();
    EXPECT_EQ(Read(Play(34)), 2.0);
    EXPECT_NEAR(Read(Volume(34)), -1700.0, 0.01);  // at rest the air data show a trace of airspeed
    EXPECT_EQ(Read(Play(35)), 3.0);
    EXPECT_EQ(Read(Volume(35)), -10000.0);
    run_.Block()->soundAttenuation = 0.5;
    run_.Frame();
    EXPECT_NEAR(Read(Volume(34)), -3700.0, 0.01);
    Outside(10.0);
    run_.Frame();
    EXPECT_EQ(Read(Play(34)), 3.0);
    EXPECT_EQ(Read(Volume(34)), -12000.0);
    Inside(0.0);
    Set("L:OXY_ON", 0.0);
    run_.Frame();
    for (int channel : {34, 35, 36}) {
        EXPECT_EQ(Read(Play(channel)), 3.0) << channel;
        EXPECT_EQ(Read(Volume(channel)), -12000.0) << channel;
    }
    Set("L:OXY_ON", 1.0);
    run_.Frame();
    EXPECT_EQ(Read(Play(34)), 2.0);
    // The battery switched off: the sound step sees it a frame later.
    Set("L:MST_BATTERY", 0.0);
    run_.Frame();
    run_.Frame();
    EXPECT_EQ(Read(Play(34)), 3.0);
    EXPECT_EQ(Read(Volume(34)), -12000.0);
}

}  // namespace
