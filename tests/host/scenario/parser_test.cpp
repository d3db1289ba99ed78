/*
 * Feeds text to ParseScenario and files to LoadScenario, then inspects the Scenario they fill in
 * or the error they return. Good input is read back field by field: host settings from s.host,
 * timed actions from s.timeline, checks from s.expectations. Bad input mostly goes through
 * ErrorOf, which parses under the name s.toml and cuts off the folder, so tables can list messages
 * as file, line, place and reason. Files named inside a scenario are looked up from the scenario's
 * own folder, which is why even plain text is parsed with a path.
 */
#include "host/scenario/parser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace simhost::scenario {
namespace {

// The folder with the test scenarios and their fixtures, set by the build as a macro.
const std::string kDir = ZR_SCENARIO_TEST_DIR;

// Parses text that must be refused and returns the message from "s.toml" on, so expected texts do
// not depend on where the sources lie. The path still begins with kDir, because relative file
// names in the text are resolved against it. If the text parses after all, the message is empty,
// find gives npos and substr throws, which ends the test as failed.
std::string ErrorOf(const std::string& text) {
    Scenario s;
    std::string error;
    EXPECT_FALSE(ParseScenario(text, kDir + "/s.toml", &s, &error));
    return error.substr(error.find("s.toml"));
}

template <typename T>
const T& As(const Action& a) {
    // Throws std::bad_variant_access if the action is of another kind, so a wrong kind fails the
    // test at once. The result refers into the action, which has to outlive it.
    return std::get<T>(a.body);
}

TEST(ScenarioParser, ReadsEveryKeyOfTheExample) {
    Scenario s;
    std::string error;
    // Stops the test on failure, as the checks below index into lists that would be empty.
    ASSERT_TRUE(LoadScenario(kDir + "/all_keys.toml", &s, &error)) << error;
    const HostConfig& h = s.host;
    EXPECT_EQ(s.run.duration, 60.0);
    EXPECT_EQ(s.run.rate, 60.0);
    // The rate is held twice, in the run settings and in the host's, and both must agree.
    EXPECT_EQ(h.rate, 60.0);
    EXPECT_EQ(h.seed, 1u);
    EXPECT_EQ(h.calendarTime, 1780315200);
    EXPECT_TRUE(h.start.onGround);
    EXPECT_EQ(h.start.latitudeDeg, 47.0);
    EXPECT_EQ(h.start.longitudeDeg, -122.0);
    EXPECT_EQ(h.start.headingDeg, 180.0);
    EXPECT_TRUE(h.start.readyToFly);
    EXPECT_EQ(h.environment.seaLevelPressureHpa, 1013.25);
    EXPECT_EQ(h.environment.surface, "asphalt");
    EXPECT_EQ(h.environment.surfaceCondition, "dry");
    // None of these is withheld; one flag set by mistake is enough to fail the line.
    EXPECT_FALSE(h.withhold.flightModel || h.withhold.clock || h.withhold.magvar || h.withhold.eyepoint ||
                 h.withhold.pdk || h.withhold.rendering || h.withhold.window || h.withhold.simconnect);

    ASSERT_EQ(h.initial.size(), 2u);  // file order
    EXPECT_EQ(h.initial[0], (std::pair<std::string, double>{"A:FUEL TANK SELECTOR:1, enum", 0.0}));
    EXPECT_EQ(h.initial[1], (std::pair<std::string, double>{"L:ALT_BARO", 29.92}));

    ASSERT_EQ(h.configFiles.size(), 3u);
    EXPECT_EQ(h.configFiles[0].path, "axis.cfg");
    const std::string axis = "[PITCH]\nNull=0.1\nResponse=0.5\n";
    // Text content is stored byte for byte, with the line ends as TOML decodes them and no
    // terminator added.
    EXPECT_EQ(h.configFiles[0].bytes, std::vector<std::uint8_t>(axis.begin(), axis.end()));
    EXPECT_EQ(h.configFiles[1].path, "general.kpdx");
    ASSERT_EQ(h.configFiles[1].bytes.size(), 20u);
    EXPECT_EQ(h.configFiles[1].bytes[0], 0x01);
    EXPECT_EQ(h.configFiles[1].bytes[14], 0x56);
    EXPECT_EQ(h.configFiles[1].bytes[15], 0x40);
    EXPECT_EQ(h.configFiles[2].path, "tcn.ktd");
    EXPECT_EQ(h.configFiles[2].bytes.size(), 20u);  // the fixture's bytes
    ASSERT_EQ(h.simFiles.size(), 1u);
    EXPECT_EQ(h.simFiles[0].path, "SimObjects/Airplanes/ZT_ZR5_B/aircraft.cfg");
    ASSERT_EQ(h.roamingFiles.size(), 1u);
    // Compares the last path component and leaves the folders before it open.
    EXPECT_EQ(h.roamingFiles[0].path.substr(h.roamingFiles[0].path.rfind('/')), "/cameras.cfg");
    EXPECT_EQ(h.roamingFiles[0].bytes.size(), 43u);  // the fixture's bytes

    EXPECT_EQ(s.record.every, 0.1);
    ASSERT_EQ(s.record.vars.size(), 4u);
    EXPECT_EQ(s.record.vars[0].name, "A:PLANE ALTITUDE, feet");
    EXPECT_EQ(s.record.vars[3].name, "B:busPower[2]");

    ASSERT_EQ(h.traffic.size(), 1u);
    EXPECT_EQ(h.traffic[0].id, 7u);
    EXPECT_EQ(h.traffic[0].atcModel, "F16C");
    EXPECT_EQ(h.traffic[0].title, "Traffic jet");
    EXPECT_EQ(h.traffic[0].altitudeFt, 5000.0);
    EXPECT_EQ(h.traffic[0].com2StandbyMhz, 118.0);
    ASSERT_EQ(h.navaids.size(), 1u);
    EXPECT_EQ(h.navaids[0].kind, NavaidKind::Ils);
    EXPECT_EQ(h.navaids[0].ident, "ISEA");
    EXPECT_EQ(h.navaids[0].frequencyMhz, 110.30);
    EXPECT_EQ(h.navaids[0].courseDeg, 163.0);
    EXPECT_EQ(h.navaids[0].glideSlopeDeg, 3.0);

    // Checks the number of entries before indexing. The lists inside use at(0), which throws on an
    // empty list, or have their size asserted first.
    ASSERT_EQ(s.timeline.size(), 5u);
    EXPECT_EQ(As<ClickAction>(s.timeline[0].actions.at(0)).customEvent, 0x11013u);
    EXPECT_EQ(As<KeyAction>(s.timeline[1].actions.at(0)).id, 65570u);
    const auto& elevator = As<SimEventAction>(s.timeline[2].actions.at(0));
    EXPECT_EQ(elevator.name, "AXIS_ELEVATOR_SET");
    // Negative event values travel as unsigned 32-bit numbers: -8000 becomes 4294959296, that is
    // 2^32 - 8000.
    EXPECT_EQ(elevator.value, static_cast<std::uint32_t>(-8000));
    // One entry can hold several actions. Their order is part of the result, since they are picked
    // by index here.
    ASSERT_EQ(s.timeline[3].actions.size(), 4u);
    EXPECT_EQ(As<SetAction>(s.timeline[3].actions[0]).var.name, "L:GPUH");
    EXPECT_EQ(As<SetAction>(s.timeline[3].actions[1]).var.name, "A:EXIT OPEN:0, percent");
    EXPECT_EQ(As<PinAction>(s.timeline[3].actions[2]).value, 100.0);
    EXPECT_EQ(As<UnpinAction>(s.timeline[3].actions[3]).var.name, "A:TURB ENG CORRECTED N2:1, percent");
    const auto& at5 = s.timeline[4].actions;
    ASSERT_EQ(at5.size(), 7u);
    EXPECT_TRUE(As<PauseAction>(at5[0]).paused);
    EXPECT_EQ(As<MenuAction>(at5[1]).text, "Set Afterburner Threshold");
    const auto& cd = As<ClientDataAction>(at5[2]);
    EXPECT_EQ(cd.area, "ORVANE_QDRX");
    // 48 bytes are room for six doubles of 8 bytes.
    ASSERT_EQ(cd.bytes.size(), 48u);
    double first, second;
    // Copies the bytes out, because a byte buffer need not be aligned for a double and must not be
    // read through a double pointer. The values are expected in the byte order of the machine.
    std::memcpy(&first, cd.bytes.data(), 8);
    std::memcpy(&second, cd.bytes.data() + 8, 8);
    EXPECT_EQ(first, 250.0);
    EXPECT_EQ(second, -1.0);
    const auto& camera = As<CameraAction>(at5[3]).camera;
    EXPECT_EQ(camera.title, "Virtual Cockpit");
    EXPECT_EQ(camera.name, "Pilot");
    EXPECT_EQ(camera.rotationDeg, (std::array<double, 3>{0.0, 0.0, 30.0}));
    EXPECT_EQ(camera.inside, true);
    const auto& controller = As<ControllerAction>(at5[4]).input;
    EXPECT_EQ(controller.device, 1);
    EXPECT_EQ(controller.button, 5);
    EXPECT_TRUE(controller.down);
    const auto& keyboard = As<KeyboardAction>(at5[5]).input;
    EXPECT_EQ(keyboard.key, "A");
    EXPECT_TRUE(keyboard.down);
    EXPECT_TRUE(std::holds_alternative<RestartAction>(at5[6].body));
    ASSERT_EQ(h.controllers.size(), 1u);  // none declared: one of the default kind
    EXPECT_EQ(h.controllers[0].name, VirtualController{}.name);

    ASSERT_EQ(s.expectations.size(), 2u);
    const auto& flap = std::get<VariableExpectation>(s.expectations[0].check);
    EXPECT_EQ(s.expectations[0].t, 10.0);
    EXPECT_EQ(flap.var.name, "L:FLAP_LEVER");
    EXPECT_EQ(flap.value, 1.0);
    EXPECT_EQ(flap.tolerance, 1e-9);
    const auto& key = std::get<EventExpectation>(s.expectations[1].check);
    // An empty t means "at the end". A missing t is refused, and so is a window on an event, so
    // "end" is the one form that leads here.
    EXPECT_FALSE(s.expectations[1].t.has_value());
    EXPECT_EQ(key.kind, "key_event");
    ASSERT_EQ(key.fields.size(), 2u);
    EXPECT_EQ(key.fields[0].first, "id");
    // The number stays an integer in the expected field; std::get would throw if it had been
    // turned into a double.
    EXPECT_EQ(std::get<std::int64_t>(key.fields[0].second), 65962);
    EXPECT_EQ(key.count, 1);
}

// Two controllers, one written out in full and one empty, show which settings come from the file
// and which from the defaults of VirtualController.
TEST(ScenarioParser, ReadsControllersAndTheSoundWithheld) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(
        ParseScenario("[withhold]\nsound = true\n"
                      "[[controller]]\nname = \"Stick\"\nguid = \"{6F1D2B61-D5A0-11CF-BFC7-444553540000}\"\n"
                      "buttons = 128\nhats = 4\nread_fails = true\n"
                      "[[controller]]\n"
                      "[[at]]\nt = 0\ncontroller = { device = 2, hat = 1, value = 0xFFFFFFFF }\n",
                      "c.toml", &s, &error))
        << error;
    EXPECT_TRUE(s.host.withhold.sound);
    ASSERT_EQ(s.host.controllers.size(), 2u);
    const VirtualController& stick = s.host.controllers[0];
    EXPECT_EQ(stick.name, "Stick");
    EXPECT_EQ(stick.instanceGuid.data1, 0x6F1D2B61u);
    EXPECT_EQ(stick.instanceGuid.data2, 0xD5A0u);
    EXPECT_EQ(stick.instanceGuid.data3, 0x11CFu);
    // The last two groups of the GUID are eight single bytes in the order written, BFC7 giving
    // 0xBF, 0xC7. The three groups before them are numbers, so their bytes are compared as values
    // above.
    const std::uint8_t data4[8] = {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(stick.instanceGuid.data4, data4, 8), 0);
    EXPECT_EQ(stick.buttons, 128u);
    EXPECT_EQ(stick.hats, 4u);
    EXPECT_TRUE(stick.readFails);
    // An empty [[controller]] table still adds a controller, with the default name.
    EXPECT_EQ(s.host.controllers[1].name, VirtualController{}.name);
    const auto& hat = As<ControllerAction>(s.timeline.at(0).actions.at(0)).input;
    EXPECT_EQ(hat.device, 2);
    EXPECT_EQ(hat.hat, 1);
    // 0xFFFFFFFF is accepted for a hat and kept as the signed 32-bit value with the same bits, -1.
    EXPECT_EQ(hat.value, -1);  // centred
}

