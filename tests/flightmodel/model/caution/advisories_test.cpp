// The pilot advisories on their records: each text once with its exact
// text, byte count and seconds, its re-arm, the gate that silences them
// all and clears every latch, the configuration text from the bounded
// formatter, and re-arm times across midnight.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/sound/sound_records.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

constexpr double kDt = 0.0625;
constexpr const char* kInstructorMode = "Instructor Mode ON";

using Texts = std::vector<FakeExports::Text>;

constexpr const char* kConfiguration = "Aircraft Configuration: GW=33069 lb / CG=25.0 %MAC\n";

// On the ground with the simulation running, 15000 kg at a centre of
// gravity of 25 % of the chord, and the texts switched on: the first frame
// has shown "Instructor Mode ON", the 161st (10 s later) the configuration.
class Advisories : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        SimState& s = g_simState;
        s.simOn = s.onGround = 1.0;
        s.dt = kDt;
        s.zuluTime = 50000.0;
        s.totalWeightKg = 15000.0;
        g_massProperties.cgFraction = 0.25;
        TextSwitch(1.0);
        const Texts first = Frames(1);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].text, kInstructorMode);
        EXPECT_EQ(first[0].bytes, 19);
        EXPECT_EQ(first[0].seconds, 5);
        EXPECT_TRUE(Frames(159).empty());
        const Texts configuration = Frames(1);
        ASSERT_EQ(configuration.size(), 1u);
        EXPECT_EQ(configuration[0].text, kConfiguration);
        EXPECT_EQ(configuration[0].bytes, 52);
        EXPECT_EQ(configuration[0].seconds, 7);
    }
    void TearDown() override { ResetModel(); }

    static void TextSwitch(double on) { Fake().simVars["L:TEXT, bool"] = on; }
    // The texts shown in the next frames, the clock advancing with them.
    static Texts Frames(int n) {
        Fake().texts.clear();
        for (int i = 0; i < n; ++i) {
            AdvisoryFrame();
            g_simState.zuluTime += kDt;
        }
        return Fake().texts;
    }
    static std::vector<std::string> Shown(const Texts& texts) {
        std::vector<std::string> out;
        for (const FakeExports::Text& t : texts) out.push_back(t.text);
        return out;
    }
    // Exactly this text, with its byte count and seconds.
    static void ExpectShown(const Texts& texts, const std::string& text, int seconds,
                            const std::string& what) {
        ASSERT_EQ(texts.size(), 1u) << what;
        EXPECT_EQ(texts[0].text, text) << what;
        EXPECT_EQ(texts[0].bytes, static_cast<int>(text.size()) + 1) << what;
        EXPECT_EQ(texts[0].seconds, seconds) << what;
    }
};

