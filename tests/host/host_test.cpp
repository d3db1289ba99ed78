// The host as a whole: the run's folders and files, the start state, the
// variables by their scenario names, clocks, pause and the module hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "host/world/radios/sphere.h"
#include "host/world/simmodules/magvar.h"
#include "tests/host/test_host.h"

namespace simhost {
namespace {

using test::FixtureConfig;
using test::TempDir;

// A file that cannot be opened gives an empty vector, so a missing file shows up as a wrong size.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A failed read is reported with the variable's name but does not end the test. The -999 start
// value then stands out in the comparison that follows, if Read left it alone.
double Value(Host& host, const std::string& variable) {
    double v = -999.0;
    EXPECT_TRUE(host.Read(variable, &v)) << variable;
    return v;
}

TEST(Host, PreparesFreshFoldersAndInstallsFiles) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "sim");
    // The temporary stream closes at the end of this statement, so the stale file is complete on
    // disk before the host starts.
    std::ofstream(dir.Path() / "sim" / "stale.txt") << "old";
    HostConfig c = FixtureConfig(dir.Path());
    c.configFiles = {{"axis.cfg", {'[', 'P', ']'}}};
    c.simFiles = {{"SimObjects/Airplanes/ZT_ZR5_B/aircraft.cfg", {'x'}}};
    c.roamingFiles = {{"Folder/cameras.cfg", {'y'}}};
    Host host(c);
    ASSERT_TRUE(host.Start(nullptr));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "sim" / "stale.txt"));
    EXPECT_EQ(host.ConfigFolder(), dir.Path() / "appdata" / "QENTA" / "Configurations" / "ZR5B");
    // The three bytes are '[', 'P' and ']', exactly as given in configFiles.
    EXPECT_EQ(ReadBytes(host.ConfigFolder() / "axis.cfg").size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(host.SimRoot() / "SimObjects/Airplanes/ZT_ZR5_B/aircraft.cfg"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "roaming/Folder/cameras.cfg"));
    EXPECT_TRUE(std::filesystem::exists(host.SimRoot() / "Gauges" / "ZT_FIXTURE_GAUGE.so"));
    // Withheld: no flight model in the panel folder.
    EXPECT_FALSE(std::filesystem::exists(host.SimRoot() / "SimObjects/Airplanes/ZT_ZR5_B/panel/ZR5B_mod.so"));

    // A ready-to-fly start writes the general settings.
    const std::vector<std::uint8_t> general = ReadBytes(host.ConfigFolder() / "general.kpdx");
    // This must stop the test on failure: the lines below read up to index 19 and copy bytes 8 to
    // 15.
    ASSERT_EQ(general.size(), 20u);
    EXPECT_EQ(general[0], 1);
    double detent = 0.0;
    // The double is copied out with memcpy because the vector holds plain bytes, which must not be
    // read through a double pointer.
    std::memcpy(&detent, general.data() + 8, 8);
    EXPECT_EQ(detent, 85.0);
    for (std::size_t i : {1u, 7u, 16u, 17u, 18u, 19u}) EXPECT_EQ(general[i], 0) << i;
}