// Traffic entering and leaving, and the simulator's sound: applied after
// the other actions of their entry, in this order.
TEST(ScenarioParser, ReadsTrafficArrivalsDeparturesAndTheSound) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(
        ParseScenario("[[at]]\nt = 2.0\nsound = false\ntraffic_remove = 7\n"
                      "traffic_add = { id = 9, atc_model = \"ZR5D\", title = \"Wingman\", latitude = 47.02, "
                      "longitude = -122.01, altitude = 6000.0, com2_standby = 118.025 }\npause = true\n",
                      "t.toml", &s, &error))
        << error;
    const auto& actions = s.timeline.at(0).actions;
    // The entry writes sound, traffic_remove, traffic_add and pause; the list holds pause, add,
    // remove and sound. The order of keys in the file therefore has no effect on the order of the
    // actions.
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_TRUE(std::holds_alternative<PauseAction>(actions[0].body));
    const TrafficObject& added = As<TrafficAddAction>(actions[1]).object;
    EXPECT_EQ(added.id, 9u);
    EXPECT_EQ(added.atcModel, "ZR5D");
    EXPECT_EQ(added.title, "Wingman");
    EXPECT_EQ(added.latitudeDeg, 47.02);
    EXPECT_EQ(added.longitudeDeg, -122.01);
    EXPECT_EQ(added.altitudeFt, 6000.0);
    EXPECT_EQ(added.com2StandbyMhz, 118.025);
    EXPECT_EQ(As<TrafficRemoveAction>(actions[2]).id, 7u);
    EXPECT_FALSE(As<SoundAction>(actions[3]).on);
    EXPECT_EQ(actions[3].line, 3);

    // Inside an inline table, the message gives the path to the key, "[[at]] traffic_add id", with
    // the line the table is on.
    EXPECT_EQ(ErrorOf("[[at]]\nt = 1\ntraffic_add = { title = \"x\" }\n"),
              "s.toml:3: [[at]] traffic_add id: missing");
    EXPECT_EQ(ErrorOf("[[at]]\nt = 1\ntraffic_add = { id = 3, model = \"x\" }\n"),
              "s.toml:3: unknown key 'model' in [[at]] traffic_add");
    // Id 0 is refused; ids start at 1 and fill 32 bits.
    EXPECT_EQ(ErrorOf("[[at]]\nt = 1\ntraffic_remove = 0\n"),
              "s.toml:3: [[at]] traffic_remove: 0 is outside 1 .. 4294967295");
    EXPECT_EQ(ErrorOf("[[at]]\nt = 1\nsound = 1\n"),
              "s.toml:3: [[at]] sound: expected a boolean, got an integer");
}

