// ZR5B_mod.so in the host with the fake systems module: start, the data
// block, pause and view, the switch-on and the hold frame's write-back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/flight_model_run.h"

namespace {

// The simulator's motion held at these values, in the air (the write-back's
// definitions 100 to 102 and 106 to 108 return 1, -2, 150 and 0.1, 0.2, -0.3).
void PinMotionInTheAir(simhost::Host& host) {
    const std::pair<const char*, double> motion[] = {
        {"A:VELOCITY BODY X, m/s", 1.0},
        {"A:VELOCITY BODY Y, m/s", -2.0},
        {"A:VELOCITY BODY Z, m/s", 150.0},
        {"A:ROTATION VELOCITY BODY X, radians per second", 0.1},
        {"A:ROTATION VELOCITY BODY Y, radians per second", 0.2},
        {"A:ROTATION VELOCITY BODY Z, radians per second", -0.3},
    };
    for (const auto& [name, value] : motion) ASSERT_TRUE(host.Pin(name, value)) << name;
    ASSERT_TRUE(host.Pin("A:SIM ON GROUND, bool", 0.0));
}

TEST(ModuleShell, WithoutTheSystemsModuleTheStartFailsAndNothingIsWritten) {
    FlightModelRun::Options options;
    options.systemsFile = "ZT_OTHER.so";  // the same exports under another name
    FlightModelRun run(options);
    EXPECT_EQ(run.DLLStart(), 1);
    for (int i = 0; i < 3; ++i) run.Frame();
    EXPECT_EQ(run.SimFrameCallback(0.0625), 0);
    EXPECT_EQ(run.PauseCallback(true), 0);
    EXPECT_EQ(run.View(1), 0);
    EXPECT_EQ(run.DLLStop(), 0);
    run.Host().Frame();
    EXPECT_TRUE(run.NamedWrites().empty());
    EXPECT_TRUE(run.DefinitionWrites().empty());
}

TEST(ModuleShell, FramesRunFromAStartToTheStop) {
    FlightModelRun run;
    run.Frame();  // before the start: nothing
    EXPECT_TRUE(run.DefinitionWrites().empty());
    ASSERT_EQ(run.DLLStart(), 0);
    ASSERT_EQ(run.DLLStart(), 0);  // a second start replaces the first
    run.Frame();
    const std::size_t written = run.DefinitionWrites().size();
    // With both run switches off a cold and dark start: the mixtures and
    // engine speeds closed; the engines' four, the tanks' two, the two fire
    // flags, the flight controls' six surfaces, the gear's three legs (held
    // without power) and two brakes, the write-back's eleven.
    EXPECT_EQ(written, 34u);
    EXPECT_EQ(run.DLLStop(), 0);
    run.Frame();
    EXPECT_EQ(run.DefinitionWrites().size(), written);
}

TEST(ModuleShell, TheDataBlockIsThereAndZeroBeforeTheStart) {
    FlightModelRun run;
    void* first = nullptr;
    void* second = nullptr;
    EXPECT_EQ(run.GetPRXDATAAddress(&first), 0);
    EXPECT_EQ(run.GetPRXDATAAddress(&second), 0);
    EXPECT_EQ(run.GetPRXDATAAddress(nullptr), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    const unsigned char zero[sizeof(PrxDataBlock)] = {};
    EXPECT_EQ(std::memcmp(first, zero, sizeof zero), 0);

    ASSERT_EQ(run.DLLStart(), 0);
    run.Frame();
    void* after = nullptr;
    run.GetPRXDATAAddress(&after);
    EXPECT_EQ(after, first);
}

TEST(ModuleShell, ViewSetsTheVirtualCockpitFlag) {
    FlightModelRun run;
    ASSERT_EQ(run.DLLStart(), 0);
    EXPECT_EQ(run.View(0), 0);
    EXPECT_EQ(run.View(1), 0);
    const auto writes = run.NamedWrites("VC_ON");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].value, 0.0);
    EXPECT_EQ(writes[1].value, 1.0);
}

TEST(ModuleShell, EachPauseSilencesTheFortyOneChannelsInOrder) {
    FlightModelRun run;
    ASSERT_EQ(run.DLLStart(), 0);
    EXPECT_EQ(run.PauseCallback(false), 0);
    EXPECT_TRUE(run.NamedWrites("XMLSND").empty());
    EXPECT_EQ(run.PauseCallback(true), 0);
    EXPECT_EQ(run.PauseCallback(true), 0);
    const auto writes = run.NamedWrites("XMLSND");
    ASSERT_EQ(writes.size(), 82u);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].name, "XMLSND" + std::to_string(i % 41 + 1) + "_VOL");
        EXPECT_EQ(writes[i].value, -10000.0);
    }
}

