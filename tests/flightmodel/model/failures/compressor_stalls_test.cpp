// Compressor stalls: the two stall boundaries, the throttle and incidence
// instabilities, the locked stall with its recovery, pop stalls with their
// bangs and flame-out, and the flame-out by compressor instability.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "tests/flightmodel/model/failures/malfunction_fixture.h"

namespace {

constexpr int kCorrectedFuelFlow = 216;  // TURB ENG CORRECTED FF

class CompressorStalls : public MalfunctionTest {
protected:
    // Settled with both levers at the throttle given.
    static void Levers(double throttle, int frames = 32) {
        Fake().throttles[1] = Fake().throttles[2] = throttle;
        Frames(frames);
    }
    // From idle to full throttle in one frame: the instability crests in
    // the second frame, and the third one is the peak's, where the pop
    // stall's chance is drawn; the generator is seeded before it so that
    // the draw gives `stallDraw`.
    static void ThrottleSlamWithDraw(int stallDraw) {
        Levers(0.0);
        Fake().throttles[1] = Fake().throttles[2] = 100.0;
        Frames(2);
        SeedWhoseFirstDraw([stallDraw](int r) { return r % 100 + 1 == stallDraw; });
        Frames(1);
    }
};

// At Mach 0.8 on a standard day the compressor's boundary lies at 35500 ft:
// the risk is 1 from 5000 ft above it and 0.005 from 5000 ft below it. The
// afterburner's lies at 37727 ft: its risk is 0.2 from 5000 ft below it, 40
// from 10000 ft above it.
TEST_F(CompressorStalls, TheBoundariesLieWhereTheirTablesPutThem) {
    struct Case {
        double altitudeFt, risk, afterburnerRisk;
    };
    const Case cases[] = {
        {40500.0, 1.0, 20.0 * InterpolateLinear(2.772727, -5.0, 10.0, 0.01, 2.0)},
        {35500.0, 0.5025, 20.0 * InterpolateLinear(-2.227273, -5.0, 10.0, 0.01, 2.0)},
        {30500.0, 0.005, 0.2},
        {47727.272727272728, 1.0, 40.0},
    };
    for (const Case& c : cases) {
        Flying(c.altitudeFt, 0.8, 250.0);
        Frames(1);
        EXPECT_NEAR(g_engineMalfunction.stallBoundaryRisk, c.risk, 1e-6) << c.altitudeFt;
        EXPECT_NEAR(g_engineModel.afterburnerBoundaryRisk, c.afterburnerRisk, 1e-4) << c.altitudeFt;
    }
}

// A lever moved faster than 1.5 per second makes the engine unstable, up
// to 10 times the boundary risk from 3 per second; the peak is the
// instability in the frame after it crested, once per movement.
TEST_F(CompressorStalls, AThrottleSlamMakesTheEnginesUnstable) {
    for (double altitudeFt : {40500.0, 30500.0}) {
        SetUp();
        g_failureOptions.realisticEnginesOn = 0.0;  // no pop stall at the peak
        Flying(altitudeFt, 0.8, 250.0);
        const double risk = altitudeFt > 40000.0 ? 1.0 : 0.005;
        Levers(0.0);
        Fake().throttles[1] = Fake().throttles[2] = 100.0;
        std::vector<double> instability, peak;
        for (int i = 0; i < 6; ++i) {
            Frames(1);
            instability.push_back(g_engines[0].throttleInstability);
            peak.push_back(g_engineMalfunctions[0].instabilityPeak);
        }
        // The lagged rates: 1.78, 3.16, 2.46, 1.91, 1.49 per second.
        EXPECT_NEAR(instability[0], risk * 10.0 * (16.0 / 9.0 - 1.5) / 1.5, 1e-9);
        EXPECT_NEAR(instability[1], risk * 10.0, 1e-12);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(peak[i], i == 2 ? risk * 10.0 : 0.0, 1e-12) << i;
        EXPECT_GT(instability[3], 0.0);
        EXPECT_EQ(instability[4], 0.0);
        EXPECT_EQ(g_engines[1].throttleInstability, instability[5]);
    }
}

// The peak of 10 at 40500 ft, where the altitude bonus is 10, starts a pop
// stall for a draw up to 20; without the bonus, a draw up to 10 flames the
// engine out (the flame-out pulse marks it). The left engine draws first.
TEST_F(CompressorStalls, APopStallStartsAtThePeakByTheDraw) {
    struct Case {
        int draw;
        double popStall, burning, pulse;
    };
    const Case cases[] = {{21, 0.0, 1.0, 0.0}, {20, 1.0, 1.0, 0.0}, {11, 1.0, 1.0, 0.0}, {10, 1.0, 0.0, 1.0}};
    for (const Case& c : cases) {
        SetUp();
        Flying(40500.0, 0.8, 250.0);
        ThrottleSlamWithDraw(c.draw);
        const EngineState& e = g_engines[0];
        EXPECT_EQ(e.popStall, c.popStall) << c.draw;
        EXPECT_EQ(e.combustion, c.burning) << c.draw;
        EXPECT_EQ(e.flameOutPulse, c.pulse) << c.draw;
        EXPECT_EQ(g_engineMalfunctions[0].stallDraw, c.draw);
    }
}

// The draw is made only once an engine has burnt for more than 4 s, and
// only with realistic engines: neither the pop stall nor the flame-out
// happens otherwise, whatever draw the engine last made.
TEST_F(CompressorStalls, NoPopStallInTheFirstFourSecondsOrWithoutRealisticEngines) {
    for (int cause = 0; cause < 2; ++cause) {
        SetUp();
        Flying(40500.0, 0.8, 250.0);
        // 4 s of burning in the frame of the peak, 35 frames on.
        if (cause == 0)
            for (EngineState& e : g_engines) e.combustionTime = 4.0 - 35 * kDt;
        else
            g_failureOptions.realisticEnginesOn = 0.0;
        ThrottleSlamWithDraw(1);
        EXPECT_EQ(g_engineMalfunctions[0].instabilityPeak, 10.0);
        EXPECT_EQ(g_engines[0].combustionTime, cause == 0 ? 4.0 : 5.0);
        for (const EngineState& e : g_engines) {
            EXPECT_EQ(e.popStall, 0.0) << cause;
            EXPECT_EQ(e.combustion, 1.0) << cause;
            EXPECT_EQ(e.flameOutPulse, 0.0) << cause;
        }
        EXPECT_EQ(g_engineMalfunctions[0].stallDrawn, 0.0);
    }
}

// The intake sees 45 degrees at an angle of attack of 45: an instability of
// 20/65 x 15 for both engines; with 45 degrees of sideslip as well it sees
// 54.7 degrees, and the upwind engine (the left one, sideslip positive)
// gets 35/65 more. On the ground the incidence counts only once the
// aircraft moves up or down at 10 m/s, fully from 20 m/s.
TEST_F(CompressorStalls, TheIntakesIncidenceMakesTheEnginesUnstable) {
    struct Case {
        double alpha, beta, w;
        bool onGround;
        double left, right;
    };
    const double both = std::atan(std::sqrt(2.0)) * 57.29577951308232;  // 54.7356
    const double i = (both - 25.0) / 65.0 * 15.0;
    const Case cases[] = {
        {45.0, 0.0, 0.0, false, 20.0 / 65.0 * 15.0, 20.0 / 65.0 * 15.0},
        {45.0, 45.0, 0.0, false, i * (1.0 + 35.0 / 65.0), i},
        {45.0, -45.0, 0.0, false, i, i * (1.0 + 35.0 / 65.0)},
        {20.0, 0.0, 0.0, false, 0.0, 0.0},
        {45.0, 0.0, 0.0, true, 0.0, 0.0},
        {90.0, 0.0, 15.0, true, InterpolateLinear(44.5, 25.0, 90.0, 0.0, 15.0),
         InterpolateLinear(44.5, 25.0, 90.0, 0.0, 15.0)},  // 89 degrees, half of it
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.onGround)
            g_simState.onGround = 1.0;
        else
            Flying(0.0, 0.3, 200.0);
        g_simState.alphaDeg = c.alpha;
        g_simState.betaFoldedDeg = c.beta;
        g_bodyState.w = c.w;
        Frames(1);
        EXPECT_NEAR(g_engines[0].incidenceInstability, c.left, 1e-9) << c.alpha << " " << c.beta;
        EXPECT_NEAR(g_engines[1].incidenceInstability, c.right, 1e-9) << c.alpha << " " << c.beta;
    }
}

