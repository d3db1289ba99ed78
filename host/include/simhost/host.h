// The simulator stand-in as a library: one Host is one simulator process
// with the add-on installed. The program zr5b-sim, the tests and the
// benchmarks drive it through this interface.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/types.h"
#include "simhost/event_log.h"

namespace gfx11 {
class Device;
}

namespace simhost {

class SimConnectServer;

// Parts of the simulator or the aircraft left out (scenario [withhold]).
struct Withhold {
    bool flightModel = false;  // no ZR5B_mod file in the panel folder
    bool clock = false;        // the simulation-clock function cannot be bound
    bool magvar = false;
    bool eyepoint = false;
    bool pdk = false;          // no PDK provider
    bool rendering = false;    // provider without the rendering service
    bool window = false;       // provider without the window service
    bool simconnect = false;   // Open fails
    bool sound = false;        // provider without the sound service
    bool activationContext = false;  // no activation context can be made (CreateActCtx fails)
    bool dialogMode = false;         // the simulator does not go into dialog mode ("DialogMode" stays 0)
    bool terrain = false;            // no "terrain.dll": the terrain function cannot be bound
    bool d3d11 = false;              // the machine makes no Direct3D 11 device
};

struct StartState {
    bool onGround = true;
    double latitudeDeg = 47.0;
    double longitudeDeg = -122.0;
    double altitudeFt = 0.0;   // on the ground: the field elevation
    double headingDeg = 180.0; // true
    double pitchDeg = 0.0;     // nose up positive
    double bankDeg = 0.0;      // right wing down positive
    double airspeedKt = 0.0;   // indicated, for an airborne start
    bool readyToFly = true;    // engines running and systems on; general.kpdx written unless given
};

struct Environment {
    double temperatureOffsetK = 0.0;
    double seaLevelPressureHpa = 1013.25;
    double windDirectionDeg = 0.0;  // from, true
    double windSpeedKt = 0.0;
    std::string surface = "asphalt";
    std::string surfaceCondition = "dry";
};

// The current window and camera that the PDK window service shows (scenario
// "camera"). A camera keeps its identity while its name stays the same.
struct CameraScript {
    bool hasWindow = true;                                  // false: no current window
    std::optional<std::string> title = "Virtual Cockpit";   // nullopt: a window without a title
    std::string name = "Virtual Cockpit";
    std::array<float, 3> offset{0.0f, 0.0f, 0.0f};          // metres: x right, y up, z forward
    std::array<float, 3> rotation{0.0f, 0.0f, 0.0f};        // degrees; the third is the look heading
    bool inside = true;                                     // the camera's view flag
};

// A game controller attached to the machine.
struct VirtualController {
    std::string name = "Virtual Joystick";
    platform::Guid instanceGuid{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
    std::uint32_t axes = 6;
    std::uint32_t buttons = 32;
    std::uint32_t hats = 1;
    bool readFails = false;  // every read of its state fails
};

// How the simulator's own modules export the functions the add-on binds:
// by 64-bit decorated names, by ordinal 6 at base + 5424, by 32-bit
// decorated names, or by ordinals with the clock's ordinal 4 at base + 5328.
enum class SimExportLayout { Named64, Ordinal6At5424, Named32, Ordinal4At5328 };

struct InstalledFile {
    std::string path;  // relative, with forward slashes
    std::vector<std::uint8_t> bytes;
};

// Another aircraft in the world (scenario [[traffic]]).
struct TrafficObject {
    std::uint32_t id = 0;  // object id as SimConnect reports it
    std::string atcModel;
    std::string title;
    double latitudeDeg = 0.0;
    double longitudeDeg = 0.0;
    double altitudeFt = 0.0;
    double com2StandbyMhz = 0.0;  // COM STANDBY FREQUENCY:2
};

enum class NavaidKind { Vor, VorDme, Ils, Dme, Marker };
enum class MarkerKind { Outer = 1, Middle = 2, Inner = 3 };  // the values of MARKER BEACON STATE

// A radio station (scenario [[navaid]]); fields a kind does not use stay 0.
struct Navaid {
    NavaidKind kind = NavaidKind::Vor;
    std::string ident;
    double frequencyMhz = 0.0;
    double latitudeDeg = 0.0;  // an ILS: its localizer's antenna
    double longitudeDeg = 0.0;
    double elevationFt = 0.0;
    double courseDeg = 0.0;       // localizer course, true
    double glideSlopeDeg = 0.0;   // ILS glide-slope angle; 0: no glide slope
    // An ILS's glide-slope transmitter; at the localizer when not given.
    std::optional<double> glideSlopeLatitudeDeg;
    std::optional<double> glideSlopeLongitudeDeg;
    bool dme = false;      // an ILS with DME
    double rangeNm = 0.0;  // reception range; 0: the kind's own (NAV 130 NM, ILS 25 NM)
    MarkerKind marker = MarkerKind::Outer;
};

// The ground that the simulator's terrain function reports (scenario
// [terrain]); without it the function has no terrain data anywhere. Heights
// in metres above sea level, places in degrees.
struct TerrainRidge {
    double fromLatitudeDeg = 0.0, fromLongitudeDeg = 0.0;
    double toLatitudeDeg = 0.0, toLongitudeDeg = 0.0;
    double heightM = 0.0;  // along its crest
    double widthM = 0.0;   // from the crest to its foot, on either side
};

struct TerrainGrid {
    double southDeg = 0.0, westDeg = 0.0;  // the south-west post
    double spacingDeg = 0.0;
    int rows = 0, columns = 0;     // posts from the south, and from the west
    std::vector<double> heightsM;  // rows x columns, row by row from the south-west
};

struct Terrain {
    double elevationM = 0.0;           // everywhere else
    std::optional<TerrainGrid> grid;   // inside it, heights between its posts
    std::vector<TerrainRidge> ridges;  // rising above whatever lies beneath
};

// An outside pilot client that owns the client-data area "SquawkBox Data"
// (20 bytes) from the start, with its first two bytes (scenario [pilot_client]).
struct PilotClient {
    std::uint8_t flags[2] = {0, 0};
};

struct HostConfig {
    std::filesystem::path outDir;     // DIR: sim/, roaming/ and appdata/ are made fresh inside it
    std::filesystem::path moduleDir;  // the built modules; empty: where this build put them
    double rate = 60.0;               // frames per simulated second
    // The SimConnect writes the event log shows: the first of each variable,
    // then one whose value changed once setDataEvery seconds have passed
    // since that variable was last shown (0: every change); allSetData: all.
    double setDataEvery = 0.0;
    bool allSetData = false;
    std::uint32_t seed = 1;
    std::int64_t calendarTime = 1780315200;  // 2026-06-01T12:00:00Z
    StartState start;
    Environment environment;
    Withhold withhold;
    // Written before module start: "A:NAME[:i], unit" or "L:NAME".
    std::vector<std::pair<std::string, double>> initial;
    std::vector<InstalledFile> configFiles;   // into the add-on's configuration folder
    std::vector<InstalledFile> simFiles;      // into the simulator root
    std::vector<InstalledFile> roamingFiles;  // into the roaming application-data folder
    // Replaces the installed ZR5B_mod (tests: a stub flight-model module).
    std::filesystem::path flightModelOverride;
    bool loadConfigMenu = true;  // the gauge system also loads ZT_ZR5B_PRXCM
    std::vector<TrafficObject> traffic;
    std::vector<Navaid> navaids;
    std::optional<Terrain> terrain;
    std::optional<PilotClient> pilotClient;
    // Each sound a module makes from WAV data in memory is also written to
    // DIR/sounds/<handle>.wav.
    bool writeCreatedSounds = false;
    // Tests: gauge modules installed into sim/Gauges/ and loaded in this
    // order in place of ZT_ZR5B_SYS and ZT_ZR5B_PRXCM (named by file stem).
    std::vector<std::filesystem::path> gaugeModules;
    CameraScript camera;                         // the window service's window and camera at start
    std::vector<VirtualController> controllers;  // device 1, 2, ... in this order
    SimExportLayout simExportLayout = SimExportLayout::Named64;
    std::uint16_t sim1MinorVersion = 4;          // "sim1.dll" file version 4.<minor>
    std::uint32_t processClockStartMs = 100000;  // the process clock before the first frame
    bool com25kHzCompletion = true;              // COM standby BCD ending in 2 or 7 adds 5 kHz
    // The simulator's main window (left, top, width, height) and the screen, in pixels.
    std::array<std::int32_t, 4> mainWindow{0, 0, 1920, 1080};
    std::array<std::int32_t, 2> screen{1920, 1080};
};

struct ControllerInput {
    int device = 1;          // 1-based, in the order the scenario declares them
    std::optional<int> button;  // counted from 1, as in the binding files
    bool down = false;
    std::optional<std::string> axis;  // "X", "Y", "Z", "RX", "RY", "RZ", "SLIDER0", "SLIDER1"
    std::int32_t value = 0;
    std::optional<int> hat;  // counted from 1; value = the hat's position (0xFFFFFFFF centred)
};

// A scripted move of the window service's current window and camera; fields
// left empty keep their values.
struct CameraInput {
    std::optional<std::string> title;  // the window's title
    std::optional<std::string> name;   // the camera's name
    std::optional<std::array<double, 3>> offsetM;      // x right, y up, z forward
    std::optional<std::array<double, 3>> rotationDeg;  // third: the look heading
    std::optional<bool> inside;        // the view flag (virtual cockpit)
};

struct KeyboardInput {
    std::string key;  // "A", "Tab", ...
    bool down = true;
    bool ctrl = false, alt = false, shift = false;
};

// Where a window input goes: the control with this text (the nth such, from
// 1, in the order made), with this control id, or at this point of the
// window's client area (the topmost control there).
struct ControlTarget {
    std::variant<std::string, std::int32_t, std::array<std::int32_t, 2>> where;
    int nth = 1;
};

// The mouse on the set-up panel's gauge "UVN", at a point of its image
// (scenario "setup_panel").
struct PanelMouseInput {
    enum class Kind { Move, Click, Drag } kind = Kind::Click;
    std::int32_t x = 0, y = 0;
};

// One input of the user's on the open window (scenario "window").
struct WindowInput {
    enum class Kind { Click, Text, Trackbar, Close, Image } kind = Kind::Click;
    ControlTarget target;       // Click and Text
    std::string text;           // Text: what is typed, replacing the edit's text; Image: the file in DIR
    std::int32_t position = 0;  // Trackbar
};

// Who flies the frames: the scenario runner. A module's modal window runs
// its own message loop inside the frame that opened it; from inside that
// loop the host ends the frame and asks for the next ones, so the
// simulation goes on while the window is open.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // A frame has ended: its record and checks are the driver's.
    virtual void FrameEnded() = 0;
    // Applies the next frame's actions and calls Host::Frame(); false when the run is over.
    virtual bool NextFrame() = 0;
};

class Host {
public:
    explicit Host(HostConfig config);
    ~Host();  // stops and unloads whatever is still loaded
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Prepares DIR, installs the modules and files, applies the initial
    // variables, loads the gauge modules and calls their module start; a
    // connection's OPEN is followed by "SimStart". False with a message when
    // a module the run needs cannot be loaded.
    bool Start(std::string* error);
    // One frame of dt = 1/rate, in the fixed order: actions are the caller's,
    // then the world (unless paused), gauge callbacks, SimConnect, recorders.
    void Frame();
    // Module stop then start of the gauge modules, in the same load. Asked
    // for while a module's modal window runs (from a frame flown inside its
    // message loop), it waits until that window has ended.
    void RestartModules();
    // Module stop and unload of every module (deferred in the same way).
    void Stop();
    // The driver the host asks for frames from inside a modal loop; null:
    // none, and a modal window is asked to close as soon as it waits for input.
    void SetFrameDriver(FrameDriver* driver);