TEST(Host, GivenGeneralSettingsAndColdStartsAreLeftAlone) {
    TempDir dir;
    {
        HostConfig c = FixtureConfig(dir.Path() / "given");
        // Four bytes instead of the 20 that the host writes itself, so the size alone tells whose
        // file is there after the start.
        c.configFiles = {{"general.kpdx", {0, 0, 0, 0}}};
        Host host(c);
        ASSERT_TRUE(host.Start(nullptr));
        EXPECT_EQ(ReadBytes(host.ConfigFolder() / "general.kpdx").size(), 4u);
    }
    {
        HostConfig c = FixtureConfig(dir.Path() / "cold");
        // With readyToFly off there is no general.kpdx, and the tank selector reads 0, where the
        // ready start in the next test gives 1.
        c.start.readyToFly = false;
        Host host(c);
        ASSERT_TRUE(host.Start(nullptr));
        EXPECT_FALSE(std::filesystem::exists(host.ConfigFolder() / "general.kpdx"));
        EXPECT_EQ(Value(host, "A:FUEL TANK SELECTOR:2, enum"), 0.0);
        EXPECT_EQ(Value(host, "A:ELECTRICAL MASTER BATTERY, bool"), 0.0);
    }
    {
        HostConfig c = FixtureConfig(dir.Path() / "unsafe");
        // A name that climbs out of its folder makes the whole start fail; it is not just passed
        // over.
        c.configFiles = {{"../escape.cfg", {1}}};
        Host host(c);
        std::string error;
        EXPECT_FALSE(host.Start(&error));
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "unsafe" / "appdata" / "QENTA" / "escape.cfg"));
    }
}

TEST(Host, StartStateEnvironmentAndInitialValues) {
    TempDir dir;
    HostConfig c = FixtureConfig(dir.Path());
    c.start.onGround = false;
    c.start.altitudeFt = 10000.0;
    c.start.pitchDeg = 5.0;
    c.start.bankDeg = -10.0;
    c.start.headingDeg = 90.0;
    c.start.airspeedKt = 250.0;
    // One hectopascal is one millibar, so the altimeter setting checked below reads 1000.0, the
    // environment's sea level pressure.
    c.environment.seaLevelPressureHpa = 1000.0;
    // An A: variable is named with its unit after the comma, while an L: variable has none.
    c.initial = {{"A:EXIT OPEN:1, percent", 40.0}, {"L:ALT_BARO", 29.92}};
    Host host(c);
    ASSERT_TRUE(host.Start(nullptr));
    // The latitude is not set in this test; 47.0 is what the configuration from FixtureConfig
    // holds.
    EXPECT_NEAR(Value(host, "A:PLANE LATITUDE, degrees"), 47.0, 1e-12);
    EXPECT_NEAR(Value(host, "A:PLANE ALTITUDE, feet"), 10000.0, 1e-9);
    // The simulator's signs: nose up is negative pitch, right wing down negative bank.
    EXPECT_NEAR(Value(host, "A:PLANE PITCH DEGREES, degrees"), -5.0, 1e-12);
    EXPECT_NEAR(Value(host, "A:PLANE BANK DEGREES, degrees"), 10.0, 1e-12);
    EXPECT_EQ(Value(host, "A:SIM ON GROUND, bool"), 0.0);
    // The start airspeed is the indicated one.
    EXPECT_NEAR(Value(host, "A:AIRSPEED INDICATED, knots"), 250.0, 1e-9);
    EXPECT_EQ(Value(host, "A:GEAR HANDLE POSITION, bool"), 0.0);
    EXPECT_NEAR(Value(host, "A:KOHLSMAN SETTING MB:2, mbars"), 1000.0, 1e-9);
    EXPECT_NEAR(Value(host, "A:EXIT OPEN:1, percent"), 40.0, 1e-12);
    EXPECT_EQ(Value(host, "L:ALT_BARO"), 29.92);
    EXPECT_EQ(Value(host, "A:FUEL TANK SELECTOR:2, enum"), 1.0);
    // At the altimeter's own setting the indicated altitude is the true one in the standard atmosphere.
    EXPECT_NEAR(Value(host, "A:INDICATED ALTITUDE:2, feet"), 10000.0, 1e-6);
    // 10000 ft are 3048 m, and at 6.5 degrees less per kilometre that makes 15 - 19.812 = -4.812
    // degrees Celsius.
    EXPECT_NEAR(Value(host, "A:AMBIENT TEMPERATURE, celsius"), 15.0 - 0.0065 * 3048.0, 1e-9);
}