// While the incidence makes the engines unstable, each whole second of the
// clock is a tick: at sea level an instability of 4.6 and the bonus of 2
// start a pop stall for a draw up to 6; the afterburner's light-off beyond
// its envelope (risk 40 at 47727 ft, bonus 10) for a draw up to 50.
TEST_F(CompressorStalls, TicksOfHighIncidenceAndAnAfterburnerLitOutsideItsEnvelopeDrawToo) {
    for (int draw : {7, 6}) {
        SetUp();
        Flying(0.0, 0.3, 200.0);
        g_simState.alphaDeg = 45.0;
        g_simState.zuluTime = 1000.9375;
        g_engineMalfunction.previousWholeSecond = 1000.0;
        Frames(1);  // the tick from 1000 to 1001 comes next
        EXPECT_EQ(g_engineMalfunction.incidenceTick, 0.0);
        SeedWhoseFirstDraw([draw](int r) { return r % 100 + 1 == draw; });
        Frames(1);
        EXPECT_EQ(g_engineMalfunction.incidenceTick, 1.0);
        EXPECT_EQ(g_engines[0].popStall, draw == 6 ? 1.0 : 0.0) << draw;
    }
    for (int draw : {51, 50}) {
        SetUp();
        Flying(47727.272727272728, 0.8, 250.0);
        Running(98.0);
        g_failureOptions.realisticEnginesOn = 0.0;  // no pop stall from moving the levers
        Levers(100.0);
        EXPECT_EQ(g_engines[0].afterburnerFraction, 0.0);  // not at full speed
        g_failureOptions.realisticEnginesOn = 1.0;
        Running(100.0);
        SeedWhoseFirstDraw([draw](int r) { return r % 100 + 1 == draw; });
        Frames(1);
        EXPECT_EQ(g_engineMalfunctions[0].afterburnerLightOff, 1.0);
        EXPECT_EQ(g_engines[0].popStall, draw == 50 ? 1.0 : 0.0) << draw;
        EXPECT_EQ(g_engines[0].combustion, 1.0);
        Frames(1);  // the pop stall puts the afterburner out
        EXPECT_EQ(g_engines[0].afterburnerFraction == 0.0, draw == 50) << draw;
    }
}