// A window key takes a list of inputs or a single one. The list keeps its order, and the whole of
// it becomes one action of the entry.
TEST(ScenarioParser, ReadsWindowInputsAndTheirWithholdKeys) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(
        ParseScenario("[withhold]\nactivation_context = true\ndialog_mode = true\n"
                      "[[at]]\nt = 2.0\nwindow = [{ click = \"High\", nth = 8 }, { click = 12 }, "
                      "{ text = \"75\", into = [310, 530] }, { trackbar = 7 }, { close = true }, "
                      "{ image = \"w/after.png\" }]\n"
                      "[[at]]\nt = 3.0\nwindow = { click = [20, 250] }\n",
                      "t.toml", &s, &error))
        << error;
    EXPECT_TRUE(s.host.withhold.activationContext);
    EXPECT_TRUE(s.host.withhold.dialogMode);
    const auto& inputs = As<WindowAction>(s.timeline.at(0).actions.at(0)).inputs;
    ASSERT_EQ(inputs.size(), 6u);
    using Kind = WindowInput::Kind;
    EXPECT_EQ(inputs[0].kind, Kind::Click);
    // The type of click decides what it aims at: a string is a control's text, an integer is a
    // number for the control, and a pair is a point. The variant in where keeps them apart.
    EXPECT_EQ(std::get<std::string>(inputs[0].target.where), "High");
    EXPECT_EQ(inputs[0].target.nth, 8);
    EXPECT_EQ(std::get<std::int32_t>(inputs[1].target.where), 12);
    EXPECT_EQ(inputs[2].kind, Kind::Text);
    EXPECT_EQ(inputs[2].text, "75");
    // The inner get selects the point, the outer one its second coordinate.
    EXPECT_EQ(std::get<1>(std::get<std::array<std::int32_t, 2>>(inputs[2].target.where)), 530);
    EXPECT_EQ(inputs[3].kind, Kind::Trackbar);
    EXPECT_EQ(inputs[3].position, 7);
    EXPECT_EQ(inputs[4].kind, Kind::Close);
    EXPECT_EQ(inputs[5].kind, Kind::Image);
    EXPECT_EQ(inputs[5].text, "w/after.png");
    // A single table without brackets gives a list of one.
    EXPECT_EQ(As<WindowAction>(s.timeline.at(1).actions.at(0)).inputs.size(), 1u);

    // Compared as parts of the message, so the file and line in front are left out. Several cases
    // are keys that are fine alone but not together: nth needs a text to count by, into needs a
    // text to enter, and an input does one thing only.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"window = { click = \"Save\", close = true }",
         "give exactly one of click, text, trackbar, close, image"},
        {"window = { text = \"1\" }", "[[at]] window text: needs the edit it goes into: into = ..."},
        {"window = { into = [1, 2], click = 3 }", "[[at]] window into: belongs to a text"},
        {"window = { click = 3, nth = 2 }", "[[at]] window nth: counts controls of one text"},
        {"window = { close = false }", "[[at]] window close: only close = true closes the window"},
        {"window = { image = \"../x.png\" }", "[[at]] window image: a relative path of plain components"},
        {"window = { image = \"x.txt\" }", "[[at]] window image: a relative path of plain components"},
        {"window = { click = [1] }", "[[at]] window click: a point is [x, y]"},
        {"window = { click = \"\" }", "[[at]] window click: an empty text"},
        {"window = []", "[[at]] window: no input"},
        {"window = { press = 1 }", "unknown key 'press' in [[at]] window"},
    };
    // Adds the [[at]] header and a time, so that the input itself is what gets refused.
    for (const auto& c : cases)
        EXPECT_NE(ErrorOf(std::string("[[at]]\nt = 1\n") + c.text + "\n").find(c.error), std::string::npos)
            << c.text;
}