TEST(Host, VariablesByScenarioNames) {
    TempDir dir;
    Host host(FixtureConfig(dir.Path()));
    ASSERT_TRUE(host.Start(nullptr));
    // The unit belongs to each access, not to the variable: 100 m set here read back as 100 /
    // 0.3048 = 328.084 ft.
    EXPECT_TRUE(host.Set("A:PLANE ALTITUDE, meters", 100.0));
    EXPECT_NEAR(Value(host, "A:PLANE ALTITUDE, feet"), 328.0839895013123, 1e-9);
    EXPECT_TRUE(host.Set("L:GPUH", 1.0));
    // Names of L: variables ignore case, and the next line shows that one never written reads as 0
    // without an error.
    EXPECT_EQ(Value(host, "L:gpuh"), 1.0);
    EXPECT_EQ(Value(host, "L:NEVER_SEEN"), 0.0);

    // A pinned variable holds against a client's write, which is still taken.
    ASSERT_TRUE(host.Pin("A:TURB ENG CORRECTED N2:1, percent", 100.0));
    // The write returns true although the pinned value stays at 100, so a client cannot tell from
    // the result that its value was not taken over.
    EXPECT_TRUE(host.impl().port.WriteVariable(
        0, host.impl().port.Resolve("TURB ENG CORRECTED N2:1", "percent"), 20.0));
    EXPECT_NEAR(Value(host, "A:TURB ENG CORRECTED N2:1, percent"), 100.0, 1e-12);
    ASSERT_TRUE(host.Unpin("A:TURB ENG CORRECTED N2:1, percent"));
    // The write is made again after Unpin, so the check does not depend on what became of the one
    // made while pinned.
    host.impl().port.WriteVariable(0, host.impl().port.Resolve("TURB ENG CORRECTED N2:1", "percent"), 20.0);
    EXPECT_NEAR(Value(host, "A:TURB ENG CORRECTED N2:1, percent"), 20.0, 1e-12);
    // Clients may not write what the simulator keeps to itself.
    EXPECT_FALSE(
        host.impl().port.WriteVariable(0, host.impl().port.Resolve("AMBIENT PRESSURE", "pascal"), 1.0));

    double v = 0.0;
    // The refusals in turn: an unknown name, a speed unit for a length, a name without its "A:"
    // prefix, a B: variable with no flight model, and an index that this variable does not take.
    EXPECT_FALSE(host.Read("A:NO SUCH VARIABLE, feet", &v));
    EXPECT_FALSE(host.Read("A:PLANE ALTITUDE, knots", &v));
    EXPECT_FALSE(host.Read("PLANE ALTITUDE", &v));
    EXPECT_FALSE(host.Read("B:busPower[2]", &v));  // no flight model loaded
    EXPECT_FALSE(host.Set("A:PLANE ALTITUDE:3, feet", 1.0));

    // A click lands in two L: variables: the event code, 0x11013 = 69651, which a double holds
    // exactly, and the release flag as 1.0.
    host.Click(0x11013, true);
    EXPECT_EQ(Value(host, "L:LVEVENT"), static_cast<double>(0x11013));
    EXPECT_EQ(Value(host, "L:LVEVRELEASE"), 1.0);
}

