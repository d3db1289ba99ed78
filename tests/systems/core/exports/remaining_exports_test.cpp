// The exports through which the flight model writes simulation variables,
// shows texts, takes the fuel choice and reads CustomInput, called as the
// flight model calls them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "host/simconnect/server.h"
#include "interface/sentinels.h"
#include "interface/sys_exports.h"
#include "tests/systems/core/addon_files.h"

namespace {

constexpr int kReadOnly = sentinel::kCustomInputReadOnly;

class RemainingExports : public systems_test::ConfiguredSystemsTest {
protected:
    void SetUp() override {
        Start({});
        Run();
    }
    // The writes of the systems module since the last call, as (definition, variable, value).
    std::vector<std::tuple<std::uint32_t, std::string, double>> Writes() {
        std::vector<std::tuple<std::uint32_t, std::string, double>> out;
        const auto& all = host().SimConnect().Journal().setData;
        for (std::size_t i = seen_; i < all.size(); ++i)
            if (all[i].client == systems_test::kClient)
                out.emplace_back(all[i].definition, all[i].variable, all[i].value);
        seen_ = all.size();
        return out;
    }
    std::size_t seen_ = 0;
};

TEST_F(RemainingExports, SetVelAccScWritesItsDefinitionUnderEachOfItsThreeNames) {
    Writes();
    const char* names[] = {"SetVelAccSC", "SetSimVarsSC", "SetFuelQuantitiesSC"};
    std::vector<sys_export::SetDefinitionFn> fns;
    for (const char* name : names) fns.push_back(Export<sys_export::SetDefinitionFn>(name));
    ASSERT_EQ(fns.size(), 3u);
    EXPECT_EQ(fns[0], fns[1]);  // one function
    EXPECT_EQ(fns[0], fns[2]);
    EXPECT_EQ(fns[0](100, 12.5), 1);
    EXPECT_EQ(fns[1](251, -0.25), 1);
    EXPECT_EQ(fns[2](236, 80.0), 1);
    EXPECT_EQ(fns[0](99999, 1.0), 1);  // a definition nobody declared: nothing written, still 1
    using W = std::tuple<std::uint32_t, std::string, double>;
    EXPECT_EQ(Writes(), (std::vector<W>{{100, "VELOCITY BODY X", 12.5},
                                        {251, "ELEVATOR POSITION", -0.25},
                                        {236, "FUEL TANK LEFT AUX QUANTITY", 80.0}}));
}

TEST_F(RemainingExports, SetEngineVarScWritesTheEnginesDefinitionAndRefusesOtherEngines) {
    Writes();
    auto set = Export<sys_export::SetEngineVarSCFn>("SetEngineVarSC");
    EXPECT_EQ(set(212, 2, 97.5), 1);
    EXPECT_EQ(set(216, 1, 1200.0), 1);
    EXPECT_EQ(set(212, 0, 1.0), -1);
    EXPECT_EQ(set(212, 5, 1.0), -1);
    EXPECT_EQ(set(212, -3, 1.0), -1);
    EXPECT_EQ(set(2147483647, 2, 1.0), 1);  // no definition there: nothing written
    using W = std::tuple<std::uint32_t, std::string, double>;
    EXPECT_EQ(Writes(), (std::vector<W>{{213, "TURB ENG CORRECTED N2:2", 97.5},
                                        {216, "TURB ENG CORRECTED FF:1", 1200.0}}));
}

// White text for the given seconds, ending at its first zero: a count
// larger than the text reads nothing past it.
TEST_F(RemainingExports, SimTextShowsTheTextAndNothingPastIt) {
    auto text = Export<sys_export::SimTextFn>("SimText");
    const std::unique_ptr<char[]> exact(new char[5]{'B', 'i', 'n', 'g', 'o'});
    EXPECT_EQ(text("Fuel low", 9, 5), 0);
    EXPECT_EQ(text("Canopy", 100, 3), 0);
    EXPECT_EQ(text(exact.get(), 5, 2), 0);  // no terminator within the count
    EXPECT_EQ(text("Gear", 0, 1), 0);
    EXPECT_EQ(text(nullptr, 10, 1), 0);
    const auto& texts = host().SimConnect().Journal().texts;
    ASSERT_EQ(texts.size(), 5u);
    const std::pair<std::string, std::uint32_t> shown[] = {
        {"Fuel low", 9}, {"Canopy", 7}, {"Bingo", 5}, {"", 0}, {"", 0}};
    const float seconds[] = {5.0f, 3.0f, 2.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, shown[i].first) << i;
        EXPECT_EQ(texts[i].bytes, shown[i].second) << i;
        EXPECT_EQ(texts[i].seconds, seconds[i]) << i;
        EXPECT_EQ(texts[i].type, 0x101u) << i;
        EXPECT_EQ(texts[i].client, systems_test::kClient) << i;
    }
}