// The texture name is optional and the image is not; the first entry leaves the name out and gets
// the default.
TEST(ScenarioParser, ReadsTextureImages) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(
        ParseScenario("[[at]]\nt = 2.0\nkey = 1\ntexture = { image = \"lights/lit.png\" }\n"
                      "[[at]]\nt = 3.0\ntexture = { image = \"other.png\", name = \"OTHER\" }\n",
                      "t.toml", &s, &error))
        << error;
    // The key action comes first and the texture follows at index 1.
    ASSERT_EQ(s.timeline.at(0).actions.size(), 2u);  // after the entry's other actions
    const auto& first = As<TextureAction>(s.timeline.at(0).actions.at(1));
    EXPECT_EQ(first.name, "WARNLIGHTS");
    EXPECT_EQ(first.image, "lights/lit.png");
    EXPECT_EQ(As<TextureAction>(s.timeline.at(1).actions.at(0)).name, "OTHER");
    // A missing image, a path that climbs out with "..", and a file that is no PNG get the same
    // message.
    for (const char* bad : {"texture = { name = \"WARNLIGHTS\" }", "texture = { image = \"../x.png\" }",
                            "texture = { image = \"x.bmp\" }"})
        EXPECT_NE(ErrorOf(std::string("[[at]]\nt = 1\n") + bad + "\n")
                      .find("[[at]] texture image: a relative path"),
                  std::string::npos)
            << bad;
    EXPECT_NE(
        ErrorOf("[[at]]\nt = 1\ntexture = { image = \"x.png\", size = 2 }\n").find("unknown key 'size'"),
        std::string::npos);
}