// Each failure the failure model sets is shown once, for 10 s.
TEST_F(Advisories, EachFailureIsShownOnce) {
    struct Case {
        void (*set)();
        const char* text;
    };
    const Case cases[] = {
        {[] { g_failureSchedule[kPrxLg].level = 1.0; }, "Landing gear failure"},
        {[] { g_failureEffects.leftNozzleFailed = 1.0; }, "Left Variable Exhaust Nozzle failure"},
        {[] { g_failureEffects.rightNozzleFailed = 1.0; }, "Right Variable Exhaust Nozzle failure"},
        {[] { g_failureEffects.leftOilFailed = 1.0; }, "Left oil system failure...check Oil Pressure"},
        {[] { g_failureEffects.rightOilFailed = 1.0; }, "Right oil system failure...check Oil Pressure"},
        {[] { g_failureEffects.utilityHydFailed = 1.0; },
         "Utility Hydraulic System failure...check UTILITY HYD Pressure"},
        {[] { g_failureEffects.flightControlHydFailed = 1.0; },
         "FLT Controls Hydraulic System failure...check FLT CONT HYD Pressure"},
        {[] { g_landingGear.leftWheelOverheated = 1.0; }, "Left wheel overheated...fuse plugs melted"},
        {[] { g_landingGear.rightWheelOverheated = 1.0; }, "Right wheel overheated...fuse plugs melted"},
        {[] { g_landingGear.noseWheelOverheated = 1.0; }, "Nose wheel overheated...tire blown"},
        {[] { g_failureEffects.wheelBrakeFailure = 40.0; }, "Wheel brakes failure"},
        {[] { g_failureSchedule[kPrxSas].level = 2.0; }, "Y-CAS failure"},
        {[] { g_failureEffects.leftAileronFailed = 1.0; }, "Left Aileron failure...check roll control"},
        {[] { g_failureEffects.rightAileronFailed = 1.0; }, "Right Aileron failure...check roll control"},
        {[] {
             g_failureSchedule[kPrxHtail].applied = 1.0;
             g_failureEffects.flapSlabInterconnectFailed = 1.0;
         },
         "Flap-Slab interconnect fail"},
        {[] { g_failureSchedule[kPrxHtail].applied = 1.0; }, "Stabilator failure...check pitch control"},
        {[] { g_failureSchedule[kPrxRud].applied = 1.0; }, "Rudder failure...check yaw control"},
        {[] { g_failureSchedule[kPrxAb].level = 1.0; }, "Speedbrake failure"},
        {[] { g_failureEffects.rightFlapJammed = 1.0; },
         "Flaps over-speed....flaps jammed...split-flap asymmetry"},
        {[] { g_failureSchedule[kPrxFlp].level = 1.0; }, "Flaps failure"},
        {[] { g_failureEffects.leftGeneratorFailed = 1.0; }, "Left Generator failure"},
        {[] { g_failureEffects.rightGeneratorFailed = 1.0; }, "Right Generator failure"},
        {[] { g_failureEffects.batteryFailed = 1.0; }, "Battery failure"},
        {[] { g_failureEffects.acCrossoverFailed = 1.0; }, "AC crossover failure...check Generators"},
        {[] { g_failureEffects.leftEssentialDcBusFailed = 1.0; },
         "Left Essential DC BUS failure...check Emergency Procedures"},
        {[] { g_failureEffects.rightEssentialDcBusFailed = 1.0; },
         "Right Essential DC BUS failure...check Emergency Procedures"},
        {[] { g_failureEffects.birdStrikeDone = 1.0; },
         "Birdstrike!!...check engines...check flight controls"},
    };
    for (const Case& c : cases) {
        SetUp();
        c.set();
        ExpectShown(Frames(1), c.text, 10, c.text);
        EXPECT_TRUE(Frames(320).empty()) << c.text;  // 20 s: shown once
    }
}

// An engine's first damage shows the damage, a later rise the heavy damage,
// further rises nothing; each engine has its own latch.
TEST_F(Advisories, EngineDamageTextsCountTheRises) {
    for (int i = 0; i < 2; ++i) {
        SetUp();
        const std::string side = i == 0 ? "Left" : "Right";
        EngineState& e = g_engines[i];
        e.damageRise = 1.0;
        ExpectShown(Frames(1), side + " engine damaged...check EED", 10, side);
        e.damageRise = 0.0;
        EXPECT_TRUE(Frames(16).empty());
        e.damageRise = 0.5;
        ExpectShown(Frames(1),
                    side + " engine heavily damaged...high risk of engine fire...shutdown recommended", 10,
                    side);
        e.damageRise = 1.0;
        EXPECT_TRUE(Frames(16).empty());
        EXPECT_EQ(g_advisories.latches[i == 0 ? 9 : 11], 2.0);
    }
}

// A flap jammed in flight is reported after touchdown.
TEST_F(Advisories, AFlapJamIsReportedOnTheGround) {
    g_simState.onGround = 0.0;
    g_failureEffects.leftFlapJammed = 1.0;
    EXPECT_TRUE(Frames(32).empty());
    g_simState.onGround = 1.0;
    ExpectShown(Frames(1), "Flaps over-speed....flaps jammed...split-flap asymmetry", 10, "on the ground");
}

// With realistic engines: each engine text once, for its seconds, and armed
// again by its own rule.
TEST_F(Advisories, FloodingAndOilSupplyTextsAndTheirRearm) {
    g_failureOptions.realisticEnginesOn = 1.0;
    EngineState& left = g_engines[0];
    left.flooding = 3.0;
    const std::string flooding =
        "Left engine combustion chamber flooding...hot-start and engine fire risk...abort start";
    ExpectShown(Frames(1), flooding, 5, "flooding");
    left.flooding = 1.0;
    EXPECT_TRUE(Frames(16).empty());
    left.flooding = 0.0;  // re-armed
    EXPECT_TRUE(Frames(1).empty());
    left.flooding = 2.6;
    ExpectShown(Frames(1), flooding, 5, "flooding again");
    g_failureEffects.rightEngineDamage = 1.0;
    g_engines[1].flooding = 3.0;
    EXPECT_TRUE(Frames(1).empty());  // a damaged engine's flooding is not reported

    // The oil supply at 0.1 (falling or rising through it): again once more
    // than 10 s have passed since the last text of the shared group.
    g_engineModel.oilSupply = 0.1;
    ExpectShown(Frames(1), "Oil supply interrupted...recover +g flight", 5, "oil");
    EXPECT_TRUE(Frames(160).empty());  // 10 s: not yet more than 10 s
    const Texts again = Frames(2);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].text, "Oil supply interrupted...recover +g flight");

    g_failureOptions.realisticEnginesOn = 0.0;
    g_engineModel.oilSupply = 0.1;
    EXPECT_TRUE(Frames(400).empty());
}