// A pop stalled engine above 85 % bangs twice a second; the n-th bang
// flames it out when n exceeds a draw of 1 to 15: never at the first, for
// certain by the 16th. Its mixture is closed and the pop stall ends.
TEST_F(CompressorStalls, PopStallBangsFlameTheEngineOut) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SetUp();
        Running(100.0);
        EngineState& e = g_engines[0];
        EngineMalfunctionUnit& m = g_engineMalfunctions[0];
        e.popStall = m.previousPopStall = 1.0;  // the depth draw of 0 keeps 90 % of the speed
        crt::srand(seed);
        std::vector<double> bangTimes;
        double bangs = 0.0;
        for (int frame = 0; frame < 200; ++frame) {
            Frames(1);
            if (m.bangCount > bangs) bangTimes.push_back(g_simState.zuluTime);
            bangs = m.bangCount;
            if (e.combustion == 0.0) break;
        }
        ASSERT_EQ(e.combustion, 0.0) << seed;
        EXPECT_GE(e.engineSpeed, 89.9);
        EXPECT_GE(bangTimes.size(), 2u) << seed;
        EXPECT_LE(bangTimes.size(), 16u) << seed;
        for (std::size_t k = 1; k < bangTimes.size(); ++k)
            EXPECT_NEAR(bangTimes[k] - bangTimes[k - 1], 0.5, kDt) << seed;
        EXPECT_EQ(e.popStall, 0.0);
        EXPECT_EQ(e.flameOutPulse, 0.0);  // a flame-out of its own
        EXPECT_EQ(Written("def 267"), 0.0);
        Frames(1);
        EXPECT_EQ(m.bangCount, 0.0);
    }
}