// The radios' world: stations with their added keys, the terrain, the
// pilot client and the created sounds written out.
TEST(ScenarioParser, ReadsStationsTerrainThePilotClientAndCreatedSounds) {
    // One text covers these tables together. The two [[navaid]] entries show the glide slope's own
    // position and the marker kind, which belong to different kinds of station.
    Scenario s;
    std::string error;
    ASSERT_TRUE(ParseScenario(
        "[withhold]\nterrain = true\n[record]\nsounds = true\n"
        "[terrain]\nelevation = 12.5\n"
        "grid = { south = 46.9, west = -122.2, spacing = 0.05, columns = 2, heights = [1, 2, 3, 4] }\n"
        "ridges = [ { from = [47.0, -121.9], to = [47.2, -121.8], height = 2500.0, width = 3000.0 } ]\n"
        "[pilot_client]\nflags = [1, 0]\n"
        "[[navaid]]\nkind = \"ILS\"\nfrequency = 110.3\nglide_slope_latitude = 47.45\n"
        "glide_slope_longitude = -122.3\ndme = true\nrange = 18.0\n"
        "[[navaid]]\nkind = \"MARKER\"\nmarker = \"middle\"\n",
        "r.toml", &s, &error))
        << error;
    const HostConfig& h = s.host;
    EXPECT_TRUE(h.withhold.terrain);
    // Written under [record], but stored with the host settings.
    EXPECT_TRUE(h.writeCreatedSounds);
    ASSERT_TRUE(h.terrain.has_value());
    EXPECT_EQ(h.terrain->elevationM, 12.5);
    ASSERT_TRUE(h.terrain->grid.has_value());
    // The number of rows is not in the file. It follows from the heights: 4 values in 2 columns
    // make 2 rows.
    EXPECT_EQ(h.terrain->grid->rows, 2);
    EXPECT_EQ(h.terrain->grid->columns, 2);
    // Heights stay in file order, as whole numbers turned into doubles.
    EXPECT_EQ(h.terrain->grid->heightsM, (std::vector<double>{1, 2, 3, 4}));
    ASSERT_EQ(h.terrain->ridges.size(), 1u);
    EXPECT_EQ(h.terrain->ridges[0].toLongitudeDeg, -121.8);
    EXPECT_EQ(h.terrain->ridges[0].widthM, 3000.0);
    ASSERT_TRUE(h.pilotClient.has_value());
    EXPECT_EQ(h.pilotClient->flags[0], 1);
    EXPECT_EQ(h.pilotClient->flags[1], 0);
    ASSERT_EQ(h.navaids.size(), 2u);
    EXPECT_EQ(h.navaids[0].glideSlopeLatitudeDeg, 47.45);
    EXPECT_TRUE(h.navaids[0].dme);
    EXPECT_EQ(h.navaids[0].rangeNm, 18.0);
    EXPECT_EQ(h.navaids[1].marker, MarkerKind::Middle);

    EXPECT_EQ(ErrorOf("[[navaid]]\nkind = \"MARKER\"\nmarker = \"far\"\n"),
              "s.toml:3: [[navaid]] marker: 'far' is none of outer, middle, inner");
    // Three heights do not fill rows of 2. A single full row would be refused too, since at least
    // two are required.
    EXPECT_EQ(
        ErrorOf("[terrain]\ngrid = { south = 1, west = 1, spacing = 1, columns = 2, heights = [1, 2, 3] }\n"),
        "s.toml:2: [terrain] grid heights: must hold two or more whole rows of 2");
    EXPECT_EQ(ErrorOf("[terrain]\nridges = [ { from = [1, 2], height = 1, width = 1 } ]\n"),
              "s.toml:2: [terrain] ridge to: missing ([latitude, longitude] in degrees)");
    EXPECT_EQ(ErrorOf("[terrain]\nhills = 1\n"), "s.toml:2: unknown key 'hills' in [terrain]");
    // The flags have to be given as a pair; one alone is refused instead of being filled up with
    // 0.
    EXPECT_EQ(ErrorOf("[pilot_client]\nflags = [1]\n"),
              "s.toml:2: [pilot_client] flags: expected its bytes 0 and 1");
}

