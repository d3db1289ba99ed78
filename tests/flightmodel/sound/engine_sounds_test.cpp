// The engine sounds: ignition, afterburner, shutdown, the engines through
// an open canopy, the ground units and air starter, flameout and thrust.
#include <string>

#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/sound/sound_records.h"
#include "tests/flightmodel/sound/sound_fixture.h"

namespace {

// These three numbers are the keys under which the tests below switch the units on in the fake
// host: the carts in lvarsByIndex, the air starter in customInputs.
constexpr int kGroundPowerCart = 266;             // L:GPUH
constexpr int kGroundAirCart = 267;               // L:GPUP
constexpr int kAirStarter = 12;                   // CustomInput
// A pan reaches 10000 at 90 degrees to the side and falls again behind the listener: at 130
// degrees it is (180 - 130) / 90 x 10000. Left is negative.
constexpr double kPanAhead = 5555.5555555555555;  // looking ahead, the engines at -130 and +130

// Where the listener is and what the volume law sees of it.
struct View {
    const char* name;
    bool inside;
    double distanceM;  // outside
    double attenuation;
};

class EngineSoundTest : public SoundTest {
protected:
    // Sets the listener's place and the attenuation together; the tests call it before Frame(),
    // which works out the volumes from them.
    static void Look(const View& v) {
        InsideOrOutside(v.inside, v.distanceM);
        Attenuation(v.attenuation);
    }
};

// The two start cycles share channel 5: left alone, right alone and both together give the same
// play value. The outside volume at 100 m includes the 1250 taken off for distance, and an
// attenuation of 0.5 takes off 2000 in both views.
TEST_F(EngineSoundTest, IgnitionPlaysWhileEitherStartCycleRuns) {
    struct Case {
        View view;
        double left, right;
        double play, volume;  // volume 0: not written
    };
    for (const Case& c : {Case{{"inside", true, 0.0, 0.0}, 1.0, 0.0, 2.0, -1500.0},
                          Case{{"inside, attenuated", true, 0.0, 0.5}, 0.0, 1.0, 2.0, -3500.0},
                          Case{{"outside", false, 100.0, 0.0}, 1.0, 1.0, 2.0, -4000.0},
                          Case{{"outside, attenuated", false, 100.0, 0.5}, 0.0, 1.0, 2.0, -6000.0},
                          Case{{"no start", true, 0.0, 0.0}, 0.0, 0.0, 3.0, 0.0}}) {
        SCOPED_TRACE(c.view.name);
        Look(c.view);
        g_engineStartUnits[0].ignition = c.left;
        g_engineStartUnits[1].ignition = c.right;
        Frame();
        EXPECT_EQ(Play(5), c.play);
        if (c.volume != 0.0)
            EXPECT_DOUBLE_EQ(Volume(5), c.volume);
        else
            EXPECT_FALSE(WroteVolume(5));
    }
}

// Outside, the afterburner fades with a hundredth of the other sounds' distance term.
TEST_F(EngineSoundTest, TheAfterburnerCarriesFarOutside) {
    struct Case {
        View view;
        double leftStage, rightStage;
        double play, volume;  // volume 0: not written
    };
    // The usual distance term is 0.125 times the metres squared, here divided by 100: 12.5 at 100
    // m and 5000 at 2000 m. At 3000 m it would be 11250 but is held at 10000, and the attenuation
    // then takes off 2000 more. The stages vary from 1 to 10 to show that a lit stage on either
    // side starts the sound, whatever its number.
    for (const Case& c : {Case{{"inside", true, 0.0, 0.0}, 1.0, 0.0, 2.0, -2800.0},
                          Case{{"inside, attenuated", true, 0.0, 0.5}, 0.0, 10.0, 2.0, -4800.0},
                          Case{{"outside 100 m", false, 100.0, 0.0}, 3.0, 4.0, 2.0, -12.5},
                          Case{{"outside 2000 m", false, 2000.0, 0.0}, 9.0, 0.0, 2.0, -5000.0},
                          Case{{"outside 3000 m, attenuated", false, 3000.0, 0.5}, 1.0, 0.0, 2.0, -12000.0},
                          Case{{"off", true, 0.0, 0.0}, 0.0, 0.0, 3.0, 0.0}}) {
        SCOPED_TRACE(c.view.name);
        Look(c.view);
        g_engines[0].afterburnerStage = c.leftStage;
        g_engines[1].afterburnerStage = c.rightStage;
        Frame();
        EXPECT_EQ(Play(31), c.play);
        if (c.volume != 0.0)
            EXPECT_NEAR(Volume(31), c.volume, 1e-9);
        else
            EXPECT_FALSE(WroteVolume(31));
    }
}

// The left engine owns channels 19 and 40, the right one 20 and 41. The start is triggered by
// combustion going from on to off, so lighting the engines must not start it.
TEST_F(EngineSoundTest, AnEngineThatStopsBurningStartsBothItsShutdownSoundsOnce) {
    g_engines[0].combustion = g_engines[1].combustion = 1.0;
    Frame();
    for (int channel : {19, 20, 40, 41}) EXPECT_FALSE(WrotePlay(channel)) << channel;
    g_engines[0].combustion = 0.0;
    Frame();
    // Compares the full list of writes in the frame, so a second start in the same frame would
    // fail as well.
    EXPECT_EQ(Fake().All("set L:XMLSND19"), std::vector<double>{1.0});
    EXPECT_EQ(Fake().All("set L:XMLSND40"), std::vector<double>{1.0});
    EXPECT_FALSE(WrotePlay(20));
    EXPECT_FALSE(WrotePlay(41));
    // The engine is still off but the change is over, so nothing is started again.
    Frame();
    for (int channel : {19, 20, 40, 41}) EXPECT_FALSE(WrotePlay(channel)) << channel;
    g_engines[1].combustion = 0.0;
    Frame();
    EXPECT_EQ(Play(20), 1.0);
    EXPECT_EQ(Play(41), 1.0);
    EXPECT_FALSE(WrotePlay(19));
}

// A flight reloaded with the engines off after flying with them running:
// the silent first frame keeps the engines' last state, so the next frame
// starts both engines' shutdown sounds.
TEST_F(EngineSoundTest, AReloadWithTheEnginesOffStartsTheirShutdownSounds) {
    g_engines[0].combustion = g_engines[1].combustion = 1.0;
    Frame();
    g_engines[0].combustion = g_engines[1].combustion = 0.0;
    // Set in the same step as the engines going off, so the change falls into the silent frame. If
    // that frame stored the new combustion state, the change would be lost and the next frame
    // would start nothing.
    g_simState.simOn = 0.0;
    Frame();
    for (int channel : {19, 20, 40, 41}) EXPECT_FALSE(WrotePlay(channel)) << channel;
    g_simState.simOn = 1.0;
    Frame();
    for (int channel : {19, 20, 40, 41}) EXPECT_EQ(Play(channel), 1.0) << channel;
}

// In every frame, playing or not: inside, the cockpit version at -500 and the
// outside version by the canopy at the listener; outside, only the outside
// version, by the distance.
TEST_F(EngineSoundTest, TheShutdownVolumesAndPansFollowTheViewAndTheCanopy) {
    struct Case {
        const char* name;
        bool inside;
        double distanceM, z, front, rear, attenuation;
        double cockpit, outside, pan;
    };
    // The loss through the canopy goes with the square of the part still closed, 75 % counting as
    // fully open. At 37.5 % half is closed, so a quarter of the 2000 between open and closed is
    // lost: -2000 - 500 = -2500. In the rear seat the same 37.5 % on the rear canopy gives the
    // same volume although the front one is fully open. Outside at 50 m the distance takes off
    // 0.125 x 2500 = 312.5.
    for (const Case& c : {
             Case{"inside, closed", true, 0.0, 0.0, 0.0, 0.0, 0.0, -500.0, -4000.0, kPanAhead},
             Case{"inside, front 37.5 %", true, 0.0, 0.0, 37.5, 0.0, 0.0, -500.0, -2500.0, kPanAhead},
             Case{"inside, front 75 %", true, 0.0, 0.0, 75.0, 0.0, 0.0, -500.0, -2000.0, kPanAhead},
             Case{"inside, front 100 %", true, 0.0, 0.0, 100.0, 0.0, 0.0, -500.0, -2000.0, kPanAhead},
             Case{"inside, attenuated", true, 0.0, 0.0, 37.5, 0.0, 0.5, -2500.0, -4500.0, kPanAhead},
             Case{"rear seat, rear 37.5 %", true, 0.0, -1.2, 100.0, 37.5, 0.0, -500.0, -2500.0, kPanAhead},
             Case{"outside 50 m", false, 50.0, 0.0, 100.0, 100.0, 0.0, -10000.0, -312.5, 0.0},
             Case{"outside 50 m, attenuated", false, 50.0, 0.0, 0.0, 0.0, 0.5, -12000.0, -2312.5, 0.0},
         }) {
        SCOPED_TRACE(c.name);
        if (c.inside) {
            Inside(0.0);
            // The camera's Z offset selects the seat: 0 makes the front canopy count, -1.2 the
            // rear one.
            Named("CAMERA OFFSET BODY Z", "meters", c.z);
        } else {
            Outside(c.distanceM);
        }
        Canopies(c.front, c.rear);
        Attenuation(c.attenuation);
        Frame();
        EXPECT_DOUBLE_EQ(Volume(19), c.cockpit);
        EXPECT_DOUBLE_EQ(Volume(20), c.cockpit);
        EXPECT_DOUBLE_EQ(Volume(40), c.outside);
        EXPECT_DOUBLE_EQ(Volume(41), c.outside);
        // The left engine's channels pan left and the right engine's pan right by the same amount;
        // outside, both are centred.
        EXPECT_NEAR(Pan(19), -c.pan, 0.005);
        EXPECT_NEAR(Pan(20), c.pan, 0.005);
        EXPECT_NEAR(Pan(40), -c.pan, 0.005);
        EXPECT_NEAR(Pan(41), c.pan, 0.005);
    }
}

// Channels 37 and 38 carry the left and right engine. A channel plays only with the listener
// inside, the canopy at the seat open far enough and the engine above 5 % speed.
TEST_F(EngineSoundTest, TheEnginesAreHeardInsideThroughTheOpenCanopyAtTheListener) {
    struct Case {
        const char* name;
        bool inside;
        double z, front, rear, leftSpeed, attenuation;
        double play, volume;
    };
    // The volume rises from -6000 by up to 4166.67, in a straight line from 5 % to 50 % engine
    // speed: 27.5 % is halfway, so -3916.67. A canopy at 37.5 % passes three quarters of the rise:
    // -6000 + 3125 = -2875. A stopped channel is written as exactly -10000, with no attenuation
    // taken off.
    for (const Case& c : {
             Case{"open, 50 %", true, 0.0, 100.0, 0.0, 50.0, 0.0, 2.0, -1833.3333333333333},
             Case{"open, 90 %, attenuated", true, 0.0, 100.0, 0.0, 90.0, 0.5, 2.0, -3833.3333333333333},
             Case{"open, 27.5 %", true, 0.0, 75.0, 0.0, 27.5, 0.0, 2.0, -3916.6666666666667},
             Case{"37.5 % open, 90 %", true, 0.0, 37.5, 0.0, 90.0, 0.0, 2.0, -2875.0},
             Case{"open, 5.1 %", true, 0.0, 100.0, 0.0, 5.1, 0.0, 2.0, -5990.7407407407407},
             Case{"open, 5 %", true, 0.0, 100.0, 0.0, 5.0, 0.0, 3.0, -10000.0},
             Case{"closed, attenuated", true, 0.0, 0.0, 0.0, 90.0, 0.5, 3.0, -10000.0},
             Case{"open 1 %", true, 0.0, 1.0, 0.0, 90.0, 0.0, 3.0, -10000.0},
             Case{"rear seat, front open", true, -1.2, 100.0, 0.0, 90.0, 0.0, 3.0, -10000.0},
             Case{"rear seat, rear open", true, -1.2, 0.0, 100.0, 90.0, 0.0, 2.0, -1833.3333333333333},
             Case{"outside", false, 0.0, 100.0, 100.0, 90.0, 0.0, 3.0, -10000.0},
         }) {
        SCOPED_TRACE(c.name);
        if (c.inside) {
            Inside(0.0);
            Named("CAMERA OFFSET BODY Z", "meters", c.z);
        } else {
            Outside(10.0);
        }
        Canopies(c.front, c.rear);
        Attenuation(c.attenuation);
        g_engines[0].engineSpeed = c.leftSpeed;
        // Held at 0 so that channel 38 stays stopped in each case, which shows that the engines
        // are judged separately.
        g_engines[1].engineSpeed = 0.0;
        Frame();
        EXPECT_EQ(Play(37), c.play);
        EXPECT_NEAR(Volume(37), c.volume, 1e-9);
        EXPECT_EQ(Play(38), 3.0);
        EXPECT_EQ(Volume(38), -10000.0);
        // The pan is written only while the channel plays.
        if (c.play == 2.0)
            EXPECT_NEAR(Pan(37), -kPanAhead, 0.005);
        else
            EXPECT_FALSE(Wrote("XMLSND37_PAN"));
    }
    // Looking 90 degrees to the right brings the right engine from 130 to 40 degrees off the nose:
    // 40 / 90 x 10000 = 4444.44.
    Inside(90.0);
    Canopies(100.0, 0.0);
    g_engines[1].engineSpeed = 60.0;
    Frame();
    EXPECT_NEAR(Pan(38), 4444.44, 0.005);
}

// Each unit plays while it is on; inside it is k quieter with the canopy at
// the listener closed and at full volume from 75 % open; outside it fades
// with the distance. Switched off, its volume and pan stay as they were.
TEST_F(EngineSoundTest, TheGroundUnitsAndTheAirStarter) {
    struct Case {
        const char* name;
        int channel;
        bool inside;
        double distanceM, front, attenuation;
        double volume, pan;
    };
    // A closed canopy costs 1000, and one at 37.5 % costs a quarter of that: -250, or -2250 once
    // attenuated. The air starter is a further 300 quieter inside, so -1300 closed and -300 open,
    // but not outside, where 20 m costs all three units the same 50.
    for (const Case& c : {
             Case{"power cart, inside", 7, true, 0.0, 0.0, 0.0, -1000.0, -kPanAhead},
             Case{"power cart, outside 20 m", 7, false, 20.0, 0.0, 0.0, -50.0, 0.0},
             Case{"power cart, inside 37.5 % open, attenuated", 7, true, 0.0, 37.5, 0.5, -2250.0, -kPanAhead},
             Case{"air cart, inside 75 % open", 3, true, 0.0, 75.0, 0.0, 0.0, -kPanAhead},
             Case{"air cart, outside 20 m, attenuated", 3, false, 20.0, 0.0, 0.5, -2050.0, 0.0},
             Case{"air starter, inside", 39, true, 0.0, 0.0, 0.0, -1300.0, -kPanAhead},
             Case{"air starter, inside 100 % open", 39, true, 0.0, 100.0, 0.0, -300.0, -kPanAhead},
             Case{"air starter, outside 20 m", 39, false, 20.0, 0.0, 0.0, -50.0, 0.0},
         }) {
        SCOPED_TRACE(c.name);
        InsideOrOutside(c.inside, c.distanceM);
        Canopies(c.front, 0.0);
        Attenuation(c.attenuation);
        // One unit is on in each case and the other two are switched off, so a unit left on by the
        // previous case goes through its stop here.
        Fake().lvarsByIndex[kGroundPowerCart] = c.channel == 7 ? 1.0 : 0.0;
        Fake().lvarsByIndex[kGroundAirCart] = c.channel == 3 ? 1.0 : 0.0;
        Fake().customInputs[kAirStarter] = c.channel == 39 ? 1.0 : 0.0;
        Frame();
        for (int channel : {7, 3, 39}) {
            EXPECT_EQ(Play(channel), channel == c.channel ? 2.0 : 3.0) << channel;
            if (channel != c.channel) {
                EXPECT_FALSE(WroteVolume(channel)) << channel;
                EXPECT_FALSE(Wrote("XMLSND" + std::to_string(channel) + "_PAN")) << channel;
            }
        }
        EXPECT_DOUBLE_EQ(Volume(c.channel), c.volume);
        EXPECT_NEAR(Pan(c.channel), c.pan, 0.005);
        // The air starter's state is also written out in each of these frames, as 0 when it is
        // off.
        EXPECT_EQ(Written("air_start"), c.channel == 39 ? 1.0 : 0.0);
    }
}

// The left engine uses channel 16 and the right one channel 17. A pulse writes the start and the
// volume in its own frame, and when it ends no stop is written, so the sound is left to run out.
TEST_F(EngineSoundTest, AFlameoutStartsItsEnginesChannel) {
    g_engines[0].flameOutPulse = 1.0;
    Attenuation(0.5);
    Frame();
    EXPECT_EQ(Play(16), 1.0);
    EXPECT_EQ(Volume(16), -2000.0);
    EXPECT_FALSE(WrotePlay(17));
    EXPECT_FALSE(WroteVolume(17));
    g_engines[0].flameOutPulse = 0.0;
    g_engines[1].flameOutPulse = 1.0;
    Outside(20.0);
    Frame();
    EXPECT_EQ(Play(17), 1.0);
    EXPECT_EQ(Volume(17), -2050.0);
    EXPECT_FALSE(WrotePlay(16));
    g_engines[1].flameOutPulse = 0.0;
    Frame();
    EXPECT_FALSE(WrotePlay(16));
    EXPECT_FALSE(WrotePlay(17));
}

TEST_F(EngineSoundTest, TheThrustGoesOutInPoundsEveryFrame) {
    g_engines[0].thrustN = 44480.016;
    // One pound of thrust is taken as 4.4480016 N, so this is 1500 pounds and the 44480.016 N of
    // the other engine are 10000.
    g_engines[1].thrustN = 4448.0016 * 1.5;
    Frame();
    EXPECT_DOUBLE_EQ(Written("thr1"), 10000.0);
    EXPECT_DOUBLE_EQ(Written("thr2"), 1500.0);
    // An engine without thrust must still be written, or the host would go on showing the 10000 of
    // the frame before.
    g_engines[0].thrustN = 0.0;
    Frame();
    EXPECT_EQ(Written("thr1"), 0.0);
}

}  // namespace
