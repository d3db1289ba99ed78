// What the systems module declares when its connection opens: the system
// events, the Add-ons menu, the data definitions, the client-data areas,
// the masking of the flight-control events and the "Tab" gate.
#include <gtest/gtest.h>

#include "host/world/vars/units.h"
#include "host/world/vars/variable_ref.h"
#include "tests/systems/core/systems_host.h"

namespace {

using simconnect::DataType;
using systems_test::kClient;
using systems_test::StubConfig;
using Datum = simhost::SimConnectServer::Datum;

// Started, with the OPEN handled (the first frame).
class ConnectionSetup : public systems_test::SystemsTest {
protected:
    void SetUp() override { Start(StubConfig(dir_.Path()), 1); }
    simhost::SimConnectServer& server() { return host().SimConnect(); }
};

// Flattens a definition into one line, so that a failed comparison prints names, units and types
// instead of raw bytes. Order counts, because the entries are joined as they come. An empty list
// gives an empty string, which is how the cases with no entries match ids that were never
// declared.
std::string Describe(const std::vector<Datum>& entries) {
    std::string out;
    for (const Datum& d : entries)
        out += d.name + " (" + d.unit + ", " + std::to_string(static_cast<int>(d.type)) + "); ";
    return out;
}

TEST_F(ConnectionSetup, SubscribesTheSystemEventsAndBuildsTheMenu) {
    EXPECT_EQ(server().SubscribedSystemEvents(kClient),
              (std::vector<std::string>{"SimStart", "SimStop", "Pause", "View", "Sound", "PositionChanged",
                                        "CrashReset", "ObjectAdded", "ObjectRemoved"}));
    // The whole list is compared, so an extra, missing or reordered item fails. The first entry is
    // the menu's heading, and the other five are its commands.
    EXPECT_EQ(server().MenuItems(),
              (std::vector<std::string>{"Orvane ZR-5B", "Air Starter On/Off", "Engine 1 Starter Selection",
                                        "Engine 2 Starter Selection", "Reload Trim Slider Settings",
                                        "Set Afterburner Threshold"}));
}

TEST_F(ConnectionSetup, DeclaresTheDataDefinitionsWithTheirLayouts) {
    const DataType f = DataType::FLOAT64, s = DataType::STRING256;
    struct Case {
        std::uint32_t id;
        std::vector<Datum> entries;
    };
    // Each run of ids is sampled, with its first and last members among the samples, and the ids
    // just outside (9, 99, 115, 288) must stay empty. Units are part of the layout: definition 0
    // takes the latitude in radians but the longitude in degrees, while definition 5 takes both in
    // radians.
    const Case cases[] = {
        {0,
         {{"IS USER SIM", "bool", f},
          {"PLANE LATITUDE", "radians", f},
          {"PLANE LONGITUDE", "degrees", f},
          {"PLANE ALTITUDE", "meters", f},
          {"PLANE PITCH DEGREES", "radians", f},
          {"PLANE BANK DEGREES", "radians", f},
          {"PLANE HEADING DEGREES TRUE", "radians", f},
          {"NAV GS LATLONALT:2", "", DataType::LATLONALT}}},
        {4, {{"IS USER SIM", "bool", f}, {"ATC MODEL", "", s}, {"title", "", s}}},
        {5,
         {{"PLANE LATITUDE", "radians", f},
          {"PLANE LONGITUDE", "radians", f},
          {"PLANE ALTITUDE", "meters", f},
          {"COM STANDBY FREQUENCY:2", "MHz", f},
          {"IS USER SIM", "bool", f}}},
        {8, {{"KOHLSMAN SETTING MB:3", "inHg", f}}},
        {100, {{"VELOCITY BODY X", "m/s", f}}},
        {108, {{"ROTATION VELOCITY BODY Z", "radians per second", f}}},
        {114, {{"ACCELERATION WORLD Z", "meters per second squared", f}}},
        {201, {{"TURB ENG N1:2", "percent", f}}},
        {213, {{"TURB ENG CORRECTED N2:2", "percent", f}}},
        {219, {{"TURB ENG CORRECTED FF:4", "pounds per hour", f}}},
        {236, {{"FUEL TANK LEFT AUX QUANTITY", "gallons", f}}},
        {246, {{"BRAKE LEFT POSITION", "Percent over 100", f}}},
        {253,
         {{"TRAILING EDGE FLAPS LEFT PERCENT", "percent", f},
          {"TRAILING EDGE FLAPS RIGHT PERCENT", "percent", f}}},
        {272, {{"GENERAL ENG GENERATOR ACTIVE:2", "bool", f}}},
        {278, {{"GENERAL ENG EXHAUST GAS TEMPERATURE:4", "celsius", f}}},
        {287, {{"ELEVATOR TRIM POSITION", "percent over 100", f}}},
        {9, {}},
        {99, {}},
        {115, {}},
        {288, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Datum> got = server().DataDefinition(kClient, c.id);
        EXPECT_EQ(Describe(got), Describe(c.entries)) << "definition " << c.id;
    }
}

// Each definition the module or ZR5B_mod reads or writes names a variable,
// index and unit the simulator has.
TEST_F(ConnectionSetup, EveryDeclaredVariableIsOneTheSimulatorHas) {
    const simhost::SimVars& vars = host().impl().vars;
    std::size_t definitions = 0;
    // The bound is the last declared id. Gaps such as 9 to 99 come back empty and are skipped, so
    // the loop alone would not notice a definition that went missing; the count after it does.
    for (std::uint32_t id = 0; id <= 287; ++id) {
        const std::vector<Datum> entries = server().DataDefinition(kClient, id);
        if (entries.empty()) continue;
        ++definitions;
        for (const Datum& d : entries) {
            std::string name;
            std::int32_t index = 0;
            // A name such as "TURB ENG N1:2" has to be split before the lookup, since the variable
            // is found by its bare name and the 2 is checked separately. A failed split ends the
            // test, because nothing after it would have a usable name.
            ASSERT_TRUE(simhost::SplitIndex(d.name, &name, &index)) << d.name;
            const std::int32_t var = vars.Find(name);
            EXPECT_TRUE(vars.HasIndex(var, index)) << id << ": " << d.name;
            // Strings and LATLONALT entries carry an empty unit, so only the FLOAT64 entries are
            // checked for units. The test on var is needed because the expectation above does not
            // stop the loop, and an unknown name must not be used to look up a definition.
            if (d.type == DataType::FLOAT64 && var >= 0) {
                EXPECT_TRUE(
                    simhost::units::Compatible(vars.Def(var)->unitClass, simhost::units::Find(d.unit)))
                    << id << ": " << d.name << " in " << d.unit;
            }
        }
    }
    EXPECT_EQ(definitions, 9u + 15u + 88u);  // 0 to 8, 100 to 114, 200 to 287
}

// The pairs read as byte offset and size: {0, 48} spans the whole 48-byte area and {0, 352} the
// whole 352-byte one.
TEST_F(ConnectionSetup, CreatesTheToolAreasAndMapsThePilotClientsArea) {
    using Entries = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    EXPECT_EQ(server().AreaBytes("ORVANE_QDRX").size(), 48u);
    EXPECT_EQ(server().AreaBytes("ORVANE_PRX_QDRX").size(), 352u);
    EXPECT_TRUE(server().AreaBytes("SquawkBox Data").empty());  // the pilot client's to create
    EXPECT_EQ(server().ClientDataDefinition(kClient, 0), (Entries{{0, 1}}));
    EXPECT_EQ(server().ClientDataDefinition(kClient, 1), (Entries{{1, 1}}));
    EXPECT_EQ(server().ClientDataDefinition(kClient, 2), (Entries{{17, 1}}));
    EXPECT_EQ(server().ClientDataDefinition(kClient, 3), (Entries{{19, 1}}));
    EXPECT_EQ(server().ClientDataDefinition(kClient, 4), (Entries{{0, 48}}));
    EXPECT_EQ(server().ClientDataDefinition(kClient, 5), (Entries{{0, 352}}));
    // Definitions 6 and 16 are the two ends of a run of eight-byte slots. Ten steps of 8 from 264
    // lead to 344, and 344 + 8 = 352 is exactly the end of the larger area, so 17 has to be empty.
    EXPECT_EQ(server().ClientDataDefinition(kClient, 6), (Entries{{264, 8}}));
    EXPECT_EQ(server().ClientDataDefinition(kClient, 16), (Entries{{344, 8}}));
    EXPECT_TRUE(server().ClientDataDefinition(kClient, 17).empty());
}

// ---- masking of the flight-control events ----

struct MaskCase {
    const char* event;
    bool maskedWithFlightModel;
    bool maskedWithout;
};

// The AXIS_ prefix does not decide the outcome: the elevator, rudder and throttle axes depend on
// the flight model, but the left brake axis is masked either way. List an event only once, because
// the test counts it by name in a log it does not clear.
const MaskCase kMaskCases[] = {
    {"AXIS_ELEVATOR_SET", true, false},
    {"AXIS_RUDDER_SET", true, false},
    {"AXIS_THROTTLE2_SET", true, false},
    {"FLAPS_INCR", true, true},
    {"SPOILERS_TOGGLE", true, true},
    {"THROTTLE_CUT", true, true},
    {"BRAKES", true, true},
    {"AXIS_LEFT_BRAKE_SET", true, true},
    {"ALL_LIGHTS_TOGGLE", true, true},
};

std::size_t Applied(simhost::Host& host, const std::string& event) {
    std::size_t n = 0;
    for (const simhost::Event* e : host.Events().OfKind("key_event")) {
        // The field may be absent, so the pointer is tested before it is read.
        const auto* name = e->Field("name");
        if (name != nullptr && std::get<std::string>(*name) == event) ++n;
    }
    return n;
}

// The simulator applies an event only when no group masked it; the axes
// stay the simulator's while no flight model flies the aircraft.
class FlightControlMasking : public systems_test::SystemsTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        simhost::HostConfig config = StubConfig(dir_.Path());
        // Set before Start, because the masking is settled when the connection opens, within the
        // one frame that Start runs. The parameter means "loaded", hence the negation.
        config.withhold.flightModel = !GetParam();
        Start(config, 1);
    }
};