// Both engines losing lubrication: only the left text; the right one once
// the left text is armed again, while the right loss lasts.
TEST_F(Advisories, OneLubricationTextAtATime) {
    g_failureOptions.realisticEnginesOn = 1.0;
    g_engines[0].lubricationLoss = g_engines[1].lubricationLoss = 0.5;
    ExpectShown(Frames(1),
                "Left engine lubrication lost...shaft bearings degrading...reduce RPMs (engine shutdown "
                "recommended)",
                10, "left");
    EXPECT_TRUE(Frames(32).empty());
    g_engines[0].lubricationLoss = 0.0;  // re-armed, and the right one is tested after it
    ExpectShown(Frames(1),
                "Right engine lubrication lost...shaft bearings degrading...reduce RPMs (engine shutdown "
                "recommended)",
                10, "right");
}

// In the air beyond the afterburner's envelope with an engine burning; again
// once more than 60 s have passed since the shared time.
TEST_F(Advisories, TheAfterburnerEnvelopeText) {
    g_failureOptions.realisticEnginesOn = 1.0;
    g_advisories.simRunTime = 20.0;
    g_simState.onGround = 0.0;
    g_engineModel.afterburnerBoundaryRisk = 5.5;
    EXPECT_TRUE(Frames(1).empty());  // neither engine burns
    g_engines[1].combustion = 1.0;
    ExpectShown(Frames(1), "Afterburner operating envelope exceeded...reduce altitude...increase airspeed",
                10, "afterburner");
    EXPECT_TRUE(Frames(960).empty());  // 60 s
    EXPECT_EQ(Frames(2).size(), 1u);
    g_engineModel.afterburnerBoundaryRisk = 5.0;
    EXPECT_TRUE(Frames(1200).empty());
}

// One latch for both compressor-instability texts: after either, neither
// comes again until more than 20 s have passed and the instabilities of
// that cause are 0 on both engines.
TEST_F(Advisories, BothInstabilityTextsShareOneLatch) {
    g_failureOptions.realisticEnginesOn = 1.0;
    for (EngineState& e : g_engines) e.combustion = 1.0;
    EngineState& left = g_engines[0];
    left.incidenceInstability = 2.5;
    left.engineSpeed = 75.0;
    EXPECT_TRUE(Frames(1).empty());  // not above 75 %
    left.engineSpeed = 76.0;
    ExpectShown(Frames(1), "Engines compressor instability...reduce AoA...reduce throttle", 7, "incidence");
    left.throttleInstability = 3.0;
    EXPECT_TRUE(Frames(400).empty());  // 25 s, both instabilities still there
    left.incidenceInstability = 0.0;   // re-armed by the incidence's rule
    ExpectShown(Frames(2), "Engines compressor instability...apply slower throttle inputs", 7, "throttle");
    left.throttleInstability = 0.0;
    EXPECT_TRUE(Frames(320).empty());  // 20 s: not more than 20
    left.throttleInstability = 2.5;
    EXPECT_EQ(Shown(Frames(2)),
              std::vector<std::string>{"Engines compressor instability...apply slower throttle inputs"});
}

// A pop stall above 65 % shows the idle text, a locked stall the shutdown
// text; one latch per engine, again more than 10 s after the shared time.
TEST_F(Advisories, CompressorStalledTexts) {
    g_failureOptions.realisticEnginesOn = 1.0;
    EngineState& right = g_engines[1];
    right.combustion = 1.0;
    right.popStall = 1.0;
    right.engineSpeed = 65.0;
    EXPECT_TRUE(Frames(1).empty());
    right.engineSpeed = 66.0;
    ExpectShown(Frames(1), "Right engine compressor stalled...reduce AoA...select Idle", 5, "pop stall");
    right.popStall = 0.0;
    right.compressorStall = 1.0;
    EXPECT_TRUE(Frames(160).empty());
    ExpectShown(Frames(2), "Right engine compressor stalled...increase airspeed...consider engine shutdown",
                5, "locked stall");
    g_engines[0].combustion = 1.0;
    g_engines[0].compressorStall = 1.0;
    ExpectShown(Frames(1), "Left engine compressor stalled...increase airspeed...consider engine shutdown", 5,
                "left");
}

