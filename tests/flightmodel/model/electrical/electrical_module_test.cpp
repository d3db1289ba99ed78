// The electrical and oxygen systems of ZR5B_mod.so on the ground in the host:
// the simulator's battery switched through its definition and read back, the
// buses that it, the ground cart and the generators of the idling engines
// power, the oxygen gauges and their test, and the health factors' named
// variables, all through the fake systems module.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/flight_model_run.h"

namespace {

using Buses = std::array<double, 8>;

Buses BusPowerOf(const PrxDataBlock* block) {
    Buses b;
    for (int i = 0; i < 8; ++i) b[i] = block->busPower[i];
    return b;
}

class ElectricalModule : public testing::Test {
protected:
    void SetUp() override {
        FlightModelRun::Options options;
        options.onGround = true;  // ready to fly: the simulator's battery is on
        run_ = std::make_unique<FlightModelRun>(options);
        ASSERT_EQ(run_->DLLStart(), 0);
        block_ = run_->Block();
        ASSERT_NE(block_, nullptr);
    }
    void Set(const std::string& variable, double value) { ASSERT_TRUE(run_->Host().Set(variable, value)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) run_->Frame();
    }
    Buses BusPower() const { return BusPowerOf(block_); }
    double Battery() { return run_->Read("A:ELECTRICAL MASTER BATTERY, bool"); }

    std::unique_ptr<FlightModelRun> run_;
    PrxDataBlock* block_ = nullptr;
};

TEST_F(ElectricalModule, BatteryAndGroundCartPowerTheBusesThroughTheSimulatorsBattery) {
    // The first frame on the ground with both fuel shutoffs closed: battery and generators off.
    EXPECT_EQ(Battery(), 1.0);
    Frames(1);
    EXPECT_EQ(Battery(), 0.0);
    EXPECT_EQ(run_->Read("A:GENERAL ENG GENERATOR ACTIVE:1, bool"), 0.0);
    EXPECT_EQ(run_->Read("A:GENERAL ENG GENERATOR ACTIVE:2, bool"), 0.0);
    EXPECT_EQ(BusPower(), (Buses{0, 0, 0, 0, 0, 0, 0, 0}));

    Set("L:MST_BATTERY", 1.0);
    Frames(1);
    EXPECT_EQ(Battery(), 1.0);
    EXPECT_EQ(BusPower(), (Buses{0, 0, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(run_->Read("L:LOX_QTY_OFF"), 1.0);

    Set("L:MST_BATTERY", 0.0);
    Set("L:GPUH", 1.0);
    Frames(1);
    EXPECT_EQ(Battery(), 1.0);
    EXPECT_EQ(BusPower(), (Buses{1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(run_->Read("L:LOX_QTY_OFF"), 0.0);

    Set("L:GPUH", 0.0);
    Set("L:GPUP", 1.0);  // the air cart brings no electrical power
    Frames(1);
    EXPECT_EQ(Battery(), 0.0);
    EXPECT_EQ(BusPower(), (Buses{0, 0, 0, 0, 0, 0, 0, 0}));

    EXPECT_EQ(run_->Read("L:egt1_start_factor"), 1.0);
    EXPECT_EQ(run_->Read("L:egt1_factor"), 1.0);
}

TEST(ElectricalModuleGenerators, RunningEnginesPutBothGeneratorsOnLine) {
    FlightModelRun::Options options;
    options.onGround = true;  // ready to fly: both engines at idle
    options.initial = {{"L:FAKE_CUSTOM_INPUT_7", 1.0}, {"L:FAKE_CUSTOM_INPUT_8", 1.0}, {"L:L_FUELCUT", 1.0},
                       {"L:R_FUELCUT", 1.0},           {"L:L_GEN", 1.0},               {"L:R_GEN", 1.0}};
    FlightModelRun run(options);
    ASSERT_EQ(run.DLLStart(), 0);
    const auto* block = run.Block();
    ASSERT_NE(block, nullptr);

    // The first frame with the fuel shutoffs open switches on generators and battery.
    run.Frame();
    EXPECT_EQ(run.Read("A:GENERAL ENG GENERATOR ACTIVE:1, bool"), 1.0);
    EXPECT_EQ(run.Read("A:GENERAL ENG GENERATOR ACTIVE:2, bool"), 1.0);
    EXPECT_EQ(run.Read("A:ELECTRICAL MASTER BATTERY, bool"), 1.0);

    // Idle is well above the generators' cut-in (43 % plus at most 4.99 %).
    for (int i = 0; i < 16; ++i) run.Frame();
    EXPECT_EQ(BusPowerOf(block), (Buses{1, 1, 1, 1, 1, 1, 1, 1}));
    // The battery switch is off: the simulator's battery follows it.
    EXPECT_EQ(run.Read("A:ELECTRICAL MASTER BATTERY, bool"), 0.0);

    // Shutting the left generator off leaves the left AC bus on the crossover.
    ASSERT_TRUE(run.Host().Set("L:L_GEN", 0.0));
    run.Frame();
    EXPECT_EQ(BusPowerOf(block), (Buses{1, 1, 1, 1, 1, 1, 0, 1}));
}

TEST_F(ElectricalModule, OxygenGaugesInBothSeatsAndTheirTest) {
    Set("L:GPUH", 1.0);
    Set("L:OXY_ON", 1.0);
    Frames(48);  // 3 s: both gauge ramps are up

    const double liters = run_->Read("L:LOX_QTY");
    EXPECT_GT(liters, 1.99);  // drawn 2..8, a regulator using 0.25 l/h since
    EXPECT_LT(liters, 8.0);
    EXPECT_EQ(run_->Read("L:LOX_QTY_R"), liters);
    EXPECT_EQ(run_->Read("L:oxy_qty"), liters);
    const double psi = (std::fmin(liters, 6.0) - 6.0) * 20.0 + 120.0;
    EXPECT_NEAR(run_->Read("L:OXY_PRESS"), psi, 1e-9);
    EXPECT_EQ(run_->Read("L:OXY_PRESS_R"), run_->Read("L:OXY_PRESS"));

    Set("L:OXY_TEST", 1.0);
    Frames(32);
    EXPECT_EQ(run_->Read("L:LOX_QTY"), 0.0);
    EXPECT_EQ(run_->Read("L:OXY_PRESS_R"), 0.0);
    EXPECT_EQ(run_->Read("L:oxy_read_factor"), 0.0);
    EXPECT_GT(run_->Read("L:oxy_qty"), 1.99);
}

}  // namespace