TEST(Host, ClocksPauseAndTheModuleHooks) {
    TempDir dir;
    HostConfig c = FixtureConfig(dir.Path());
    c.processClockStartMs = 5000;
    c.seed = 77;
    Host host(c);
    ASSERT_TRUE(host.Start(nullptr));
    // 0.0625 is 1/16, a power of two, so sums of frame times carry no rounding error. Sixteen
    // frames make exactly 1.0 s, which is why the clocks below are compared with EXPECT_EQ.
    EXPECT_EQ(host.Dt(), 0.0625);
    const platform::HostServices& s = host.impl().services;
    EXPECT_EQ(s.randomSeed, 77u);
    for (int i = 0; i < 16; ++i) host.Frame();
    EXPECT_EQ(host.impl().clock.SimSeconds(), 1.0);
    // The process clock starts at processClockStartMs: 5000 + 1000 ms after the first 16 frames.
    EXPECT_EQ(s.tick_count_ms(s.ctx), 6000u);
    host.Pause(true);
    for (int i = 0; i < 16; ++i) host.Frame();
    EXPECT_TRUE(host.Paused());
    EXPECT_EQ(host.impl().clock.SimSeconds(), 1.0);  // the simulation stands
    EXPECT_EQ(s.tick_count_ms(s.ctx), 7000u);        // the process clock does not
    // All 32 frames count here, paused or not: 32 / 16 = 2 seconds. Time() and FrameCount() below
    // run on through the pause as well.
    EXPECT_EQ(s.calendar_time(s.ctx), c.calendarTime + 2);
    EXPECT_EQ(host.Time(), 2.0);
    EXPECT_EQ(host.FrameCount(), 32u);

    // The program exports the hooks that the flight model's platform looks up.
    auto hooksFn = reinterpret_cast<platform::ModuleHostHooksFn>(dlsym(RTLD_DEFAULT, platform::kModuleHostHooksSymbol));
    // RTLD_DEFAULT searches the global symbols of the process, so the hook function must be
    // exported from the test program for this to be non-null.
    ASSERT_NE(hooksFn, nullptr);
    const platform::ModuleHostHooks* hooks = hooksFn();
    EXPECT_EQ(hooks->randomSeed, 77u);
    // The hooks take no ctx, unlike the service table, yet they must report the running host's
    // clocks, the same values as read through s above.
    EXPECT_EQ(hooks->calendar_time(), c.calendarTime + 2);
    EXPECT_EQ(hooks->tick_count_ms(), 7000u);
}

// What one connection was sent. The kinds list grows with each message but eventData with events
// alone, so the two do not share indexes.
struct Received {
    std::vector<std::uint32_t> kinds;
    std::vector<std::uint32_t> eventData;
};

// The dispatch callback. The context is the Received passed to sc_call_dispatch, and the cast to
// RecvEvent is valid just for messages whose id says they are events, so the id is tested first.
void Receive(simconnect::Recv* message, std::uint32_t, void* context) {
    auto* r = static_cast<Received*>(context);
    r->kinds.push_back(message->id);
    if (message->id == simconnect::RECV_ID_EVENT)
        r->eventData.push_back(static_cast<simconnect::RecvEvent*>(message)->data);
}