// A misspelt key must stop the run, because ignoring it would leave a default in force unnoticed.
// The cases go through the tables and the inline tables nested in them.
TEST(ScenarioParser, UnknownKeyInAnyTableNamesFileLineAndKey) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"tracks = 1\n", "s.toml:1: unknown key 'tracks' in the scenario"},
        {"[run]\nrate = 8\ndurration = 1\n", "s.toml:3: unknown key 'durration' in [run]"},
        {"[start]\nheadng = 1\n", "s.toml:2: unknown key 'headng' in [start]"},
        {"[environment]\nwind = 1\n", "s.toml:2: unknown key 'wind' in [environment]"},
        {"[withhold]\nsounds = true\n", "s.toml:2: unknown key 'sounds' in [withhold]"},
        {"[[controller]]\nname = \"x\"\nbutons = 1\n", "s.toml:3: unknown key 'butons' in [[controller]]"},
        {"[record]\nvar = []\n", "s.toml:2: unknown key 'var' in [record]"},
        {"[files]\n\"a.cfg\" = { txt = \"\" }\n", "s.toml:2: unknown key 'txt' in [files] \"a.cfg\""},
        {"[[traffic]]\nid = 7\nname = \"x\"\n", "s.toml:3: unknown key 'name' in [[traffic]]"},
        {"[[navaid]]\nkind = \"VOR\"\nfrequency = 114.0\nradial = 1\n",
         "s.toml:4: unknown key 'radial' in [[navaid]]"},
        {"[[at]]\nt = 1\npuase = true\n", "s.toml:3: unknown key 'puase' in [[at]]"},
        {"[[at]]\nt = 1\nclient_data = { area = \"A\", f64 = [1.0], size = 8 }\n",
         "s.toml:3: unknown key 'size' in [[at]] client_data"},
        {"[[at]]\nt = 1\ncamera = { zoom = 1 }\n", "s.toml:3: unknown key 'zoom' in [[at]] camera"},
        {"[[at]]\nt = 1\ncontroller = { button = 1, pressed = true }\n",
         "s.toml:3: unknown key 'pressed' in [[at]] controller"},
        {"[[at]]\nt = 1\nkeyboard = { key = \"A\", control = true }\n",
         "s.toml:3: unknown key 'control' in [[at]] keyboard"},
        {"[[expect]]\nt = 1\nvar = \"L:X\"\nvalue = 1\ntol = 1\n",
         "s.toml:5: unknown key 'tol' in [[expect]]"},
        {"[[expect]]\nt = 1\nevent = { kind = \"key_event\", identifier = 1 }\n",
         "s.toml:3: unknown key 'identifier' in [[expect]] event (not a field of key_event events)"},
    };
    for (const auto& c : cases) {
        // Names the text in the output, as the loop would otherwise not tell which case failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf(c.text), c.error);
    }
}