TEST_P(FlightControlMasking, AxesAreMaskedOnlyWithTheFlightModelLoadedAtOpen) {
    const bool withFlightModel = GetParam();
    for (const MaskCase& c : kMaskCases) {
        const bool masked = withFlightModel ? c.maskedWithFlightModel : c.maskedWithout;
        // No frame runs between sending and counting, so the count shows what the simulator did
        // with the event itself.
        host().SimEvent(c.event, 100);
        EXPECT_EQ(Applied(host(), c.event), masked ? 0u : 1u) << c.event;
    }
}

INSTANTIATE_TEST_SUITE_P(FlightModel, FlightControlMasking, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Loaded" : "Absent";
                         });

// ---- the "Tab" gate ----

std::vector<std::string> KeysReached(simhost::Host& host) {
    std::vector<std::string> keys;
    for (const auto& k : host.impl().port.KeysReachedSimulator())
        keys.push_back(k.text + (k.down ? " down" : " up"));
    return keys;
}

// Sends a single edge, so a full keystroke takes two calls.
void Press(simhost::Host& host, const std::string& key, bool down) {
    simhost::KeyboardInput input;
    input.key = key;
    input.down = down;
    host.Keyboard(input);
}

TEST_F(ConnectionSetup, TabCapturesTheOtherKeysWhileHeldAndNeverReachesTheSimulator) {
    simhost::Host& host = this->host();
    // Group 0 is on from the start so that Tab can be noticed; group 1, which captures the other
    // keys, is on only while Tab is held.
    EXPECT_TRUE(server().InputGroupOn(kClient, 0));
    EXPECT_FALSE(server().InputGroupOn(kClient, 1));
    Press(host, "A", true);
    Press(host, "A", false);
    EXPECT_EQ(KeysReached(host), (std::vector<std::string>{"A down", "A up"}));

    Press(host, "Tab", true);
    host.Frame();  // the module takes the key down: the other keys are captured
    EXPECT_TRUE(server().InputGroupOn(kClient, 1));
    Press(host, "A", true);
    Press(host, "A", false);
    Press(host, "VK_ADD", true);
    Press(host, "VK_ADD", false);
    // The release also takes effect only once a frame has run, so group 1 is checked after it.
    Press(host, "Tab", false);
    host.Frame();
    EXPECT_FALSE(server().InputGroupOn(kClient, 1));
    // The list accumulates from the start of the test. Finding only the first two entries shows
    // that A, VK_ADD and both edges of Tab were held back.
    EXPECT_EQ(KeysReached(host), (std::vector<std::string>{"A down", "A up"}));

    Press(host, "A", true);
    EXPECT_EQ(KeysReached(host), (std::vector<std::string>{"A down", "A up", "A down"}));
}

}  // namespace