// The initial cockpit state cleared the read flag: the slider's 100 percent
// once, then nothing new.
TEST_F(RemainingExports, FuelSliderGivesTheValueOnceAndThenNothingNew) {
    auto fuel = Export<sys_export::FuelSliderFn>("FuelSlider");
    EXPECT_EQ(fuel(), 100.0f);
    EXPECT_EQ(fuel(), -100.0f);
    Run();
    EXPECT_EQ(fuel(), -100.0f);
}

// Ids 12 and 13 can be written, -1000 only reads; every other id ignores
// the value, and one outside 0 to 13 reads 0.
TEST_F(RemainingExports, CustomInputReadsAndWrites) {
    auto custom = Export<sys_export::CustomInputFn>("CustomInput");
    EXPECT_EQ(custom(13, kReadOnly), 0.0);  // the air starter is off: the selection becomes 0
    EXPECT_EQ(custom(13, kReadOnly), 0.0);
    EXPECT_EQ(custom(12, 1), 1.0);
    EXPECT_EQ(custom(13, 2), 2.0);
    EXPECT_EQ(custom(13, kReadOnly), 2.0);
    EXPECT_EQ(custom(12, kReadOnly), 1.0);
    EXPECT_EQ(custom(12, 0), 0.0);  // an air start ends
    EXPECT_EQ(custom(13, 0), 0.0);
    for (int id : {3, 14, -1, 1000})
        for (int value : {5, kReadOnly}) EXPECT_EQ(custom(id, value), 0.0) << id << " " << value;
    for (int id : {0, 1, 2, 5, 6, 9, 10, 11}) EXPECT_EQ(custom(id, 7), 0.0) << id;
    EXPECT_EQ(custom(7, kReadOnly), 1.0);  // ready to fly: the engine flags are set
    EXPECT_EQ(custom(8, 0), 1.0);
}

// The spoiler events set the speed-brake state that CustomInput 4 reads.
TEST_F(RemainingExports, SpoilerEventsSetTheSpeedBrake) {
    auto custom = Export<sys_export::CustomInputFn>("CustomInput");
    struct Case {
        const char* event;
        std::int32_t data;
        double speedbrake;
    };
    const Case cases[] = {
        {"SPOILERS_TOGGLE", 0, 1.0}, {"SPOILERS_TOGGLE", 0, -1.0}, {"SPOILERS_OFF", 0, 0.0},
        {"SPOILERS_TOGGLE", 0, 1.0}, {"SPOILERS_SET", 0, -1.0},    {"SPOILERS_SET", 7, 1.0},
        {"SPOILERS_ON", 0, 1.0},     {"SPOILERS_SET", -1, 1.0},
    };
    EXPECT_EQ(custom(4, kReadOnly), 0.0);
    for (const Case& c : cases) {
        Event(c.event, c.data);
        EXPECT_EQ(custom(4, kReadOnly), c.speedbrake) << c.event << " " << c.data;
    }
}

}  // namespace