TEST(Host, TheSimConnectSideRunsEachFrame) {
    TempDir dir;
    Host host(FixtureConfig(dir.Path()));
    ASSERT_TRUE(host.Start(nullptr));
    const platform::HostServices& s = host.impl().services;
    simconnect::HANDLE handle = nullptr;
    ASSERT_EQ(s.sc_open(s.ctx, &handle, "tester", 0), platform::kOk);
    Received received;
    // The address of received goes to the connection as its context, so it has to outlive the
    // frames run before sc_close.
    s.sc_call_dispatch(s.ctx, handle, Receive, &received);
    s.sc_subscribe_to_system_event(s.ctx, handle, 3, "Pause");
    const char text[] = "Hello";
    // sizeof counts the closing zero, so 6 bytes are sent; the recorded text is the 5 letters
    // without it.
    s.sc_text(s.ctx, handle, simconnect::TextType::PRINT_WHITE, 5.0f, 2, sizeof text, text);
    host.Pause(true);
    host.Frame();
    // The open message and the pause event are the least that must have come; further kinds are
    // allowed.
    ASSERT_GE(received.kinds.size(), 2u);
    EXPECT_EQ(received.kinds[0], static_cast<std::uint32_t>(simconnect::RECV_ID_OPEN));
    EXPECT_EQ(received.eventData, (std::vector<std::uint32_t>{1}));
    const auto texts = host.Events().OfKind("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(std::get<std::string>(*texts[0]->Field("text")), "Hello");

    // An event nobody masked: the simulator acts on it and records it.
    host.SimEvent("AXIS_ELEVATOR_SET", static_cast<std::uint32_t>(-16383));
    EXPECT_NEAR(Value(host, "A:ELEVATOR POSITION, position"), 1.0, 1e-12);
    EXPECT_EQ(std::get<std::string>(*host.Events().OfKind("key_event").back()->Field("name")), "AXIS_ELEVATOR_SET");
    s.sc_close(s.ctx, handle);
}

// Every module write of NaN or an infinity is counted; the first of each
// variable by each writer is a frame_error naming both. The writer is the
// module whose gauge interface or SimConnect connection made the write.
TEST(Host, NonFiniteWritesAreReportedByWriterAndVariable) {
    TempDir dir;
    Host host(FixtureConfig(dir.Path()));
    ASSERT_TRUE(host.Start(nullptr));
    // Drops what the start recorded, so the frame_error events read below stem from this test's
    // writes.
    host.Events().Clear();
    // The fixture module's own table: writes through it are put down to ZT_FIXTURE_GAUGE. The ID
    // registered here also works with the host's general table below and names the same L:X.
    const platform::HostServices& gauge = *host.impl().gauges.Find("ZT_FIXTURE_GAUGE")->Services();
    const gauge::ID x = gauge.register_named_variable(gauge.ctx, "X");
    gauge.set_named_variable_value(gauge.ctx, x, std::nan(""));
    gauge.set_named_variable_value(gauge.ctx, x, HUGE_VAL);  // counted, not reported again
    gauge.set_named_variable_value(gauge.ctx, x, 1.0);
    const platform::HostServices& any = host.impl().services;
    // The host's general table belongs to no module, so its writer is called "gauge interface",
    // and this pair of writer and variable gets a report of its own.
    any.set_named_variable_value(any.ctx, x, -HUGE_VAL);  // another writer
    simconnect::HANDLE handle = nullptr;
    // Opened through the gauge's table, but writes on this connection are reported under the
    // connection's name, "tester".
    ASSERT_EQ(gauge.sc_open(gauge.ctx, &handle, "tester", 0), platform::kOk);
    gauge.sc_add_to_data_definition(gauge.ctx, handle, 4, "VELOCITY BODY Z", "feet per second",
                                    simconnect::DataType::FLOAT64, 0.0f, 0xFFFFFFFF);
    const double values[] = {200.0, std::nan("")};
    for (double v : values) gauge.sc_set_data_on_sim_object(gauge.ctx, handle, 4, 0, 0, 1, sizeof v, &v);
    host.Frame();

    // Counted are nan and infinity from the gauge, -infinity from the general table and nan over
    // SimConnect. The finite values 1.0 and 200.0 are not. Of the four, the gauge's second brings
    // no event, which leaves three below.
    EXPECT_EQ(host.NonFiniteWriteCount(), 4u);
    std::vector<std::string> errors;
    for (const Event* e : host.Events().OfKind("frame_error"))
        errors.push_back(std::get<std::string>(*e->Field("writer")) + " | " +
                         std::get<std::string>(*e->Field("variable")) + " | " +
                         std::get<std::string>(*e->Field("what")));
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "ZT_FIXTURE_GAUGE | L:X | ZT_FIXTURE_GAUGE wrote nan to L:X",
                          "gauge interface | L:X | gauge interface wrote -inf to L:X",
                          "tester | A:VELOCITY BODY Z, feet per second | tester wrote nan to A:VELOCITY BODY "
                          "Z, feet per second",
                      }));
    gauge.sc_close(gauge.ctx, handle);
}