TEST(ModuleShell, SimOnIsWrittenInTheFirstFrameOnly) {
    FlightModelRun run;
    ASSERT_EQ(run.DLLStart(), 0);
    for (int i = 0; i < 4; ++i) run.Frame();
    const auto writes = run.NamedWrites("SIM_ON");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].frame, 0u);
    EXPECT_EQ(writes[0].value, 1.0);
}

TEST(ModuleShell, CrashLimboKeepsSimOnAtZeroEveryFrame) {
    FlightModelRun::Options options;
    options.initial = {{"L:HXNQE CRASH LIMBO", 1.0}};
    FlightModelRun run(options);
    ASSERT_EQ(run.DLLStart(), 0);
    for (int i = 0; i < 4; ++i) run.Frame();
    const auto writes = run.NamedWrites("SIM_ON");
    ASSERT_EQ(writes.size(), 4u);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].frame, i);
        EXPECT_EQ(writes[i].value, 0.0);
    }
}

TEST(ModuleShell, TheHoldFrameWritesTheSampledMotionBackUnchanged) {
    FlightModelRun run;
    PinMotionInTheAir(run.Host());
    ASSERT_EQ(run.DLLStart(), 0);
    run.Frame();  // the first frame: the flight model is not on yet

    const auto writes = run.DefinitionWrites();
    // A cold and dark start (both run switches off): mixtures and engine
    // speeds closed; the engines' throttles, the tanks as the simulator has
    // them (its engines burnt a little of them in the frame), the fire flags,
    // the afterburner flames, the flight controls' surfaces (at rest without hydraulics, the
    // speed brake open for the cold start), the retracted legs held without
    // power, the brakes, then the write-back.
    const double tank = run.Read("A:FUEL TANK LEFT AUX QUANTITY, gallons");
    EXPECT_NEAR(tank, 291.0, 0.01);
    const std::pair<std::uint32_t, double> expected[] = {
        {267, 0.0},  {268, 0.0}, {212, 0.0}, {213, 0.0},  {263, 0.0},   {264, 0.0}, {236, tank},
        {239, tank}, {248, 0.0}, {249, 0.0}, {285, 0.0},  {286, 0.0},   {250, 0.0}, {251, 0.0},
        {287, 0.0},  {255, 0.0}, {256, 0.0}, {261, 1.0},  {243, 0.0},   {244, 0.0}, {245, 0.0},
        {246, 0.0},  {247, 0.0}, {100, 1.0}, {101, -2.0}, {102, 150.0}, {106, 0.1}, {107, 0.2},
        {108, -0.3}, {252, 0.0}, {259, 0.0}, {260, 0.0},  {258, 0.0},   {257, 0.0},
    };
    ASSERT_EQ(writes.size(), std::size(expected));
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].definition, expected[i].first) << i;
        EXPECT_DOUBLE_EQ(writes[i].value, expected[i].second) << i;
    }
}

// A module started again in flight finds SIM_ON still 1: its first frame
// after each DLLStart holds all the same, writing the simulator's motion
// back as it found it, and integrates from the next frame on.
TEST(ModuleShell, TheFirstFrameAfterEachStartHoldsWhateverSimOnSays) {
    FlightModelRun::Options options;
    options.initial = {{"L:SIM_ON", 1.0}};
    FlightModelRun run(options);
    PinMotionInTheAir(run.Host());
    const std::pair<std::uint32_t, double> sampled[] = {{100, 1.0}, {101, -2.0}, {102, 150.0},
                                                        {106, 0.1}, {107, 0.2},  {108, -0.3}};
    for (int start = 0; start < 2; ++start) {
        ASSERT_EQ(run.DLLStart(), 0);
        std::size_t from = run.DefinitionWrites().size();
        run.Frame();
        for (const auto& [definition, value] : sampled)
            EXPECT_DOUBLE_EQ(run.Written(definition, from), value) << "start " << start << ", " << definition;
        from = run.DefinitionWrites().size();
        run.Frame();
        EXPECT_NE(run.Written(102, from), 150.0) << "start " << start;
        EXPECT_EQ(run.DLLStop(), 0);
    }
}

}  // namespace