// Covers values of the wrong type, out of range, incomplete or in conflict with another key.
// Messages are compared in full, so a changed wording, unit or limit has to be changed here as
// well.
TEST(ScenarioParser, WrongTypesAndValuesNameFileLineAndKey) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[run]\nduration = \"60\"\n", "s.toml:2: [run] duration: expected a number, got a string"},
        {"[run]\nseed = 1.5\n", "s.toml:2: [run] seed: expected an integer, got a floating-point number"},
        {"[run]\nrate = 0\n", "s.toml:2: [run] rate: must be within 1 .. 10000 frames per second"},
        {"[run]\nrate = 0.5\n", "s.toml:2: [run] rate: must be within 1 .. 10000 frames per second"},
        {"[run]\nrate = 20000\n", "s.toml:2: [run] rate: must be within 1 .. 10000 frames per second"},
        {"[record]\nall_writes = 1\n", "s.toml:2: [record] all_writes: expected a boolean, got an integer"},
        {"[run]\nduration = inf\n", "s.toml:2: [run] duration: expected a finite number"},
        {"[run]\ncalendar_time = \"2026-06-01\"\n",
         "s.toml:2: [run] calendar_time: '2026-06-01' is no RFC 3339 date-time like 2026-06-01T12:00:00Z"},
        {"[start]\non_ground = 1\n", "s.toml:2: [start] on_ground: expected a boolean, got an integer"},
        {"[start]\naltitude = 1e308\n", "s.toml:2: [start] altitude: 1e+308 is outside -1500 .. 100000 feet"},
        {"[start]\nlatitude = -90.5\n", "s.toml:2: [start] latitude: -90.5 is outside -90 .. 90 degrees"},
        {"[start]\nairspeed = 2000.5\n", "s.toml:2: [start] airspeed: 2000.5 is outside 0 .. 2000 knots"},
        {"[start]\npitch = 91\n", "s.toml:2: [start] pitch: 91 is outside -90 .. 90 degrees"},
        {"[environment]\nsea_level_pressure = 0\n",
         "s.toml:2: [environment] sea_level_pressure: 0 is outside 850 .. 1100 hPa"},
        {"[environment]\ntemperature_offset = -300\n",
         "s.toml:2: [environment] temperature_offset: -300 is outside -100 .. 100 kelvin"},
        {"[environment]\nwind_speed = -1\n",
         "s.toml:2: [environment] wind_speed: -1 is outside 0 .. 250 knots"},
        {"[environment]\nsurface = \"tarmac\"\n",
         "s.toml:2: [environment] surface: 'tarmac' is none of asphalt, concrete, grass, dirt, snow, ice, "
         "water"},
        {"[initial]\n\"L:X\" = \"1\"\n", "s.toml:2: [initial] \"L:X\": expected a number, got a string"},
        {"[initial]\n\"PLANE ALTITUDE\" = 1\n",
         "s.toml:2: [initial]: 'PLANE ALTITUDE' is no variable name (\"A:NAME[:i], unit\", \"L:NAME\")"},
        {"[files]\n\"../x.cfg\" = { text = \"\" }\n",
         "s.toml:2: [files] \"../x.cfg\": a relative path with '/' and no '.' or '..' parts"},
        {"[files]\n\"a\" = { hex = \"0\" }\n", "s.toml:2: [files] \"a\" hex: malformed hex bytes"},
        {"[files]\n\"a\" = { text = \"x\", hex = \"00\" }\n",
         "s.toml:2: [files] \"a\": give exactly one of text, hex, path"},
        {"[record]\nvars = \"A:X, feet\"\n", "s.toml:2: [record] vars: expected an array, got a string"},
        {"[record]\nvars = [\"A:PLANE ALTITUDE\"]\n",
         "s.toml:2: [record] vars: 'A:PLANE ALTITUDE' is no variable name (\"A:NAME[:i], unit\", \"L:NAME\", "
         "\"B:field[i]\")"},
        {"[at]\nt = 1\n", "s.toml:1: [[at]]: expected an array, got a table"},
        {"[[at]]\nclick = 1\n", "s.toml:1: [[at]] t: missing"},
        {"[[at]]\nt = 1\nclick = \"0x11013\"\n", "s.toml:3: [[at]] click: expected an integer, got a string"},
        {"[[at]]\nt = 1\nkey = 1\nvalue = 4294967296\n",
         "s.toml:4: [[at]] value: 4294967296 is outside -2147483648 .. 4294967295"},
        {"[[at]]\nt = 1\nrelease = true\n", "s.toml:3: [[at]] release: belongs to a click"},
        {"[[at]]\nt = 1\nmodule = \"reload\"\n", "s.toml:3: [[at]] module: 'reload' is not \"restart\""},
        {"[[at]]\nt = 1\nevent = \"AXIS_THROTTLE_ST\"\nvalue = 1\n",
         "s.toml:3: [[at]] event: no simulator event is named 'AXIS_THROTTLE_ST'"},
        {"[[at]]\nt = 1\n", "s.toml:1: [[at]] entry has no action"},
        {"[[controller]]\nguid = \"6F1D2B61-D5A0-11CF-BFC7\"\n",
         "s.toml:2: [[controller]] guid: '6F1D2B61-D5A0-11CF-BFC7' is no GUID like "
         "{6F1D2B61-D5A0-11CF-BFC7-444553540000}"},
        {"[[at]]\nt = 1\ncontroller = { button = 0 }\n",
         "s.toml:3: [[at]] controller button: 0 is outside 1 .. 128"},
        {"[[at]]\nt = 1\ncontroller = { axis = \"X\", value = 2147483648 }\n",
         "s.toml:3: [[at]] controller value: an axis value is a 32-bit signed number"},
        {"[[at]]\nt = 1\ncontroller = { axis = \"W\", value = 1 }\n",
         "s.toml:3: [[at]] controller axis: 'W' is none of X, Y, Z, RX, RY, RZ, SLIDER0, SLIDER1"},
        {"[[expect]]\nt = \"later\"\nvar = \"L:X\"\nvalue = 1\n",
         "s.toml:2: [[expect]] t: expected a time in seconds or \"end\""},
        {"[[expect]]\nt = 1\nvar = \"L:X\"\n", "s.toml:3: [[expect]] var: needs value, min or max"},
        {"[[expect]]\nt = 1\nvar = \"L:X\"\nmin = 2\nmax = 1\n", "s.toml:4: [[expect]] min: is above max"},
        {"[[expect]]\nt = 1\nevent = { kind = \"keyevent\" }\n",
         "s.toml:3: [[expect]] event kind: no events are of kind 'keyevent'"},
        {"[[expect]]\nt = 1\nevent = { kind = \"menu\" }\nvalue = 1\n",
         "s.toml:4: [[expect]] value: belongs to a var"},
        {"[[expect]]\nvar = \"L:X\"\nmax = 1\n",
         "s.toml:1: [[expect]] t: missing (seconds or \"end\", or a window: during = [start, end])"},
        {"[[expect]]\nt = 1\nduring = [0, 1]\nvar = \"L:X\"\nmax = 1\n",
         "s.toml:3: [[expect]] during: takes the place of t: give one of them"},
        {"[[expect]]\nduring = [0, 1, 2]\nvar = \"L:X\"\nmax = 1\n",
         "s.toml:2: [[expect]] during: expected [start, end] with end in seconds or \"end\""},
        {"[[expect]]\nduring = [0, \"later\"]\nvar = \"L:X\"\nmax = 1\n",
         "s.toml:2: [[expect]] during: expected [start, end] with end in seconds or \"end\""},
        {"[[expect]]\nduring = [2, 1]\nvar = \"L:X\"\nmax = 1\n",
         "s.toml:2: [[expect]] during: ends before it starts"},
        {"[[expect]]\nduring = [\"start\", 1]\nvar = \"L:X\"\nmax = 1\n",
         "s.toml:2: [[expect]] during: expected a number, got a string"},
        {"[[expect]]\nduring = [0, 1]\nvar = \"L:X\"\nvalue = 1\n",
         "s.toml:4: [[expect]] value: a window takes min or max"},
        {"[[expect]]\nduring = [0, 1]\nevent = { kind = \"menu\" }\n",
         "s.toml:2: [[expect]] during: belongs to a var with min or max"},
        {"[run\n", "s.toml:1: "},  // the TOML reader's own reason follows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string error = ErrorOf(c.text);
        // A trailing blank marks an expected text that is just the beginning. For "s.toml:1: " the
        // first 10 characters are compared, and the message must go on after them, so that a
        // reason is present without its wording being fixed here.
        if (std::string(c.error).back() == ' ') {
            EXPECT_EQ(error.substr(0, std::strlen(c.error)), c.error);
            EXPECT_GT(error.size(), std::strlen(c.error));
        } else {
            EXPECT_EQ(error, c.error);
        }
    }
}

