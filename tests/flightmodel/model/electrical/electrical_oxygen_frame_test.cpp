/*
 * Runs ElectricalOxygenFrame against fake simulator exports and checks bus power, battery and
 * generator states, oxygen use and the gauges. Inputs go in through the fake's L:vars and
 * simulator variables and through global records for engines, failures and flight state; results
 * come back from those records and from the fake's log of calls. The fake does not turn a battery
 * write into a battery reading, so a test sets the reading itself. Random draws come from
 * crt::rand, whose order matters where a test seeds it.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "interface/prx_data_block.h"
#include "platform/crt.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

constexpr double kDt = 0.0625;
// The fake looks variables up by their full text, so name, comma and unit must match what the
// frame asks for.
const char* const kMasterBattery = "A:ELECTRICAL MASTER BATTERY, bool";
const char* const kSimOn = "L:SIM_ON, enum";

// L:var numbers of the switches and gauges.
constexpr int kLoxQty = 17, kLoxQtyOff = 18, kOxyPress = 20, kOxyOn = 23, kOxyTest = 24, kLeftFuelCut = 47,
              kRightFuelCut = 49, kMstBattery = 145, kLeftGen = 146, kRightGen = 148, kLoxQtyRear = 167,
              kLoxQtyOffRear = 168, kOxyPressRear = 170, kOxyOnRear = 173, kGpuh = 266, kGpup = 267;

using Buses = std::array<double, 8>;

// The model state is global, so it is reset both before and after a test. Table tests call SetUp
// and TearDown again for each row, to keep one row's switches, failures and ramps from reaching
// the next.
class ElectricalOxygenFrameTest : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        g_simState.dt = kDt;
        g_simState.simOn = 1.0;
        g_simState.onGround = 1.0;
        // Drawn already, so that only the test that wants the draws sees them.
        g_electricalOxygen.generatorDelay[0] = 1.0;
        g_electricalOxygen.generatorDelay[1] = 1.0;
        // Nonzero, because an empty converter would be refilled by a random draw once L:SIM_ON
        // reads 1.
        g_electricalOxygen.oxygenQuantity = 5.0;
    }
    void TearDown() override { ResetModel(); }

    static void Switch(int index, double value) { Fake().lvarsByIndex[index] = value; }
    // Sets what the simulator reports, independently of what the frame writes. A test that wants
    // the battery on sets both this and the switch.
    static void BatteryReadsBack(double value) { Fake().simVars[kMasterBattery] = value; }
    // Clears the log before each frame, so after the call it holds the last frame only. It also
    // overwrites g_simState.dt, so a time step set by hand beforehand has no effect.
    static void Frames(int n, double dt = kDt) {
        g_simState.dt = dt;
        for (int i = 0; i < n; ++i) {
            Fake().calls.clear();
            ElectricalOxygenFrame();
        }
    }
    static Buses BusPower() {
        Buses b;
        for (int i = 0; i < 8; ++i) b[i] = g_prxData.busPower[i];
        return b;
    }
    // The one value written under this label in the last frame.
    static double Written(const std::string& what) {
        const std::vector<double> values = Fake().All(what);
        if (values.size() == 1) return values[0];
        ADD_FAILURE() << values.size() << " writes " << what;
        // NaN equals nothing, so the caller's comparison fails as well as the failure recorded
        // here, for a missing write and for a repeated one.
        return std::numeric_limits<double>::quiet_NaN();
    }
    static double Gauge(int index) { return Written("set L#" + std::to_string(index)); }
};

void NoMore() {}
void AirCartConnected() { Fake().lvarsByIndex[kGpup] = 1.0; }
void LeftEssentialDcFailed() { g_failureEffects.leftEssentialDcBusFailed = 1.0; }
void RightEssentialDcFailed() { g_failureEffects.rightEssentialDcBusFailed = 1.0; }
// Exactly at the threshold a generator must stay off; it has to be exceeded.
void EnginesAtCutIn() { g_engines[0].engineSpeed = g_engines[1].engineSpeed = 44.0; }  // delay 1 + 43
// Takes each side down by a different cause, so both kinds of failure are covered in one row.
void GeneratorAndDriveFailed() {
    g_failureEffects.leftGeneratorFailed = 1.0;
    g_failureEffects.rightEngineDriveFailed = 1.0;
}
// Only the lookup of L:vars by number is unbound; the simulator's battery variable can still be
// read.
void SwitchesUnbound() { g_sysExports.GetLVarValue = nullptr; }

// With the crossover failed, the left generator still feeds left AC, both DC entries and left
// essential DC, but right essential DC is dead until the battery is added. The right generator
// alone then reaches only right AC and right essential DC.
TEST_F(ElectricalOxygenFrameTest, BusPatterns) {
    // A generator that is on has its switch on and its engine at 60 %; the
    // battery is on when its switch is and the simulator shows it on.
    const struct {
        const char* name;
        double cart, battery, leftGenerator, rightGenerator, crossoverFailed;
        void (*more)();
        Buses bus;  // left AC, right AC, DC, left and right essential DC, DC, left and right generator
        double acPowerAvailable;
    } cases[] = {
        {"nothing on", 0, 0, 0, 0, 0, NoMore, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"battery only", 0, 1, 0, 0, 0, NoMore, {0, 0, 1, 1, 1, 1, 0, 0}, 0},
        // The simulator has not yet shown the battery that the cart switches on.
        {"ground cart, battery switch off", 1, 0, 0, 0, 0, NoMore, {1, 1, 1, 1, 1, 1, 0, 0}, 1},
        {"ground cart, crossover failed", 1, 0, 0, 0, 1, NoMore, {1, 0, 1, 1, 1, 1, 0, 0}, 1},
        {"ground air cart only", 0, 0, 0, 0, 0, AirCartConnected, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"left generator only", 0, 0, 1, 0, 0, NoMore, {1, 1, 1, 1, 1, 1, 1, 0}, 1},
        {"left generator, crossover failed", 0, 0, 1, 0, 1, NoMore, {1, 0, 1, 1, 0, 1, 1, 0}, 1},
        {"left generator and battery, crossover failed", 0, 1, 1, 0, 1, NoMore, {1, 0, 1, 1, 1, 1, 1, 0}, 1},
        // The DC bus hangs on the left side and, through the crossover, the right.
        {"right generator, crossover failed", 0, 0, 0, 1, 1, NoMore, {0, 1, 0, 0, 1, 0, 0, 1}, 1},
        {"both generators", 0, 0, 1, 1, 0, NoMore, {1, 1, 1, 1, 1, 1, 1, 1}, 1},
        {"left essential DC failed", 1, 0, 0, 0, 0, LeftEssentialDcFailed, {1, 1, 1, 0, 1, 1, 0, 0}, 1},
        {"right essential DC failed", 1, 1, 1, 1, 0, RightEssentialDcFailed, {1, 1, 1, 1, 0, 1, 1, 1}, 1},
        {"engines at the cut-in speed", 0, 0, 1, 1, 0, EnginesAtCutIn, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"generator and drive failed", 0, 0, 1, 1, 0, GeneratorAndDriveFailed, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        // Unbound switches read -1: no generator, and the cart's -1 takes the
        // battery off the DC buses even while the simulator's battery is on.
        {"switches unbound, battery reads on", 0, 1, 0, 0, 0, SwitchesUnbound, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Switch(kGpuh, c.cart);
        Switch(kMstBattery, c.battery);
        // A single frame runs per row, so the reading is given the switch's value at once.
        BatteryReadsBack(c.battery);
        Switch(kLeftGen, c.leftGenerator);
        Switch(kRightGen, c.rightGenerator);
        g_engines[0].engineSpeed = g_engines[1].engineSpeed = 60.0;
        g_failureEffects.acCrossoverFailed = c.crossoverFailed;
        // Runs after the common setup, since a row may replace the engine speeds or switches set
        // above.
        c.more();
        Frames(1);
        EXPECT_EQ(BusPower(), c.bus) << c.name;
        EXPECT_EQ(g_electrical.acPowerAvailable, c.acPowerAvailable) << c.name;
        // The last two bus entries mirror the generator flags, so the expected pattern serves for
        // both.
        EXPECT_EQ(g_electrical.leftGeneratorOn, c.bus[6]) << c.name;
        EXPECT_EQ(g_electrical.rightGeneratorOn, c.bus[7]) << c.name;
        TearDown();
    }
}

// Bus power and acPowerAvailable are separate results: in the air a connected cart still feeds
// both AC buses, yet acPowerAvailable stays 0.
TEST_F(ElectricalOxygenFrameTest, TheGroundCartCountsForAcPowerOnlyOnTheGround) {
    Switch(kGpuh, 1.0);
    g_simState.onGround = 0.0;
    Frames(1);
    EXPECT_EQ(g_electrical.batteryOn, 0.0);  // as the simulator shows it
    EXPECT_EQ(BusPower(), (Buses{1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(g_electrical.acPowerAvailable, 0.0);
}

TEST_F(ElectricalOxygenFrameTest, WritesTheSimulatorsBatteryThenReadsItBack) {
    const struct {
        const char* name;
        double cart, batterySwitch, batteryFailed, written;
    } cases[] = {
        {"switch off", 0, 0, 0, 0},
        {"switch on", 0, 1, 0, 1},
        {"switch on, battery failed", 0, 1, 1, 0},
        {"ground cart, switch off", 1, 0, 0, 1},
        {"ground cart, battery failed", 1, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        Switch(kGpuh, c.cart);
        Switch(kMstBattery, c.batterySwitch);
        g_failureEffects.batteryFailed = c.batteryFailed;
        Frames(1);
        // Comparing the whole list also proves that the battery was written exactly once in the
        // frame.
        EXPECT_EQ(Fake().All("def 279"), std::vector<double>{c.written}) << c.name;
        TearDown();
    }
    SetUp();

    // The write goes out before the read-back, and batteryOn is what the
    // simulator shows, not the switch.
    Switch(kMstBattery, 1.0);
    BatteryReadsBack(0.0);
    Frames(1);
    const std::vector<FakeExports::Call>& calls = Fake().calls;
    // Gives the position of the first call with this label, or the size of the log when there is
    // none.
    const auto at = [&](const std::string& what) {
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].what == what) return i;
        return calls.size();
    };
    EXPECT_LT(at("def 279"), at(kMasterBattery));
    // Without this check a missing read would pass the comparison above, because its position
    // would be the size of the log.
    EXPECT_LT(at(kMasterBattery), calls.size());
    EXPECT_EQ(g_electrical.batteryOn, 0.0);
    EXPECT_EQ(g_prxData.busPower[2], 0.0);
    BatteryReadsBack(1.0);
    Frames(1);
    EXPECT_EQ(g_electrical.batteryOn, 1.0);
    EXPECT_EQ(g_prxData.busPower[2], 1.0);
    // The unbound export's sentinel is no battery.
    BatteryReadsBack(-1234.5678);
    Frames(1);
    // A plain test for nonzero would take -1234.5678 for a battery that is on.
    EXPECT_EQ(g_electrical.batteryOn, 0.0);
}

// simOn at 0 marks the first frame. One open shutoff is enough to switch on both generators and
// the battery.
TEST_F(ElectricalOxygenFrameTest, FirstFrameOnTheGroundSetsGeneratorsAndBatteryFromTheFuelShutoffs) {
    const struct {
        const char* name;
        double leftFuel, rightFuel, on;
    } cases[] = {
        {"both closed", 0, 0, 0},
        {"left open", 1, 0, 1},
        {"right open", 0, 1, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        g_simState.simOn = 0.0;
        g_electricalOxygen.generatorDelay[0] = 0.0;  // not drawn in this frame
        // Starts from the opposite of the expected state, as does the battery reading below, so a
        // frame that changes nothing fails.
        g_electrical.leftGeneratorOn = 1.0 - c.on;
        g_electrical.rightGeneratorOn = 1.0 - c.on;
        // Neither on nor off, so any update of the flag in this frame would show.
        g_electrical.batteryOn = 0.5;  // not read back in this frame
        Switch(kLeftFuelCut, c.leftFuel);
        Switch(kRightFuelCut, c.rightFuel);
        BatteryReadsBack(1.0 - c.on);
        Frames(1);
        const std::vector<FakeExports::Call> defs = {{"def 279", c.on}, {"def 271", c.on}, {"def 272", c.on}};
        std::vector<FakeExports::Call> written;
        // Keeps only the writes to simulator definitions; the gauge writes of the same frame do
        // not matter here.
        for (const FakeExports::Call& w : Fake().Writes())
            if (w.what.compare(0, 4, "def ") == 0) written.push_back(w);
        // Fatal on purpose: the loop below indexes written up to defs.size().
        ASSERT_EQ(written.size(), defs.size()) << c.name;
        for (size_t i = 0; i < defs.size(); ++i) {
            EXPECT_EQ(written[i].what, defs[i].what) << c.name;
            EXPECT_EQ(written[i].value, defs[i].value) << c.name;
        }
        EXPECT_EQ(g_electrical.leftGeneratorOn, c.on) << c.name;
        EXPECT_EQ(g_electrical.rightGeneratorOn, c.on) << c.name;
        EXPECT_EQ(g_electrical.batteryOn, 0.5) << c.name;
        EXPECT_EQ(g_electricalOxygen.generatorDelay[0], 0.0) << c.name;
        for (const std::string& read : Fake().Reads()) EXPECT_NE(read, kMasterBattery) << c.name;
        TearDown();
    }
}

// The left shutoff is closed, which on the ground would count toward switching the sources off. In
// the air the flags keep their preset values, and the buses are still worked out from them.
TEST_F(ElectricalOxygenFrameTest, AnAirborneFirstFrameLeavesTheSources) {
    g_simState.simOn = 0.0;
    g_simState.onGround = 0.0;
    g_electrical.leftGeneratorOn = 1.0;
    g_electrical.batteryOn = 1.0;
    Switch(kLeftFuelCut, 0.0);
    Frames(1);
    for (const FakeExports::Call& w : Fake().Writes()) EXPECT_NE(w.what.compare(0, 4, "def "), 0) << w.what;
    EXPECT_EQ(BusPower(), (Buses{1, 1, 1, 1, 1, 1, 1, 0}));
}

TEST_F(ElectricalOxygenFrameTest, GeneratorDelaysAreDrawnOnceAsFractionsOfAPercent) {
    // Zero means not yet drawn, so the first frame draws the left delay and then the right.
    g_electricalOxygen.generatorDelay[0] = g_electricalOxygen.generatorDelay[1] = 0.0;
    Switch(kLeftGen, 1.0);
    Switch(kRightGen, 1.0);
    crt::srand(1);  // rand: 41, 18467, ...
    // 41 % 500 / 100 and 467 / 100: the left cuts in above 43.41 %, the right above 47.67 %.
    const struct {
        double left, right, leftOn, rightOn;
    } speeds[] = {
        {43.40, 47.66, 0, 0},
        {43.42, 47.68, 1, 1},
        {43.40, 47.68, 0, 1},
    };
    // The rows run on without a reset. The last one drops the left engine just under its threshold
    // again, so its generator must go off while the right one stays on, and the delays checked
    // afterwards must still be those of the first frame.
    for (const auto& s : speeds) {
        g_engines[0].engineSpeed = s.left;
        g_engines[1].engineSpeed = s.right;
        Frames(1);
        EXPECT_EQ(g_electrical.leftGeneratorOn, s.leftOn) << s.left;
        EXPECT_EQ(g_electrical.rightGeneratorOn, s.rightOn) << s.right;
    }
    EXPECT_EQ(g_electricalOxygen.generatorDelay[0], 0.41);
    EXPECT_EQ(g_electricalOxygen.generatorDelay[1], 4.67);
}

TEST_F(ElectricalOxygenFrameTest, OxygenQuantityIsDrawnWhileTheFlightRunsAndTheConverterIsEmpty) {
    g_electricalOxygen.oxygenQuantity = 0.0;
    crt::srand(1);
    // g_simState.simOn is already 1 here, so the draw depends on the named variable. This frame
    // must not use up a random number either, or the next would not get 41.
    Frames(1);  // L:SIM_ON reads 0
    EXPECT_EQ(g_electricalOxygen.oxygenQuantity, 0.0);
    Fake().simVars[kSimOn] = 1.0;
    Frames(1);
    EXPECT_EQ(g_electricalOxygen.oxygenQuantity, 8.0);  // 41 % 7 + 2
    Frames(1);
    EXPECT_EQ(g_electricalOxygen.oxygenQuantity, 8.0);  // drawn only while empty
    g_electricalOxygen.oxygenQuantity = 0.0;            // used up
    Frames(1);
    // 18467 % 7 is 1. The draws range from 2 to 8 liters.
    EXPECT_EQ(g_electricalOxygen.oxygenQuantity, 3.0);  // 18467 % 7 + 2
}

TEST_F(ElectricalOxygenFrameTest, EachRegulatorUsesAQuarterLiterPerHourOnBatteryPower) {
    Switch(kMstBattery, 1.0);
    BatteryReadsBack(1.0);
    Switch(kOxyOn, 1.0);
    // 3600 frames of 1 s make one hour: 5 - 0.25 = 4.75. The tolerance covers the rounding of that
    // many small subtractions.
    Frames(3600, 1.0);
    EXPECT_NEAR(g_electricalOxygen.oxygenQuantity, 4.75, 1e-9);

    // Both regulators on, 2 liters: 4 hours to empty.
    Switch(kOxyOnRear, 1.0);
    g_electricalOxygen.oxygenQuantity = 2.0;
    Frames(3 * 3600, 1.0);
    EXPECT_NEAR(g_electricalOxygen.oxygenQuantity, 0.5, 1e-9);
    // One second short of four hours, what remains is one second's use of both regulators, 0.5 /
    // 3600 = 1 / 7200 liter.
    Frames(3599, 1.0);
    EXPECT_NEAR(g_electricalOxygen.oxygenQuantity, 1.0 / 7200.0, 1e-9);
    // The first frame uses up the rest and the second must not take the quantity below 0. L:SIM_ON
    // reads 0 in this test, so the empty converter is not refilled by a draw.
    Frames(2, 1.0);
    EXPECT_EQ(g_electricalOxygen.oxygenQuantity, 0.0);

    // Without the battery nothing flows.
    g_electricalOxygen.oxygenQuantity = 2.0;
    BatteryReadsBack(0.0);
    Switch(kMstBattery, 0.0);
    Frames(3600, 1.0);
    EXPECT_EQ(g_electricalOxygen.oxygenQuantity, 2.0);
}

// Pressure is 20 psi per liter up to 6 liters and flat above: 3 liters give 60 psi, 10 liters
// still 120.
TEST_F(ElectricalOxygenFrameTest, GaugesShowQuantityAndPressureInBothSeats) {
    Switch(kGpuh, 1.0);
    // Both ramps start at full, so the gauges show the true values from the first frame instead of
    // after 2 s.
    g_electricalOxygen.oxygenReadFactor = 1.0;
    g_electricalOxygen.oxygenGaugePower = 1.0;
    const struct {
        double liters, psi;
    } cases[] = {{10.0, 120.0}, {6.0, 120.0}, {3.0, 60.0}, {2.0, 40.0}, {0.5, 10.0}, {0.0, 0.0}};
    for (const auto& c : cases) {
        g_electricalOxygen.oxygenQuantity = c.liters;
        Frames(1);
        EXPECT_EQ(Gauge(kLoxQty), c.liters);
        EXPECT_EQ(Gauge(kOxyPress), c.psi) << c.liters;
        EXPECT_EQ(Gauge(kLoxQtyRear), c.liters);
        EXPECT_EQ(Gauge(kOxyPressRear), c.psi) << c.liters;
        EXPECT_EQ(Written("set L:oxy_qty"), c.liters);
        EXPECT_EQ(Written("set L:oxy_press"), c.psi);
    }
    EXPECT_EQ(Gauge(kLoxQtyOff), 0.0);
    EXPECT_EQ(Gauge(kLoxQtyOffRear), 0.0);
    EXPECT_EQ(Written("set L:oxy_read_factor"), 1.0);

    // The complete write sequence of the last frame: battery first, then the front gauges, the
    // rear gauges and the named variables. An added, dropped or moved write fails here.
    const std::vector<std::string> order = {
        "def 279",   "set L#18",  "set L#17",      "set L#20",        "set L#168",
        "set L#167", "set L#170", "set L:oxy_qty", "set L:oxy_press", "set L:oxy_read_factor"};
    std::vector<std::string> written;
    for (const FakeExports::Call& w : Fake().Writes()) written.push_back(w.what);
    EXPECT_EQ(written, order);
}

TEST_F(ElectricalOxygenFrameTest, TheTestSwitchRunsBothGaugesDownInTwoSeconds) {
    Switch(kGpuh, 1.0);
    g_electricalOxygen.oxygenQuantity = 4.0;
    Frames(32);  // both ramps up from 0 at load
    EXPECT_EQ(g_electricalOxygen.oxygenReadFactor, 1.0);
    EXPECT_EQ(g_electricalOxygen.oxygenGaugePower, 1.0);

    Switch(kOxyTest, 1.0);
    // Half of the 2 s ramp, so the factor is 0.5: 4 liters show as 2 and 80 psi as 40.
    Frames(16);
    EXPECT_EQ(Gauge(kLoxQty), 2.0);
    EXPECT_EQ(Gauge(kOxyPress), 40.0);
    EXPECT_EQ(Gauge(kOxyPressRear), 40.0);
    EXPECT_EQ(Written("set L:oxy_read_factor"), 0.5);
    Frames(16);
    EXPECT_EQ(Gauge(kLoxQty), 0.0);
    EXPECT_EQ(Gauge(kOxyPressRear), 0.0);
    EXPECT_EQ(Written("set L:oxy_qty"), 4.0);  // without the test factor
    EXPECT_EQ(Written("set L:oxy_press"), 80.0);

    Switch(kOxyTest, 0.0);
    Frames(32);
    EXPECT_EQ(Gauge(kLoxQty), 4.0);
}

TEST_F(ElectricalOxygenFrameTest, OnTheBatteryAloneTheGaugesReadOnlyWhileTheTestSwitchIsHeldDown) {
    Switch(kMstBattery, 1.0);
    BatteryReadsBack(1.0);
    g_electricalOxygen.oxygenQuantity = 4.0;
    // Preset to full so that only the gauge power ramp, which starts at 0, decides what the gauges
    // show.
    g_electricalOxygen.oxygenReadFactor = 1.0;
    Frames(32);
    EXPECT_EQ(Gauge(kLoxQty), 0.0);
    EXPECT_EQ(Gauge(kLoxQtyOff), 1.0);
    EXPECT_EQ(Gauge(kLoxQtyOffRear), 1.0);

    // The opposite throw from the 1.0 that runs the gauges down; this one powers them without AC.
    Switch(kOxyTest, -1.0);
    Frames(16);
    EXPECT_EQ(g_electricalOxygen.oxygenGaugePower, 0.5);
    EXPECT_EQ(Gauge(kLoxQty), 2.0);
    Frames(16);
    EXPECT_EQ(Gauge(kLoxQty), 4.0);
    EXPECT_EQ(Gauge(kOxyPress), 80.0);

    Switch(kOxyTest, 0.0);
    // Releasing the switch lets the power ramp fall at the same rate: 8 of 32 frames take off a
    // quarter.
    Frames(8);
    EXPECT_EQ(g_electricalOxygen.oxygenGaugePower, 0.75);
}

TEST_F(ElectricalOxygenFrameTest, AFrameWithoutTimeHoldsEveryRampAndTheQuantity) {
    Switch(kMstBattery, 1.0);
    BatteryReadsBack(1.0);
    Switch(kOxyOn, 1.0);
    Switch(kOxyOnRear, 1.0);
    Switch(kOxyTest, 1.0);
    g_electricalOxygen.oxygenQuantity = 3.0;
    // Both ramps start half way, so a move in either direction would show. The two switch
    // positions pull the ramps different ways, and both regulators are on so that oxygen use is
    // tested as well.
    g_electricalOxygen.oxygenReadFactor = 0.5;
    g_electricalOxygen.oxygenGaugePower = 0.5;
    Frames(4, 0.0);
    EXPECT_EQ(g_electricalOxygen.oxygenQuantity, 3.0);
    EXPECT_EQ(g_electricalOxygen.oxygenReadFactor, 0.5);
    EXPECT_EQ(g_electricalOxygen.oxygenGaugePower, 0.5);

    Switch(kOxyTest, -1.0);
    Frames(4, 0.0);
    EXPECT_EQ(g_electricalOxygen.oxygenReadFactor, 0.5);
    EXPECT_EQ(g_electricalOxygen.oxygenGaugePower, 0.5);
}

}  // namespace
