// The airframe sounds: the flap actuators, the airframe noise, the ground
// roll and the angle-of-attack layers.
#include <string>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "tests/flightmodel/sound/sound_fixture.h"

namespace {

using AirframeSoundTest = SoundTest;

// Sets all three legs at once, in the order nose, left, right, so that no leg keeps its position
// from the previous case.
void Gear(double nose, double left, double right) {
    g_landingGear.nosePosition = nose;
    g_landingGear.leftPosition = left;
    g_landingGear.rightPosition = right;
}

TEST_F(AirframeSoundTest, TheFlapActuatorsPlayWhileTheFlapsAreDriven) {
    struct Case {
        const char* name;
        double state;
        bool inside;
        double attenuation, play, volume;  // volume 0: not written
    };
    for (const Case& c :
         {Case{"inside", 2.0, true, 0.0, 2.0, -1000.0}, Case{"outside", 2.0, false, 0.0, 2.0, -3000.0},
          Case{"outside, attenuated", 2.0, false, 0.5, 2.0, -5000.0},
          Case{"not driven", 3.0, true, 0.0, 3.0, 0.0}}) {
        SCOPED_TRACE(c.name);
        InsideOrOutside(c.inside, 100.0);
        Attenuation(c.attenuation);
        g_flightControls.flapMotorState = c.state;
        Frame();
        EXPECT_EQ(Play(8), c.play);
        if (c.volume != 0.0)
            EXPECT_EQ(Volume(8), c.volume);
        else
            EXPECT_FALSE(WroteVolume(8));
    }
}

// The expected volumes follow one sum: -20000, plus 100 for each knot above 50, plus 1111.1 times
// the position of each leg, plus shares for the flaps and speed brake, plus the canopy wind inside
// or minus the distance term outside. The sum is held between -10000 and 0, and the attenuation
// comes off after that, which is why a silent attenuated case reads -12000.
TEST_F(AirframeSoundTest, TheAirframeNoiseGrowsWithWhatHangsInTheAirflowAndTheAirspeed) {
    struct Case {
        const char* name;
        double nose, left, right, leftFlap, rightFlap, speedBrake, front, keas;
        bool inside;
        double distanceM, attenuation;
        double play, volume;
    };
    const double kNextTo = 2.0;  // m: D = 0.5
    // Three legs down give 3333.3, so 200 kt inside is -20000 + 15000 + 3333.3 = -1666.7. One leg
    // at 0.2 gives 222.22, so 240 kt is -20000 + 19000 + 222.22 = -777.78. The canopy wind is a
    // tenth of the opening in percent times the airspeed squared: 50 % at 60 kt adds 18000 to
    // -19000 and leaves -1000. Small deflections don't start the sound: a leg at 0.1, or flaps and
    // speed brake at 1 degree, leave it stopped at -10000 even at 250 kt.
    for (const Case& c : {
             Case{"clean", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 250.0, false, kNextTo, 0.0, 3.0, -10000.0},
             Case{"clean, attenuated", 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 0.0, 250.0, true, 0.0, 0.5, 3.0,
                  -12000.0},
             Case{"gear at 150 kt, outside", 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 150.0, false, kNextTo, 0.0,
                  2.0, -6667.2},
             Case{"gear at 200 kt, inside", 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 200.0, true, 0.0, 0.0, 2.0,
                  -1666.7},
             Case{"gear at 150 kt, inside, canopy open", 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 100.0, 150.0, true,
                  0.0, 0.0, 2.0, 0.0},
             Case{"gear at 150 kt, inside, canopy 1 % open, attenuated", 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1.0,
                  150.0, true, 0.0, 0.5, 2.0, -6416.7},
             Case{"everything at 250 kt", 1.0, 1.0, 1.0, 45.0, 45.0, 45.0, 0.0, 300.0, false, kNextTo, 0.0,
                  2.0, 0.0},
             Case{"everything at 50 kt", 1.0, 1.0, 1.0, 45.0, 45.0, 45.0, 0.0, 20.0, false, kNextTo, 0.0, 2.0,
                  -10000.0},
             Case{"speed brake 1.5 degrees at 250 kt", 0.0, 0.0, 0.0, 0.0, 0.0, 1.5, 0.0, 250.0, false,
                  kNextTo, 0.0, 2.0, 0.0},
             Case{"left flap 10 degrees at 100 kt", 0.0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.0, 100.0, true, 0.0, 0.0,
                  2.0, -10000.0},
             Case{"right flap 30 degrees at 250 kt", 0.0, 0.0, 0.0, 0.0, 30.0, 0.0, 0.0, 250.0, true, 0.0,
                  0.0, 2.0, 0.0},
             Case{"nose leg at 0.2", 0.2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 250.0, true, 0.0, 0.0, 2.0, 0.0},
             Case{"left leg at 0.1", 0.0, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 250.0, true, 0.0, 0.0, 3.0, -10000.0},
             Case{"right leg at 0.2, 240 kt", 0.0, 0.0, 0.2, 0.0, 0.0, 0.0, 0.0, 240.0, true, 0.0, 0.0, 2.0,
                  -777.78},
             Case{"canopy open at rest", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 50.0, 0.0, true, 0.0, 0.0, 2.0,
                  -10000.0},
             Case{"canopy open at 60 kt", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 50.0, 60.0, true, 0.0, 0.0, 2.0,
                  -1000.0},
         }) {
        SCOPED_TRACE(c.name);
        InsideOrOutside(c.inside, c.distanceM);
        Attenuation(c.attenuation);
        Canopies(c.front, 0.0);
        Gear(c.nose, c.left, c.right);
        g_flightControls.leftFlapDeg = c.leftFlap;
        g_flightControls.rightFlapDeg = c.rightFlap;
        g_flightControls.speedBrakeDeg = c.speedBrake;
        g_airData.keasKt = c.keas;
        Frame();
        EXPECT_EQ(Play(6), c.play);
        EXPECT_NEAR(Volume(6), c.volume, 1e-6);
    }
}

// Both canopies count for the wind inside, whatever the seat.
TEST_F(AirframeSoundTest, TheCanopyWindInsideComesFromBothCanopies) {
    // The -1.2 offset puts the listener in the rear seat, yet the front canopy's 30 % still counts
    // along with the rear one's 20 %.
    Inside(0.0);
    Named("CAMERA OFFSET BODY Z", "meters", -1.2);
    Canopies(30.0, 20.0);  // 5 x 40 kt squared: 8000, on the gear's noise at 50 kt and below
    Gear(1.0, 1.0, 1.0);
    g_airData.keasKt = 40.0;
    Frame();
    // The sum is -8666.7, between the limits of -10000 and 0, so neither limit can hide a canopy
    // that is left out.
    EXPECT_NEAR(Volume(6), 3333.3 - 20000.0 + 8000.0, 1e-6);
}

// The roll on channel 18 needs the listener inside, the aircraft on the ground and both main legs
// intact; a collapsed nose leg doesn't stop it. When it stops, its volume isn't written.
TEST_F(AirframeSoundTest, TheGroundRollIsHeardInsideByTheGroundSpeed) {
    struct Case {
        const char* name;
        double onGround, speedMps;
        bool inside;
        double leftCollapsed, rightCollapsed, noseCollapsed, attenuation;
        double play, volume;  // volume 0: not written
    };
    // The volume climbs faster at low speed: 10 m/s already gains about 3667 of the 10000, where a
    // straight line up to 50 m/s would give 2000. At 80 m/s it is the same as at 50 m/s. The
    // attenuated case is -2395.8355 with 2000 taken off.
    for (const Case& c : {
             Case{"at rest", 1.0, 0.0, true, 0.0, 0.0, 0.0, 0.0, 2.0, -10000.0},
             Case{"10 m/s", 1.0, 10.0, true, 0.0, 0.0, 0.0, 0.0, 2.0, -6333.3337},
             Case{"25 m/s, attenuated", 1.0, 25.0, true, 0.0, 0.0, 0.0, 0.5, 2.0, -4395.8355},
             Case{"50 m/s", 1.0, 50.0, true, 0.0, 0.0, 0.0, 0.0, 2.0, -0.0085},
             Case{"80 m/s", 1.0, 80.0, true, 0.0, 0.0, 0.0, 0.0, 2.0, -0.0085},
             Case{"nose collapsed", 1.0, 10.0, true, 0.0, 0.0, 1.0, 0.0, 2.0, -6333.3337},
             Case{"outside", 1.0, 10.0, false, 0.0, 0.0, 0.0, 0.0, 3.0, 0.0},
             Case{"in the air", 0.0, 10.0, true, 0.0, 0.0, 0.0, 0.0, 3.0, 0.0},
             Case{"left collapsed", 1.0, 10.0, true, 1.0, 0.0, 0.0, 0.0, 3.0, 0.0},
             Case{"right collapsed", 1.0, 10.0, true, 0.0, 1.0, 0.0, 0.0, 3.0, 0.0},
         }) {
        SCOPED_TRACE(c.name);
        InsideOrOutside(c.inside, 10.0);
        Attenuation(c.attenuation);
        g_simState.onGround = c.onGround;
        g_airData.groundSpeedMps = c.speedMps;
        g_landingGear.leftGearCollapsed = c.leftCollapsed;
        g_landingGear.rightGearCollapsed = c.rightCollapsed;
        g_landingGear.noseGearCollapsed = c.noseCollapsed;
        Frame();
        EXPECT_EQ(Play(18), c.play);
        // The full-speed volume of -0.0085 is not exactly 0, so those cases still take the branch
        // that checks the volume.
        if (c.volume != 0.0)
            EXPECT_NEAR(Volume(18), c.volume, 1e-6);
        else
            EXPECT_FALSE(WroteVolume(18));
    }
}

// In the air each layer plays above its threshold, a value at the threshold
// not; on the ground all ten stop.
TEST_F(AirframeSoundTest, TheAngleOfAttackLayersPlayAboveTheirThresholds) {
    struct Case {
        double onGround, aoa;
        int playing;
    };
    // Fast enough for full volume, so a layer that plays is expected at exactly 0.0 and only the
    // angle of attack decides the result.
    g_airData.keasKt = 150.0;
    // The pair 0.25 and 0.2500001 straddles the second layer's threshold: the first value leaves
    // one layer playing, the second starts another.
    for (const Case& c : {Case{0.0, 0.5, 3}, Case{0.0, 0.25, 1}, Case{0.0, 0.2500001, 2}, Case{0.0, 0.1, 0},
                          Case{0.0, 0.99, 9}, Case{0.0, 1.2, 10}, Case{1.0, 1.2, 0}, Case{0.0, -0.5, 0}}) {
        SCOPED_TRACE("on ground " + std::to_string(c.onGround) + ", aoa " + std::to_string(c.aoa));
        g_simState.onGround = c.onGround;
        g_airData.aoaNormalised = c.aoa;
        Frame();
        // Layers 1 to 10 are channels 21 to 30. They add up as the angle grows, so a count is
        // enough to say which ones play; a stopped layer must leave its volume unwritten.
        for (int k = 1; k <= 10; ++k) {
            const bool plays = k <= c.playing;
            EXPECT_EQ(Play(20 + k), plays ? 2.0 : 3.0) << k;
            EXPECT_EQ(WroteVolume(20 + k), plays) << k;
            if (plays) {
                EXPECT_EQ(Volume(20 + k), 0.0) << k;
            }
        }
    }
}

// The volume runs in the square of the airspeed from -4000 at 50 kt to 0
// at 100 kt; a layer that stops keeps its last volume.
TEST_F(AirframeSoundTest, TheAngleOfAttackLayersAreQuieterAtLowAirspeed) {
    struct Case {
        const char* name;
        double keas;
        bool inside;
        double attenuation, volume;
    };
    // Above the first layer's threshold but below the second's, so channel 21 is the one to watch.
    g_airData.aoaNormalised = 0.15;
    // At 70 kt the share is (4900 - 2500) / (10000 - 2500) = 0.32, so the volume is -4000 x 0.68 =
    // -2720; 100 m outside takes off another 1250. At 40 kt the airspeed counts as 50, giving
    // -4000, and the attenuation takes off 2000.
    for (const Case& c : {Case{"70 kt", 70.0, true, 0.0, -2720.0}, Case{"40 kt", 40.0, true, 0.5, -6000.0},
                          Case{"100 kt", 100.0, true, 0.0, 0.0}, Case{"300 kt", 300.0, true, 0.0, 0.0},
                          Case{"70 kt, outside 100 m", 70.0, false, 0.0, -3970.0}}) {
        SCOPED_TRACE(c.name);
        InsideOrOutside(c.inside, 100.0);
        Attenuation(c.attenuation);
        g_airData.keasKt = c.keas;
        Frame();
        EXPECT_NEAR(Volume(21), c.volume, 1e-9);
    }
    g_airData.aoaNormalised = 0.0;
    Frame();
    EXPECT_EQ(Play(21), 3.0);
    EXPECT_FALSE(WroteVolume(21));
    // Reads the value the fake host still stores, not a write of the last frame. It is the volume
    // of the loop's last case, so this number depends on the order of the cases.
    EXPECT_EQ(Fake().simVars["L:XMLSND21_VOL, enum"], -3970.0);
}

}  // namespace