// Only regular files of at most 64 MiB are read: a device, a FIFO or a
// folder is refused at once instead of blocking or reading without end.
TEST(ScenarioParser, FilesReadAreRegularAndOfBoundedSize) {
    // The process id keeps test runs that happen at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zr_sources_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Opening a FIFO for reading waits until someone writes, and nobody does here. If the parser
    // opened it before looking at its type, the test would hang rather than fail.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directories(dir / "folder");
    {
        std::ofstream big(dir / "big");  // sparse: one byte past 64 MiB
        // Moves to offset 67108864 (64 x 2^20); the single byte put there makes the file one byte
        // larger than the limit. The gap before it takes up little or no space on file systems
        // that support holes.
        big.seekp(std::streamoff{64} << 20);
        big.put('x');
    }
    Scenario s;
    std::string error;
    // The scenario file itself goes through the same checks as the files it names. /dev/zero has
    // no end, so reading it until the end would not finish.
    EXPECT_FALSE(LoadScenario("/dev/zero", &s, &error));
    EXPECT_EQ(error, "/dev/zero: cannot read the scenario file: it is not a regular file");
    EXPECT_FALSE(LoadScenario(dir / "fifo", &s, &error));
    EXPECT_EQ(error, (dir / "fifo").string() + ": cannot read the scenario file: it is not a regular file");
    EXPECT_FALSE(LoadScenario(dir / "big", &s, &error));
    EXPECT_EQ(error, (dir / "big").string() + ": cannot read the scenario file: it is larger than 64 MiB");
    // The same sources once more, now named from inside a scenario, plus a folder. The reasons are
    // the same; the text around them differs.
    const struct {
        const char* source;
        const char* reason;
    } cases[] = {
        {"/dev/zero", "it is not a regular file"},
        {"fifo", "it is not a regular file"},
        {"folder", "it is not a regular file"},
        {"big", "it is larger than 64 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const std::string text = std::string("[files]\n\"a\" = { path = \"") + c.source + "\" }\n";
        // No s.toml exists in dir: the text is passed in, and the path serves for messages and as
        // the base of relative names.
        EXPECT_FALSE(ParseScenario(text, dir / "s.toml", &s, &error));
        // A relative source is looked up beside the scenario file and reported with its full path;
        // an absolute one is used as it stands.
        const std::filesystem::path source =
            c.source[0] == '/' ? std::filesystem::path(c.source) : dir / c.source;
        EXPECT_EQ(error, (dir / "s.toml").string() + ":2: [files] \"a\" path: cannot read '" +
                             source.string() + "': " + c.reason);
    }
    // Removes the folder with its FIFO and the large file, which would otherwise stay behind in
    // the temporary directory.
    std::filesystem::remove_all(dir);
}

TEST(ScenarioParser, MissingFileIsNamed) {
    Scenario s;
    std::string error;
    EXPECT_FALSE(LoadScenario(kDir + "/no_such.toml", &s, &error));
    // A file that does not exist gets no reason after the message, unlike one of the wrong type or
    // size.
    EXPECT_EQ(error, kDir + "/no_such.toml: cannot read the scenario file");
    // The path in quotes is the resolved one, below kDir. ErrorOf cuts just the folder in front of
    // s.toml, so this second mention of it remains.
    EXPECT_EQ(ErrorOf("[files]\n\"a\" = { path = \"fixtures/none\" }\n"),
              "s.toml:2: [files] \"a\" path: cannot read '" + kDir + "/fixtures/none'");
}

}  // namespace
}  // namespace simhost::scenario

namespace simhost::scenario {
namespace {

// Loads the scenarios of a second folder, also set by the build, to show that a change to the
// parser has not made one of them unreadable. They are parsed, not run.
TEST(ScenarioParser, ShippedScenariosParse) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZR_SCENARIO_DIR)) {
        // Other files in the tree are passed over, so images or data may lie next to the
        // scenarios.
        if (entry.path().extension() != ".toml") continue;
        SCOPED_TRACE(entry.path().string());
        // A fresh Scenario for each file keeps settings of one from leaking into the next.
        Scenario s;
        std::string error;
        // Goes on after a failure, so one run lists all the files that do not parse.
        EXPECT_TRUE(LoadScenario(entry.path(), &s, &error)) << error;
        ++count;
    }
    // Without this, an empty or wrong folder would pass, as the loop would have nothing to check.
    EXPECT_GE(count, 1);
}

}  // namespace
}  // namespace simhost::scenario