// At or below 55 % a pop stall ends; while it lasts it takes 10 to 30 % of
// the speed, drawn at its onset.
TEST_F(CompressorStalls, APopStallSlowsTheEngineAndEndsAtLowSpeed) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SetUp();
        Running(100.0);
        g_engines[0].popStall = 1.0;
        crt::srand(seed);
        Frames(7);  // before the second bang
        const double depth = 1.0 - InterpolateLinear(g_engineMalfunctions[0].depthDraw, 0.0, 10.0, 0.1, 0.3);
        EXPECT_GE(depth, 0.7);
        EXPECT_LE(depth, 0.88);
        EXPECT_NEAR(g_engines[0].popStallFactor, depth, 0.06) << seed;
        EXPECT_EQ(g_engines[0].popStall, 1.0);
        EXPECT_EQ(g_engines[1].popStallFactor, 1.0);
    }
    Running(50.0);
    Frames(1);
    EXPECT_EQ(g_engines[0].popStall, 0.0);
    EXPECT_EQ(g_engineMalfunctions[0].bangCount, 0.0);
}

// The locked stall needs an engine below 80 %, an equivalent airspeed below
// 220 kt, 15000 ft and more and an incidence above 15 degrees; then its
// chance per frame is up to 5 %. While stalled, the engine's fuel flow in
// the simulator is held at 240 pph.
TEST_F(CompressorStalls, TheLockedStallStartsOnlyLowAndSlowAndHigh) {
    struct Case {
        double correctedN2, keas, altitudeFt, alpha;
        bool stalls;
    };
    const Case cases[] = {
        {45.0, 0.0, 25000.0, 25.0, true},    {80.0, 0.0, 25000.0, 25.0, false},
        {45.0, 220.0, 25000.0, 25.0, false}, {45.0, 0.0, 15000.0, 25.0, false},
        {45.0, 0.0, 25000.0, 15.0, false},   {65.0, 100.0, 20000.0, 40.0, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Running(c.correctedN2);
        Flying(c.altitudeFt, 0.5, c.keas);
        g_simState.alphaDeg = c.alpha;
        crt::srand(2);
        for (int frame = 0; frame < 4000 && g_engines[0].compressorStall == 0.0; ++frame) Frames(1);
        EXPECT_EQ(g_engines[0].compressorStall, c.stalls ? 1.0 : 0.0) << c.correctedN2 << " " << c.keas;
        if (!c.stalls) continue;
        EXPECT_EQ(Written("def " + std::to_string(kCorrectedFuelFlow)), 240.0);
        Frames(5);
        EXPECT_EQ(Fake().All("def 216"), std::vector<double>{240.0});
    }
}

// A stalled engine recovers by chance when its lever comes up from idle
// (below 0.05, then 0.2 or more), or each whole second once the airspeed
// helps: at 300 kt and 15000 ft with the intake at 15 degrees the chance is
// 80 % per draw of 0.1 to 100.0; at 60 degrees it never recovers. An engine
// that stops burning leaves the stall.
TEST_F(CompressorStalls, ALockedStallRecoversByChance) {
    struct Case {
        double alpha;
        int draw;  // the draw's remainder below 1000
        bool recovers;
    };
    const Case cases[] = {{15.0, 798, true}, {15.0, 799, false}, {60.0, 0, false}};
    for (const Case& c : cases) {
        SetUp();
        Flying(15000.0, 0.5, 300.0);
        g_simState.alphaDeg = c.alpha;
        Levers(0.0);
        g_engines[0].compressorStall = 1.0;
        Fake().throttles[1] = 30.0;
        SeedWhoseFirstDraw([&c](int r) { return r % 1000 == c.draw; });
        Frames(1);
        EXPECT_EQ(g_engineMalfunctions[0].lockedStallDraw, (c.draw + 1) / 10.0);
        EXPECT_EQ(g_engines[0].compressorStall, c.recovers ? 0.0 : 1.0) << c.alpha << " " << c.draw;
    }
    // A whole second at 300 kt draws too.
    g_failureModel.secondsElapsed = 1.0;
    SeedWhoseFirstDraw([](int r) { return r % 1000 == 100; });
    Frames(1);
    EXPECT_EQ(g_engines[0].compressorStall, 1.0);  // still at 60 degrees
    g_simState.alphaDeg = 15.0;
    SeedWhoseFirstDraw([](int r) { return r % 1000 == 100; });
    Frames(1);
    EXPECT_EQ(g_engineMalfunctions[0].lockedStallDraw, 10.1);
    EXPECT_EQ(g_engines[0].compressorStall, 0.0);

    g_engines[1].compressorStall = 1.0;
    Engine(2, 60.0, false);
    Frames(1);
    EXPECT_EQ(g_engines[1].compressorStall, 0.0);
}

}  // namespace