// The radios' side of the world: the pilot client's area from the start,
// NAV 2 tuned by its key event to a scenario's station, and the terrain
// behind the simulator's terrain function.
TEST(Host, PilotClientStationsAndTerrain) {
    TempDir dir;
    HostConfig c = FixtureConfig(dir.Path());
    c.pilotClient = PilotClient{{1, 1}};
    Navaid vor;
    vor.kind = NavaidKind::Vor;
    vor.ident = "SEA";
    vor.frequencyMhz = 116.8;
    vor.latitudeDeg = 47.1;
    vor.longitudeDeg = -122.0;
    c.navaids = {vor};
    c.terrain = Terrain{};
    c.terrain->elevationM = 250.0;
    Host host(c);
    ASSERT_TRUE(host.Start(nullptr));
    const std::vector<std::uint8_t> area = host.SimConnect().AreaBytes("SquawkBox Data");
    ASSERT_EQ(area.size(), 20u);
    // Its bytes 0 and 1 are set once a client asks for them (the systems
    // module's tests see them); no client here does.
    EXPECT_EQ(area[0], 0);
    EXPECT_TRUE(host.Events().OfKind("client_data").empty());

    // The frequency is sent one decimal digit per hex digit: 0x11680 stands for 116.80 MHz, the
    // station's 116.8.
    host.KeyEvent(65709, 0x11680);
    host.Frame();
    EXPECT_EQ(Value(host, "A:NAV HAS NAV:2, bool"), 1.0);
    // The station is 0.1 degree of latitude, about 6 nautical miles, north of the aircraft. Seen
    // from the station the aircraft is due south, true bearing 180, and the magnetic variation at
    // the station is subtracted because radials are magnetic.
    EXPECT_NEAR(Value(host, "A:NAV RADIAL:2, degrees"),
                sphere::Wrap360(180.0 - MagneticVariationDeg(47.1, -122.0)), 0.01);

    SimModules& modules = host.impl().simModules;
    // The function is looked up by module and symbol as a gauge would do it. The cast must name
    // its exact signature, since nothing checks it.
    const auto ground = reinterpret_cast<simfn::TerrainGetGroundElevationFn>(
        modules.Symbol(modules.Find("terrain.dll"), sim_symbols::kTerrain64));
    ASSERT_NE(ground, nullptr);
    double elevation = 0.0;
    // The result arrives through the fifth argument, in metres as configured; the other pointers
    // may be null.
    EXPECT_EQ(ground(0.8, -2.1, 0, nullptr, &elevation, nullptr, nullptr, nullptr), 1.0);
    EXPECT_EQ(elevation, 250.0);
    host.Stop();
}

TEST(Host, OnlyOneHostRunsAtATime) {
    TempDir dir;
    Host first(FixtureConfig(dir.Path() / "1"));
    ASSERT_TRUE(first.Start(nullptr));
    Host second(FixtureConfig(dir.Path() / "2"));
    std::string error;
    // Constructing a second host is allowed; starting it is what fails while the first one runs.
    // The refused start leaves it usable, as the same object starts once the first has stopped.
    EXPECT_FALSE(second.Start(&error));
    first.Stop();
    EXPECT_TRUE(second.Start(&error)) << error;
}

TEST(Host, AWindowFindsTheMainWindowAndTheFoldersAreTheRunsOwn) {
    TempDir dir;
    Host host(FixtureConfig(dir.Path()));
    ASSERT_TRUE(host.Start(nullptr));
    const platform::HostServices& s = host.impl().services;
    EXPECT_NE(s.find_window(s.ctx, u"FS98MAIN", nullptr), nullptr);
    EXPECT_EQ(s.find_window(s.ctx, u"Notepad", nullptr), nullptr);
    // The folder strings are wrapped in std::string so that their text is compared and not their
    // addresses.
    EXPECT_EQ(std::string(s.folder(s.ctx, platform::HostFolder::LocalAppData)), (dir.Path() / "appdata").string());
    EXPECT_EQ(std::string(s.folder(s.ctx, platform::HostFolder::SimulatorRoot)), host.SimRoot().string());
}

}  // namespace
}  // namespace simhost