// A bird-strike risk after a minute airborne, fast and low; again only
// after a climb above 15000 ft more than 60 s later.
TEST_F(Advisories, TheBirdStrikeRiskText) {
    g_advisories.simRunTime = 20.0;
    g_simState.onGround = 0.0;
    g_simState.heightAglFt = 2000.0;
    g_airData.planeAltitudeFt = 4000.0;
    g_airData.trueAirspeedMps = 160.0;
    Fake().simVars["L:BIRDS, bool"] = 1.0;
    EXPECT_TRUE(Frames(944).empty());  // 59 s airborne
    ExpectShown(Frames(2), "High risk of birdstrike...increase altitude", 10, "birds");
    EXPECT_TRUE(Frames(1200).empty());
    g_airData.planeAltitudeFt = 16000.0;
    EXPECT_TRUE(Frames(1).empty());  // re-armed
    g_airData.planeAltitudeFt = 4000.0;
    EXPECT_EQ(Frames(1).size(), 1u);
    Fake().simVars["L:BIRDS, bool"] = 0.0;
    g_airData.planeAltitudeFt = 16000.0;
    EXPECT_TRUE(Frames(1000).empty());
}

// 2 m/s of sink with 15000 kg (60000) below 125 ft, the gear down and
// locked and slower than 195 kt warns; 1.5 m/s (33750) does not.
TEST_F(Advisories, TheSinkRateText) {
    g_advisories.simRunTime = 20.0;
    g_failureOptions.gearEffectsOn = 1.0;
    g_simState.onGround = 0.0;
    g_simState.totalWeightKg = 15000.0;
    g_simState.heightAglFt = 100.0;
    g_airData.keasKt = 150.0;
    g_landingGear.leftPosition = 1.0;
    g_airData.verticalRelWindMps = 1.5;
    EXPECT_TRUE(Frames(16).empty());
    g_airData.verticalRelWindMps = 2.0;
    ExpectShown(Frames(1), "Excessive sink rate...landing gear/airframe structural limits will be exceeded!",
                4, "sink");
    EXPECT_TRUE(Frames(80).empty());  // 5 s
    EXPECT_EQ(Frames(2).size(), 1u);
    g_landingGear.leftPosition = 0.99;
    EXPECT_TRUE(Frames(200).empty());
}

// Ice on the pitot or an engine inlet with the pitot heat or the engine
// anti-ice off; again after 120 s.
TEST_F(Advisories, TheIcingText) {
    g_failureModel.rightEngineIce = 1.0;
    g_airData.pitotHeatPower = 1.0;
    g_engines[0].antiIce = 1.0;
    EXPECT_TRUE(Frames(16).empty());
    g_engines[0].antiIce = 0.0;
    ExpectShown(Frames(1), "Icing conditions...turn Pitot Heat ON...turn Engines Anti-Ice ON", 10, "icing");
    EXPECT_TRUE(Frames(1920).empty());  // 120 s
    EXPECT_EQ(Frames(2).size(), 1u);
}

// 10 s after the texts are switched on (as the fixture saw), and again
// when the weight grows by more than 100 kg in one frame.
TEST_F(Advisories, TheConfigurationText) {
    g_simState.totalWeightKg = 15100.0;
    EXPECT_TRUE(Frames(16).empty());
    g_simState.totalWeightKg = 15200.5;
    ExpectShown(Frames(1), "Aircraft Configuration: GW=33511 lb / CG=25.0 %MAC\n", 7, "fuel taken on");

    // A weight that formats beyond the buffer is cut at its 260 bytes.
    g_simState.totalWeightKg = 1e300;
    const Texts huge = Frames(1);
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_EQ(huge[0].bytes, 260);
    EXPECT_EQ(huge[0].text.size(), 259u);
    EXPECT_EQ(huge[0].text.compare(0, 27, "Aircraft Configuration: GW="), 0);
}

// An open canopy above 50 kt with realistic systems: shown for 4 s every
// 6 s while it stays so.
TEST_F(Advisories, TheCanopyTextRepeats) {
    g_failureOptions.realisticSystemsOn = 1.0;
    g_soundState.canopyOpenRear = 21.0;
    g_airData.groundSpeedMps = 25.722222222222225;
    EXPECT_TRUE(Frames(16).empty());
    g_airData.groundSpeedMps = 26.0;
    std::vector<double> times;
    for (int i = 0; i < 320; ++i) {
        const Texts shown = Frames(1);
        if (shown.empty()) continue;
        times.push_back(g_simState.zuluTime);
        ExpectShown(shown, "Canopy airspeed limitation exceeded...reduce taxi speed", 4, "canopy");
    }
    ASSERT_EQ(times.size(), 4u);
    for (std::size_t k = 1; k < times.size(); ++k) EXPECT_NEAR(times[k] - times[k - 1], 6.0, 2 * kDt);
}