    double Time() const;                 // simulated seconds of the frame about to run
    std::uint64_t FrameCount() const;
    double Dt() const;
    bool Paused() const;

    // Variables by their scenario names: "A:NAME[:i], unit", "L:NAME",
    // "B:field[i]" (a PrxDataBlock field). False when unknown.
    bool Read(const std::string& variable, double* value);
    bool Set(const std::string& variable, double value);
    bool Pin(const std::string& variable, double value);
    bool Unpin(const std::string& variable);

    // Actions of a scenario's timeline.
    void Click(std::uint32_t customEvent, bool release);     // through L:LVEVENT / L:LVEVRELEASE
    void KeyEvent(std::uint32_t id, std::uint32_t value);    // applied, then every handler sees it
    void SimEvent(const std::string& name, std::uint32_t value);  // via SimConnect, then the world
    void Pause(bool paused);
    // The simulator's sound switched on or off: "Sound" with 1 or 0.
    void Sound(bool on);
    // Another aircraft enters the world, then "ObjectAdded" (an aircraft)
    // follows; false when its id is 0 or in use.
    bool AddTraffic(const TrafficObject& object);
    // It leaves, then "ObjectRemoved" follows; false when there is none.
    bool RemoveTraffic(std::uint32_t id);
    // False when there is no such item, or the simulator's main window is
    // disabled (a modal window is open) so that its menu takes no input.
    bool PickMenu(const std::string& text);
    bool WriteClientData(const std::string& area, std::uint32_t offset, const std::vector<std::uint8_t>& bytes,
                         const std::string& writer = "outside tool");
    void Camera(const CameraInput& camera);
    void Controller(const ControllerInput& input);
    void Keyboard(const KeyboardInput& input);
    // Posts the input to the most recently opened module window, which reads
    // it in its message loop; false with the reason when no window is open or
    // it has no such control.
    bool Window(const WindowInput& input, std::string* failure);
    // The mouse routine of "UVN" called with the event; after a click or a
    // drag the panel's new picture is awaited (up to 2 s of wall time) and
    // written. False with the reason when the gauge is not installed.
    bool SetupPanelMouse(const PanelMouseInput& input, std::string* failure);
    // How many pictures "UVN" has handed over; the systems module's Direct3D 11 device, or null.
    std::uint64_t SetupPanelPictures() const;
    gfx11::Device* SetupPanelDevice() const;
    // The plug-in texture drawn into DIR/file as a PNG once this frame has
    // rendered it ("image" event); false when no plug-in texture has the name.
    bool TextureImage(const std::string& name, const std::string& file);

    // Observation.
    EventLog& Events();
    // Drops the events and SimConnect journal entries recorded so far, once
    // the caller has taken them: a long run's record lives on disk, not here.
    void ForgetRecorded();
    SimConnectServer& SimConnect();
    // The module writes of NaN or an infinity received so far (each first
    // one of a variable by a writer is also a "frame_error" event).
    std::uint64_t NonFiniteWriteCount() const;
    // Whether a module is loaded now ("ZT_ZR5B_SYS", "ZR5B_mod", "ZT_ZR5B_PRXCM").
    bool ModuleLoaded(const std::string& name) const;
    // Whether it is loaded with every export the add-on binds (a foreign
    // library in ZR5B_mod's place loads, but is not bound).
    bool ModuleBound(const std::string& name) const;
    // What is wrong with ZR5B_mod when it is not withheld: why it could not
    // be loaded, or the exports it lacks; empty when it is bound.
    std::string ModuleProblem(const std::string& name) const;
    const std::filesystem::path& SimRoot() const;
    const std::filesystem::path& ConfigFolder() const;

    struct Impl;
    Impl& impl();  // the host's internals, for tests of the host itself

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace simhost