// The texts are off while the pilot switched them off: nothing at all is
// shown, whatever holds; switched on, "Instructor Mode ON" comes and every
// failure still set.
TEST_F(Advisories, NoTextAtAllWithTheTextsOff) {
    TextSwitch(0.0);
    g_failureOptions.realisticEnginesOn = g_failureOptions.realisticSystemsOn = 1.0;
    g_failureEffects.batteryFailed = 1.0;
    g_failureEffects.birdStrikeDone = 1.0;
    g_engines[0].damageRise = 1.0;
    g_engines[0].combustion = 1.0;
    g_engines[0].compressorStall = 1.0;
    g_engineModel.oilSupply = 0.1;
    g_failureModel.leftEngineIce = 5.0;
    g_soundState.canopyOpenFront = 100.0;
    g_airData.groundSpeedMps = 40.0;
    g_simState.totalWeightKg = 15000.0;
    EXPECT_TRUE(Frames(960).empty());
    for (double latch : g_advisories.latches) EXPECT_EQ(latch, 0.0);

    TextSwitch(1.0);
    g_engines[0].damageRise = 0.0;
    const std::vector<std::string> expected = {kInstructorMode, "Battery failure",
                                               "Birdstrike!!...check engines...check flight controls"};
    const std::vector<std::string> shown = Shown(Frames(1));
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3), expected);
}

// Without the simulation running, in the first 10 s after an air start and
// while a leg is collapsed the texts are off and every latch is cleared;
// the end of the collapse repeats what still holds.
TEST_F(Advisories, TheGate) {
    g_failureEffects.leftGeneratorFailed = 1.0;
    EXPECT_EQ(Shown(Frames(1)), std::vector<std::string>{"Left Generator failure"});

    g_landingGear.leftGearCollapsed = 1.0;
    EXPECT_TRUE(Frames(32).empty());
    g_landingGear.leftGearCollapsed = 0.0;
    EXPECT_EQ(Shown(Frames(1)), (std::vector<std::string>{kInstructorMode, "Left Generator failure"}));

    // An air start: the first texts once the simulation has run 10 s.
    SetUp();
    g_simState.simOn = 0.0;
    g_simState.onGround = 0.0;
    EXPECT_TRUE(Frames(1).empty());
    g_simState.simOn = 1.0;
    EXPECT_TRUE(Frames(158).empty());
    EXPECT_EQ(g_advisories.simRunTime, 9.9375);
    EXPECT_EQ(Shown(Frames(1)), std::vector<std::string>{kInstructorMode});
    EXPECT_EQ(g_advisories.simRunTime, 10.0);
}

// Unbound, L:TEXT reads -1234.5678, which counts as on; without SimText
// nothing is shown, and the latches are set all the same.
TEST_F(Advisories, WithoutTheSystemsModulesExports) {
    g_sysExports.SimText = nullptr;
    g_failureEffects.batteryFailed = 1.0;
    EXPECT_TRUE(Frames(1).empty());
    EXPECT_EQ(g_advisories.latches[28], 1.0);
    g_sysExports = {};
    g_simState.simOn = 0.0;
    Frames(1);
    g_simState.simOn = 1.0;
    Frames(1);
    EXPECT_EQ(g_advisories.latches[1], 1.0);
}

// Re-arm times count across midnight: the oil supply text at 23:59:55 is
// armed again 10 s later, at 00:00:05.
TEST_F(Advisories, RearmTimesCountAcrossMidnight) {
    g_failureOptions.realisticEnginesOn = 1.0;
    g_engineModel.oilSupply = 0.1;
    g_simState.zuluTime = 86395.0;
    EXPECT_EQ(Frames(1).size(), 1u);
    int frames = 1;
    for (; frames < 400; ++frames) {
        if (g_simState.zuluTime >= 86400.0) g_simState.zuluTime -= 86400.0;  // as the clock wraps
        if (!Frames(1).empty()) break;
    }
    EXPECT_EQ(frames, 162);  // re-armed at 10.0625 s, shown in the next frame
    EXPECT_NEAR(g_simState.zuluTime, 5.125 + kDt, 1e-9);
}

}  // namespace
