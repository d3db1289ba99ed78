// The host: one simulator process with the add-on installed. It prepares
// the run's folders, installs the modules as the simulator holds them, sets
// up the world from the start state, drives the gauge system every frame in
// the fixed order (the caller's actions, the world unless paused, the gauge
// callbacks, SimConnect, the record) and stops and unloads the modules.
#include "simhost/host.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

#include "host/devices/click_sounds.h"
#include "host/devices/system_sounds.h"
#include "host/host_impl.h"
#include "host/pdk/native_path.h"
#include "host/world/config/aircraft_config.h"
#include "host/world/config/cameras_config.h"
#include "host/world/simmodules/magvar.h"
#include "host/world/start_state.h"
#include "host/world/terrain/terrain_model.h"
#include "host/world/vars/ascii.h"
#include "host/world/vars/variable_ref.h"
#include "interface/mod_exports.h"
#include "interface/prx_data_block.h"

#ifndef ZR_MODULE_DIR
// Without a folder from the build, modules are looked for relative to the current directory unless
// config.moduleDir names one.
#define ZR_MODULE_DIR ""
#endif

namespace simhost {
namespace fs = std::filesystem;

namespace {

// The one host that runs in this process. The hooks below have no context argument and read it
// from here. Start sets it before modules load; a failed load, Shutdown and the destructor clear
// it.
Host::Impl* g_current = nullptr;

constexpr const char* kSystemsModule = "ZT_ZR5B_SYS";
constexpr const char* kConfigMenuModule = "ZT_ZR5B_PRXCM";
// The name without ending. LibraryLoaded and LibraryLoadFailed in services_table.cpp compare with
// the same text written out, so the two must change together.
constexpr const char* kFlightModel = "ZR5B_mod";
constexpr const char* kPanelFolder = "SimObjects/Airplanes/ZT_ZR5_B/panel";
constexpr const char* kConfigPath = "QENTA/Configurations/ZR5B";
// The pilot client's own area, which the add-on only maps.
constexpr const char* kSquawkBoxArea = "SquawkBox Data";
// The size of the whole area; RunFrame writes just its first two bytes.
constexpr std::uint32_t kSquawkBoxBytes = 20;
// The default eyepoint (metres, body axes) that an inside camera's offset is relative to.
constexpr double kEyepointY = 0.865632;
// Added to the z offset of an inside camera in Eyepoint(): an offset of 0.1 gives 3.42232.
constexpr double kEyepointZ = 3.32232;
// The one view the host renders.
constexpr std::int32_t kRenderIndex = 0;

// Turns frames per second into seconds per frame. A rate that is not finite or lies outside 1 to
// 10000 falls back to 60: 50 gives 0.02 s, while 0, 0.5 or NaN give 1/60 s.
double FrameLength(double rate) { return (std::isfinite(rate) && rate >= 1.0 && rate <= 10000.0) ? 1.0 / rate : 1.0 / 60.0; }

// A relative path that stays inside its folder.
bool SafeRelative(const std::string& path) {
    // Judges the text alone, without looking at the disk. Any ".." part is refused, even in
    // "a/../b", which would end up inside again; an empty path is refused because it names no
    // file.
    const fs::path p(path);
    if (path.empty() || p.is_absolute()) return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}

// An error from creating the folder is not looked at on its own: the stream then fails to open,
// and that is reported. An existing file is replaced.
bool WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes, std::string* error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The comma form used throughout this file assigns the message first and then returns false.
    if (!out) return *error = "cannot write " + file.string(), false;
    return true;
}

// Stops at the first bad path or failed write. Files earlier in the list stay on disk, and a later
// file with the same path replaces an earlier one.
bool InstallFiles(const fs::path& root, const std::vector<InstalledFile>& files, std::string* error) {
    for (const InstalledFile& f : files) {
        if (!SafeRelative(f.path)) return *error = "file path outside its folder: \"" + f.path + "\"", false;
        if (!WriteFile(root / f.path, f.bytes, error)) return false;
    }
    return true;
}

bool CopyModule(const fs::path& from, const fs::path& to, std::string* error) {
    std::error_code ec;
    // Tested separately so that a missing module gets its own message rather than a general copy
    // error.
    if (!fs::is_regular_file(from, ec)) return *error = "module file missing: " + from.string(), false;
    fs::create_directories(to.parent_path(), ec);
    if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec))
        return *error = "cannot install " + from.string() + ": " + ec.message(), false;
    return true;
}

// The general settings of a ready-to-fly start: ready flag 1, afterburner detent 85.
std::vector<std::uint8_t> ReadyToFlyGeneral() {
    // Twenty bytes, all zero but two fields: the flag in byte 0 and the detent as an 8-byte double
    // in bytes 8 to 15.
    std::vector<std::uint8_t> bytes(20, 0);
    bytes[0] = 1;
    const double detent = 85.0;
    // Copied bytewise, because a byte buffer may not simply be written through a double pointer.
    std::memcpy(bytes.data() + 8, &detent, sizeof detent);
    return bytes;
}

// The PrxDataBlock field of a "B:" reference; null for an unknown one.
double* BlockField(PrxDataBlock* b, const std::string& name, std::int32_t index) {
    // One row per readable field: at() gives the address of the scalar or of the array's first
    // element, and count bounds the index.
    struct Field {
        const char* name;
        double* (*at)(PrxDataBlock*);
        std::int32_t count;  // 0: a scalar
    };
    static const Field kFields[] = {
        {"busPower", [](PrxDataBlock* p) { return p->busPower; }, 8},
        {"calibratedAirspeedKt", [](PrxDataBlock* p) { return &p->calibratedAirspeedKt; }, 0},
        {"altitudeFt", [](PrxDataBlock* p) { return &p->altitudeFt; }, 0},
        {"engineRpm", [](PrxDataBlock* p) { return p->engineRpm; }, 2},
        {"trimSlider", [](PrxDataBlock* p) { return p->trimSlider; }, 2},
        {"soundAttenuation", [](PrxDataBlock* p) { return &p->soundAttenuation; }, 0},
        {"initAirspeedKt", [](PrxDataBlock* p) { return &p->initAirspeedKt; }, 0},
        {"initMode", [](PrxDataBlock* p) { return &p->initMode; }, 0},
        {"failureState", [](PrxDataBlock* p) { return p->failureState; }, kPrxFailureSlots},
    };
    for (const Field& f : kFields) {
        if (name != f.name) continue;
        // A negative index means that the reference had none. A scalar accepts only that, an array
        // only 0 to count - 1: "engineRpm" has 2 elements, so index 1 is the second, while 2 or a
        // missing index gives null.
        if (f.count == 0) return index < 0 ? f.at(b) : nullptr;
        return (index >= 0 && index < f.count) ? f.at(b) + index : nullptr;
    }
    return nullptr;
}

// Answers 0 while no host is running, since the hooks can be called at any time in the life of the
// program.
std::int64_t HookCalendarTime() { return g_current != nullptr ? g_current->clock.CalendarTime() : 0; }
std::uint32_t HookTickCount() { return g_current != nullptr ? g_current->clock.TickCountMs() : 0; }
// Start fills in randomSeed before it loads the modules; until then it has no chosen value here.
platform::ModuleHostHooks g_hooks{1, 1, HookCalendarTime, HookTickCount};

}  // namespace

Host::Impl* CurrentHost() { return g_current; }

// ---- the module-wide record ----

Host::Impl::Impl(HostConfig cfg)
    : config(std::move(cfg)),
      dt(FrameLength(config.rate)),
      clock(config.calendarTime, config.processClockStartMs),
      calculator(vars, named, clock),
      keys(vars, events, [this] { return Now(); }),
      port(vars, keys, traffic, [this] { return Now(); }),
      server(port),
      simModules(SimModulesConfig{config.simExportLayout, !config.withhold.clock, !config.withhold.magvar,
                                  !config.withhold.eyepoint, !config.withhold.terrain, 4,
                                  config.sim1MinorVersion}),
      pdk(pdkhost::PdkAvailability{!config.withhold.pdk, !config.withhold.rendering, !config.withhold.window,
                                   !config.withhold.sound},
          pdkhost::SoundServiceContext{
              &events, [this] { return Now(); }, [this] { return clock.SimSeconds(); },
              [this](const std::string& p) { return ResolveModulePath(p, simRootText); }},
          pdkhost::RenderingContext{&events, [this] { return Now(); }}),
      soundKit(
          events, [this] { return Now(); }, [this] { return clock.SimSeconds(); }),
      controllers(config.controllers),
      messageBoxes(events, [this] { return Now(); }),
      windows(
          events, [this] { return Now(); },
          WindowSystemConfig{
              {config.mainWindow[0], config.mainWindow[1], config.mainWindow[0] + config.mainWindow[2],
               config.mainWindow[1] + config.mainWindow[3]},
              config.screen[0],
              config.screen[1],
              !config.withhold.activationContext}),
      gauges(events, [this] { return Now(); }),
      panels(events, [this] { return Now(); }, config.outDir, config.withhold.d3d11),
      nonFinite(events, [this] { return Now(); }) {
    // The simulator's folders are absolute, as its current directory and shell folders are.
    std::error_code ec;
    // Made absolute at once, so that a later change of the current directory moves nothing, and
    // tidied as text: "/run/a/../b" becomes "/run/b". An empty output folder stays empty here and
    // is refused by Prepare.
    const fs::path out = config.outDir.empty() ? fs::path() : fs::absolute(config.outDir, ec).lexically_normal();
    simRoot = out / "sim";
    roamingDir = out / "roaming";
    appDataDir = out / "appdata";
    configFolder = appDataDir / kConfigPath;
    // Kept as strings next to the paths because the Folder service hands out pointers into them.
    simRootText = simRoot.string();
    roamingText = roamingDir.string();
    appDataText = appDataDir.string();
    // Prepare installs the flight model under this path, and DataBlock looks for the loaded image
    // by the same path.
    flightModelFile = simRoot / kPanelFolder / (std::string(kFlightModel) + ".so");
    keys.Options().com25kHzCompletion = config.com25kHzCompletion;
    if (config.writeCreatedSounds && !out.empty()) soundKit.WriteCreatedSoundsTo(out / "sounds");
    pdk.Windows().SetScript(config.camera);
    windows.SetImageFolder(out);
    pdk.Rendering().SetImageFolder(out);
    // These two callbacks keep time moving while a module sits in a modal loop: WindowIdle asks
    // for the next frame, FrameTimer flies it. They capture this, so the window system must not
    // call them once the Impl is gone.
    windows.SetIdle([this] { return WindowIdle(); });
    windows.SetFrameTimer([this] { FrameTimer(); });
    // A table without a module's name; Start makes the named ones.
    services = MakeHostServices(&anyCaller);
}

// Modules go first, while the members their code may call through the service table still exist.
// The current host is cleared only if it is this one, so that destroying a host that was never
// started does not cut off another that is running.
Host::Impl::~Impl() {
    gauges.UnloadAll();
    if (g_current == this) {
        g_current = nullptr;
        SetSimFunctionSource(nullptr);
    }
}

// Builds the run's folders from nothing: old contents away, modules in, then sounds, the
// scenario's files and the defaults for what it did not give. A failure stops at once and leaves
// what was already written. ApplyInitial reads files from here, so it has to run afterwards.
bool Host::Impl::Prepare(std::string* error) {
    if (config.outDir.empty()) return *error = "no output folder given", false;
    std::error_code ec;
    for (const fs::path& dir : {simRoot, roamingDir, appDataDir}) {
        fs::remove_all(dir, ec);
        // create_directories also returns false when the folder is already there, so only false
        // together with an error code counts as a failure.
        if (!fs::create_directories(dir, ec) && ec) return *error = "cannot create " + dir.string(), false;
    }
    fs::create_directories(configFolder, ec);

    const fs::path moduleDir = config.moduleDir.empty() ? fs::path(ZR_MODULE_DIR) : config.moduleDir;
    const fs::path gaugeDir = simRoot / "Gauges";
    // An empty list means the add-on's own modules. Given files replace that list entirely, in
    // which case loadConfigMenu has no effect.
    if (config.gaugeModules.empty()) {
        std::vector<std::string> names{kSystemsModule};
        if (config.loadConfigMenu) names.emplace_back(kConfigMenuModule);
        for (const std::string& name : names) {
            const fs::path installed = gaugeDir / (name + ".so");
            if (!CopyModule(moduleDir / (name + ".so"), installed, error)) return false;
            gauges.Add(name, installed);
        }
    } else {
        for (const fs::path& file : config.gaugeModules) {
            const fs::path installed = gaugeDir / file.filename();
            if (!CopyModule(file, installed, error)) return false;
            // The file name without ending serves as the gauge's name, the one ModuleLoaded
            // compares with.
            gauges.Add(file.stem().string(), installed);
        }
    }
    // When withheld, the flight model is simply not installed.
    if (!config.withhold.flightModel) {
        const fs::path from = config.flightModelOverride.empty() ? moduleDir / (std::string(kFlightModel) + ".so")
                                                                 : config.flightModelOverride;
        if (!CopyModule(from, flightModelFile, error)) return false;
    }

    // The aircraft's own sounds first, so that a scenario's file of the same name replaces one.
    if (!InstallFiles(simRoot, ClickSoundFiles(), error) || !InstallFiles(simRoot, SystemSoundFiles(), error))
        return false;
    if (!InstallFiles(configFolder, config.configFiles, error) || !InstallFiles(simRoot, config.simFiles, error) ||
        !InstallFiles(roamingDir, config.roamingFiles, error))
        return false;
    // A default must not overwrite a scenario's own file, so it is written only when none was
    // given. This comparison ignores case; the two further down want the exact path.
    const bool camerasGiven = std::any_of(config.roamingFiles.begin(), config.roamingFiles.end(),
                                          [](const InstalledFile& f) { return EqualsNoCase(f.path, kCamerasConfigPath); });
    if (!camerasGiven) {
        const std::string text = kDefaultCamerasConfig;
        if (!WriteFile(roamingDir / kCamerasConfigPath, std::vector<std::uint8_t>(text.begin(), text.end()), error))
            return false;
    }
    const bool aircraftGiven = std::any_of(config.simFiles.begin(), config.simFiles.end(),
                                           [](const InstalledFile& f) { return f.path == kAircraftConfigPath; });
    if (!aircraftGiven) {
        const std::string text = kDefaultAircraftConfig;
        if (!WriteFile(simRoot / kAircraftConfigPath, std::vector<std::uint8_t>(text.begin(), text.end()), error))
            return false;
    }
    const bool generalGiven = std::any_of(config.configFiles.begin(), config.configFiles.end(),
                                          [](const InstalledFile& f) { return f.path == "general.kpdx"; });
    // The write stands last in the chain and runs only for a ready-to-fly start without its own
    // file; when it succeeds, the condition is false and preparation goes on.
    if (config.start.readyToFly && !generalGiven && !WriteFile(configFolder / "general.kpdx", ReadyToFlyGeneral(), error))
        return false;
    return true;
}

// Sets up the world in layers: traffic, start state, aircraft, and then the scenario's single
// values, which come last so that they win over what the start state and StartWorld have set.
bool Host::Impl::ApplyInitial(std::string* error) {
    for (const TrafficObject& t : config.traffic)
        if (!traffic.Add(t))
            return *error = "traffic id " + std::to_string(t.id) + " is 0 or given twice", false;
    if (!ApplyStartState(config.start, config.environment, vars, &environment, error)) return false;
    // Read from the installed file and not from the config, so a scenario's file and the default
    // take the same route.
    if (!LoadAircraftConfig(simRoot / kAircraftConfigPath, &world.aircraft, error)) return false;
    world.navaids = config.navaids;
    vars.SetString(vars.Require("TITLE"), 0, world.aircraft.title);
    vars.SetString(vars.Require("ATC MODEL"), 0, world.aircraft.atcModel);
    StartWorld(world, vars, environment, config.start.onGround);
    for (const auto& [name, value] : config.initial) {
        VariableRef ref;
        // Only simulator variables and named variables can be preset; "E:" and "B:" references are
        // refused.
        if (!ParseVariableRef(name, &ref) || (ref.kind != 'A' && ref.kind != 'L'))
            return *error = "initial variable not understood: \"" + name + "\"", false;
        if (ref.kind == 'L') {
            named.Force(named.Register(ref.name), value);
            continue;
        }
        const std::int32_t var = vars.Find(ref.name);
        const SimVarDef* def = vars.Def(var);
        const std::int32_t unit = units::Find(ref.unit);
        // The definition is tested first, since an unknown name gives none and the unit test reads
        // its class.
        if (def == nullptr || !vars.HasIndex(var, ref.index) || !units::Compatible(def->unitClass, unit))
            return *error = "initial variable unknown or in a wrong unit: \"" + name + "\"", false;
        // Variables are stored in the canonical unit of their class, so the given value is
        // converted from the unit in its text.
        vars.Force(var, ref.index, units::ToCanonical(value, def->unitClass, unit));
    }
    // A step of zero lets values derived from the ones just set follow them without time passing.
    UpdateWorld(0.0);
    if (config.pilotClient) {
        server.CreateAreaOutside(kSquawkBoxArea, kSquawkBoxBytes);
        const std::uint8_t* flags = config.pilotClient->flags;
        // With both bytes 0 there is nothing to announce; flags 0 and 1 leave the write pending
        // until RunFrame sees that the area has been requested.
        pilotClientAnnounce = flags[0] != 0 || flags[1] != 0;
    }
    return true;
}

void Host::Impl::UpdateWorld(double step) { AdvanceWorld(world, vars, environment, step); }

// Used for the first start and for every restart. The wait for the picture takes at most 2 seconds
// of wall time, and its result is ignored, so a missing picture delays the start but does not fail
// it.
void Host::Impl::StartModules() {
    pdk.Sounds().NewSession();
    gauges.StartAll();
    // The set-up panel's first picture, which its drawing thread makes on its own.
    panels.AwaitDrawn(gauges, "UVN", 2.0);
    // A client subscribes to "SimStart" while it handles its OPEN, so the
    // flight starts right after the dispatch that delivered the OPEN.
    simStartPending = true;
    MergeJournal();
}

void Host::Impl::StopModules() {
    gauges.StopAll();
    // After StopAll, so that what the modules wrote while stopping is recorded too.
    MergeJournal();
}

// Turns new SimConnect journal entries into events. Each list has a counter of entries already
// taken: with 3 taken and 5 present, entries 3 and 4 follow. Calling it often is therefore
// harmless. Events come out list by list, so their order can differ from the order of their times.
void Host::Impl::MergeJournal() {
    SimConnectJournal& j = server.Journal();
    // Written every frame: filled in place, so that a long run allocates nothing for them.
    for (; mergedSetData_ < j.setData.size(); ++mergedSetData_) {
        const auto& w = j.setData[mergedSetData_];
        // Checked before the rule below may skip the entry, so that a bad value counts even when
        // no event is written for it.
        if (!std::isfinite(w.value)) nonFinite.Report(w.client, "A:" + w.variable + ", " + w.unit, w.value);
        if (!setDataRule.Records(w)) continue;
        Event& e = events.Begin(w.t, "simconnect_set");
        // The four fields take slots 0 to 3 and Done closes the event with their count; a new
        // field needs the next slot and a higher count.
        EventLog::Put(e, 0, "definition", std::int64_t{w.definition});
        EventLog::Put(e, 1, "variable", w.variable);
        EventLog::Put(e, 2, "unit", w.unit);
        EventLog::Put(e, 3, "value", w.value);
        EventLog::Done(e, 4);
    }
    for (; mergedClientData_ < j.clientData.size(); ++mergedClientData_) {
        const auto& e = j.clientData[mergedClientData_];
        events.Add({e.t,
                    "client_data",
                    {{"area", e.area},
                     {"offset", std::int64_t{e.offset}},
                     {"size", std::int64_t{e.size}},
                     {"writer", e.writer}}});
    }
    for (; mergedTexts_ < j.texts.size(); ++mergedTexts_) {
        const auto& e = j.texts[mergedTexts_];
        events.Add({e.t,
                    "text",
                    {{"text", e.text}, {"bytes", std::int64_t{e.bytes}}, {"seconds", static_cast<double>(e.seconds)}}});
    }
    for (; mergedMenus_ < j.menus.size(); ++mergedMenus_) {
        const auto& e = j.menus[mergedMenus_];
        events.Add({e.t, "menu", {{"text", e.text}, {"id", std::int64_t{e.id}}, {"action", e.action}}});
    }
    for (; mergedStates_ < j.systemStates.size(); ++mergedStates_) {
        const auto& e = j.systemStates[mergedStates_];
        events.Add({e.t,
                    "system_state",
                    {{"state", e.state}, {"value", std::int64_t{e.integerValue}}, {"client", e.client}}});
    }
}

void Host::Impl::RunFrame() {
    // Marks a frame that still has to be finished. Either the end of this function does it or, if
    // a module opens a modal loop on the way, FrameTimer does.
    frameOpen = true;
    // The pilot client sets its bytes once a client has asked for them, as it
    // does when it finds the simulator running.
    if (pilotClientAnnounce && server.AreaRequested(kSquawkBoxArea)) {
        // Done once, by clearing the flag: the first two bytes of the area, written under the name
        // of an outside writer.
        server.WriteClientDataOutside(kSquawkBoxArea, 0, config.pilotClient->flags, 2, "pilot client");
        pilotClientAnnounce = false;
    }
    named.SetFrame(frames);
    // Frame number and clock are set before any module code runs, so all callbacks of a frame see
    // the same time. The clock is told of a pause, whereas the world is not advanced at all.
    clock.Advance(dt, paused);
    if (!paused) UpdateWorld(dt);
    gauges.FrameAll();
    panels.TakeDrawn(gauges);
    server.Dispatch(!paused);
    // Does nothing if a modal loop in the gauges or in Dispatch has already finished this frame.
    FinishFrame();
    // Only the outermost frame may stop or restart modules; a nested one runs with a module's code
    // still below it on the stack.
    if (nestedFrames == 0) RunDeferredModuleCalls();
}

void Host::Impl::FinishFrame() {
    // Guards against a second finish. Say a gauge opens a dialog in frame 100: FrameTimer finishes
    // that frame and flies others from inside the loop, and when the dialog closes, the RunFrame
    // of frame 100 arrives here and must not count it again.
    if (!frameOpen) return;
    frameOpen = false;
    if (simStartPending) {
        // Posted after this frame's Dispatch, so that clients which subscribed during it are
        // already known.
        server.PostSystemEvent("SimStart", 0);
        simStartPending = false;
    }
    // The frame is drawn once the gauges and SimConnect are done with it.
    pdk.Rendering().RenderFrame(kRenderIndex);
    MergeJournal();
    // Counted before the driver is told, so FrameCount() already includes the frame when
    // FrameEnded runs.
    ++frames;
    if (driver != nullptr) driver->FrameEnded();
}

// A modal loop found its queue empty: while the driver has frames, the main
// window's frame timer flies the next one; then the windows are asked to close.
bool Host::Impl::WindowIdle() {
    // Without a driver, or once it has said that the run is over, no more frames come, and an open
    // dialog would otherwise wait for ever.
    if (driver != nullptr && !runOver) {
        windows.PostFrameTimer();
        return true;
    }
    return windows.CloseModuleWindows();
}

// The frame that opened the modal loop ends here, with the rest of its
// SimConnect deliveries; the frames after it run from inside the loop.
void Host::Impl::FrameTimer() {
    // Deliveries first, then the finish: otherwise the rest of the suspended dispatch would miss
    // the frame's journal merge.
    server.FinishSuspendedDispatches();
    FinishFrame();
    if (driver == nullptr || runOver) return;
    // While the count is above zero, Stop and RestartModules only note the wish, because the
    // module that opened the loop is still running.
    ++nestedFrames;
    const bool flown = driver->NextFrame();
    --nestedFrames;
    // Makes the next WindowIdle ask the windows to close, which lets the modal loop return.
    if (!flown) runOver = true;
}

// Module stops asked for while a module's code was on the stack, once it has returned.
void Host::Impl::RunDeferredModuleCalls() {
    if (!started) return;
    if (stopPending) {
        // A stop wins over a restart asked for at the same time, so both wishes are dropped.
        stopPending = restartPending = false;
        Shutdown();
        return;
    }
    if (restartPending) {
        // Cleared before the work, so that one request gives one restart.
        restartPending = false;
        StopModules();
        StartModules();
    }
}

// Merges before clearing, so that non-finite values still waiting in the journal are counted. The
// merge counters have to go back with the journal: if they stayed at 40, the next 40 entries would
// be skipped.
void Host::ForgetRecorded() {
    Impl& h = *impl_;
    h.MergeJournal();
    h.events.Clear();
    h.server.Journal().Clear();
    h.ForgetMerged();
}

// Lists the expected exports that a loaded flight model lacks, or gives an empty text when none is
// missing. Without "DLLStop" and "View" the message reads "... exports no DLLStop, View ...".
std::string UnboundFlightModelExports(const char* path) {
    // RTLD_NOLOAD finds the image only if it is already loaded, so this test cannot load it. The
    // handle still counts as a reference, which the dlclose below gives back.
    void* handle = dlopen(path, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return {};
    std::string missing;
    for (const char* name :
         {"DLLStart", "DLLStop", "GetPRXDATAAddress", "SimFrameCallback", "PauseCallback", "View"})
        if (dlsym(handle, name) == nullptr) missing += (missing.empty() ? "" : ", ") + std::string(name);
    dlclose(handle);
    return missing.empty() ? std::string()
                           : std::string(path) + " exports no " + missing + " (not a flight-model module)";
}

// Finds the flight model's data block once per load. An empty optional means not yet looked up; an
// optional holding null means looked up without success, which saves repeating the search on every
// read. LibraryLoaded empties it.
PrxDataBlock* Host::Impl::DataBlock() {
    if (!flightModelLoaded) return nullptr;
    if (dataBlock) return *dataBlock;
    // Set before the search, so that an early return is remembered as well.
    dataBlock = nullptr;
    void* handle = dlopen(flightModelFile.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return nullptr;
    void* address = nullptr;
    if (auto get = reinterpret_cast<mod_export::GetPRXDATAAddressFn>(dlsym(handle, "GetPRXDATAAddress")))
        get(&address);
    // Gives back only the reference taken here. The address stays good as long as whoever loaded
    // the module keeps it loaded.
    dlclose(handle);
    dataBlock = static_cast<PrxDataBlock*>(address);
    return *dataBlock;
}

// Takes degrees, unlike GroundElevation below, which takes radians. The third argument is not
// used.
float Host::Impl::MagneticVariation(double latitudeDeg, double longitudeDeg, double) {
    return static_cast<float>(MagneticVariationDeg(latitudeDeg, longitudeDeg));
}

// Returns false and leaves the result untouched where the terrain model has no height for the
// point.
bool Host::Impl::GroundElevation(double latitudeRad, double longitudeRad, double* elevationM) {
    const std::optional<double> elevation = TerrainElevationM(config.terrain, latitudeRad, longitudeRad);
    if (!elevation) return false;
    *elevationM = *elevation;
    return true;
}

// Worked out anew on each call from the current camera and aircraft. The record returned is a
// member of the host, so the next call overwrites it.
const EyepointRecord* Host::Impl::Eyepoint() {
    const CameraScript& cam = pdk.Windows().Script();
    Vec3 eye{cam.offset[0], cam.offset[1], cam.offset[2]};
    if (cam.inside) {
        eye.y += kEyepointY;
        eye.z += kEyepointZ;
    }
    eyepoint = ComputeEyepoint(vars, world.ids, eye);
    return &eyepoint;
}

// ---- Host ----

Host::Host(HostConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {}

// Defined here, where Impl is complete, as std::unique_ptr needs in order to delete it.
Host::~Host() = default;

// Prepares files and world first, then makes this host the current one and loads the modules,
// since module code may reach the host as soon as it is loaded. After a failed load the modules
// and the current host are undone, and started stays false.
bool Host::Start(std::string* error) {
    std::string local;
    std::string* err = error != nullptr ? error : &local;
    Impl& h = *impl_;
    if (h.started) return *err = "already started", false;
    if (g_current != nullptr && g_current != &h) return *err = "another host is running in this process", false;
    if (!h.Prepare(err) || !h.ApplyInitial(err)) return false;
    g_current = &h;
    SetSimFunctionSource(&h);
    g_hooks.randomSeed = h.config.seed;
    h.server.SetOpenFails(h.config.withhold.simconnect);
    h.server.RefuseDialogMode(h.config.withhold.dialogMode);
    const auto tableFor = [&h](const std::string& module) {
        // Held by unique_ptr, so that a growing vector does not move the callers to whose
        // addresses the tables point.
        h.moduleCallers.push_back(std::make_unique<ServiceCaller>(ServiceCaller{&h, module}));
        return MakeHostServices(h.moduleCallers.back().get());
    };
    if (!h.gauges.LoadAll(tableFor, err)) {
        h.gauges.UnloadAll();
        g_current = nullptr;
        SetSimFunctionSource(nullptr);
        return false;
    }
    // Set before the modules start: a Stop asked for in a frame flown from a dialog during the
    // start would otherwise be ignored.
    h.started = true;
    h.StartModules();
    return true;
}

void Host::Frame() { impl_->RunFrame(); }

void Host::RestartModules() {
    Impl& h = *impl_;
    if (!h.started) return;
    if (h.nestedFrames > 0) {
        h.restartPending = true;
        return;
    }
    h.StopModules();
    h.StartModules();
}

// The driver is not owned and must live until it is replaced or set to null. A new one starts with
// frames to give, so the mark of a finished run is taken off.
void Host::SetFrameDriver(FrameDriver* driver) {
    impl_->driver = driver;
    impl_->runOver = false;
}

// Without effect when not started, so calling it twice does no harm. Inside a nested frame the
// stop waits for RunDeferredModuleCalls.
void Host::Stop() {
    Impl& h = *impl_;
    if (!h.started) return;
    if (h.nestedFrames > 0) {
        h.stopPending = true;
        return;
    }
    h.Shutdown();
}

void Host::Impl::Shutdown() {
    Impl& h = *this;
    h.gauges.UnloadAll();
    // Nothing of an unloaded module may be called any more.
    h.keys.ClearHandlers();
    h.pdk.Rendering().Forget();
    // After the unload, so that the modules' last SimConnect writes still become events.
    h.MergeJournal();
    h.started = false;
    if (g_current == &h) {
        g_current = nullptr;
        SetSimFunctionSource(nullptr);
    }
}

double Host::Time() const { return impl_->Now(); }
std::uint64_t Host::FrameCount() const { return impl_->frames; }
double Host::Dt() const { return impl_->dt; }
bool Host::Paused() const { return impl_->paused; }

// Leaves 0 in the result when it returns false. The first read of a text parses it and stores the
// outcome in reads; later ones find that entry by the address of the text.
bool Host::Read(const std::string& variable, double* value) {
    Impl& h = *impl_;
    double local = 0.0;
    double& out = value != nullptr ? *value : local;
    out = 0.0;
    // The runner reads every recorded variable every frame: each text is
    // parsed and its names looked up once, and found again by its address.
    auto& slot = h.readsByAddress.At(variable.c_str());
    // An address alone is not enough, because another string may later sit in the same memory; so
    // the text is compared too. The address test comes first, as a fresh slot has no entry to
    // compare with.
    if (slot.address != variable.c_str() || variable != slot.value->first) {
        auto it = h.reads.find(variable);
        if (it == h.reads.end()) it = h.reads.emplace(variable, h.ResolveRead(variable)).first;
        // Keeps a pointer to the entry in reads, which relies on entries staying in place once
        // made.
        slot = {variable.c_str(), &*it};
    }
    Impl::ResolvedRead& r = slot.value->second;
    switch (r.kind) {
        case 'A':
            return h.vars.Read(r.var, r.index, r.unit, &out);
        case 'L':
            // A named variable no module has made yet reads 0 until one does.
            if (r.var < 0) r.var = h.named.Check(r.name);
            out = h.named.Get(r.var);
            return true;
        case 'E': {
            double seconds = 0.0;
            // The unit has to be a time unit, and is tested for being known before it is looked
            // up. The longitude is stored in radians, and the factor makes degrees of it: 0.5
            // becomes about 28.65.
            if (r.unit < 0 || units::Get(r.unit)->unitClass != UnitClass::Time ||
                !h.clock.EnvironmentSeconds(r.name, h.vars.Get(h.world.ids.longitude) * 57.29577951308232,
                                            &seconds))
                return false;
            // The clock answers in seconds, the canonical unit of time, so 7200 read in hours
            // gives 2.
            out = units::FromCanonical(seconds, UnitClass::Time, r.unit);
            return true;
        }
        case 'B': {
            PrxDataBlock* block = h.DataBlock();
            const double* field = block != nullptr ? BlockField(block, r.name, r.index) : nullptr;
            // Null when the flight model is not loaded or gave no block, or when the name or index
            // fits no field.
            if (field == nullptr) return false;
            out = *field;
            return true;
        }
        default: return false;
    }
}

// Does the part of a read that stays the same: parsing and looking up names and units. It uses
// Check and not Register, so reading a named variable does not make it; Read asks again as long as
// the id is negative.
Host::Impl::ResolvedRead Host::Impl::ResolveRead(const std::string& variable) const {
    ResolvedRead r;
    VariableRef ref;
    if (!ParseVariableRef(variable, &ref)) return r;
    r.kind = ref.kind;
    r.index = ref.index;
    r.name = ref.name;
    if (ref.kind == 'A') r.var = vars.Find(ref.name);
    if (ref.kind == 'L') r.var = named.Check(ref.name);
    // Only these two kinds carry a unit that matters for reading; "L:" and "B:" values are given
    // as stored.
    if (ref.kind == 'A' || ref.kind == 'E') r.unit = units::Find(ref.unit);
    return r;
}

namespace {
// A tester's write (mode 0), pin (1) or unpin (2) of an "A:" or "L:" variable; "B:" fields are written.
bool WriteVariable(Host::Impl& h, const std::string& variable, double value, int mode) {
    VariableRef ref;
    if (!ParseVariableRef(variable, &ref)) return false;
    if (ref.kind == 'L') {
        // Registers the name if need be, so a tester can set a variable before any module has made
        // it.
        const std::int32_t id = h.named.Register(ref.name);
        if (mode == 0) h.named.Force(id, value);
        else if (mode == 1) h.named.Pin(id, value);
        else h.named.Unpin(id);
        return true;
    }
    if (ref.kind == 'A') {
        const std::int32_t var = h.vars.Find(ref.name);
        const SimVarDef* def = h.vars.Def(var);
        const std::int32_t unit = units::Find(ref.unit);
        // Strings and positions are refused because a single number cannot hold them. The
        // definition is tested first, since it is null for an unknown name.
        if (def == nullptr || !h.vars.HasIndex(var, ref.index) || def->unitClass == UnitClass::String ||
            def->unitClass == UnitClass::LatLonAlt || !units::Compatible(def->unitClass, unit))
            return false;
        const double canonical = units::ToCanonical(value, def->unitClass, unit);
        if (mode == 0) h.vars.Force(var, ref.index, canonical);
        else if (mode == 1) h.vars.Pin(var, ref.index, canonical);
        else h.vars.Unpin(var, ref.index);
        return true;
    }
    // Block fields can be written but not pinned or unpinned; those modes end in the false below.
    if (ref.kind == 'B' && mode == 0) {
        PrxDataBlock* block = h.DataBlock();
        double* field = block != nullptr ? BlockField(block, ref.name, ref.index) : nullptr;
        if (field == nullptr) return false;
        *field = value;
        return true;
    }
    return false;
}
}  // namespace

bool Host::Set(const std::string& variable, double value) { return WriteVariable(*impl_, variable, value, 0); }
bool Host::Pin(const std::string& variable, double value) { return WriteVariable(*impl_, variable, value, 1); }
bool Host::Unpin(const std::string& variable) { return WriteVariable(*impl_, variable, 0.0, 2); }

// Without release, LVEVRELEASE keeps whatever value it had; it is not set to 0.
void Host::Click(std::uint32_t customEvent, bool release) {
    Impl& h = *impl_;
    h.named.Force(h.named.Register("LVEVENT"), customEvent);
    if (release) h.named.Force(h.named.Register("LVEVRELEASE"), 1.0);
}

void Host::KeyEvent(std::uint32_t id, std::uint32_t value) { impl_->keys.Trigger(id, value); }

void Host::SimEvent(const std::string& name, std::uint32_t value) {
    impl_->server.SendSimEvent(name, value);
    // Merged at once, so that the caller finds the resulting events in the log without waiting for
    // a frame.
    impl_->MergeJournal();
}

// The flag takes effect with the next RunFrame. The event is posted on every call, even if the
// state does not change.
void Host::Pause(bool paused) {
    impl_->paused = paused;
    impl_->server.PostSystemEvent("Pause", paused ? 1 : 0);
}

void Host::Sound(bool on) { impl_->server.PostSystemEvent("Sound", on ? 1 : 0); }

// Clients are told only when the object was really added; a refused id posts nothing.
bool Host::AddTraffic(const TrafficObject& object) {
    if (!impl_->traffic.Add(object)) return false;
    impl_->server.PostObjectAddRemove(true, object.id, simconnect::SimObjectType::AIRCRAFT);
    return true;
}

bool Host::RemoveTraffic(std::uint32_t id) {
    if (!impl_->traffic.Remove(id)) return false;
    impl_->server.PostObjectAddRemove(false, id, simconnect::SimObjectType::AIRCRAFT);
    return true;
}

bool Host::PickMenu(const std::string& text) {
    // A disabled main window, as during a modal dialog, has no usable menu, so the pick is
    // refused.
    if (!impl_->windows.IsWindowEnabled(impl_->windows.MainWindow())) return false;
    const bool picked = impl_->server.PickMenu(text);
    impl_->MergeJournal();
    return picked;
}

bool Host::WriteClientData(const std::string& area, std::uint32_t offset, const std::vector<std::uint8_t>& bytes,
                           const std::string& writer) {
    const bool written = impl_->server.WriteClientDataOutside(area, offset, bytes.data(),
                                                              static_cast<std::uint32_t>(bytes.size()), writer);
    impl_->MergeJournal();
    return written;
}

// Changes only what the input gives: the current script is copied, the given fields are replaced,
// and the whole is set again.
void Host::Camera(const CameraInput& camera) {
    CameraScript script = impl_->pdk.Windows().Script();
    if (camera.title) script.title = camera.title;
    if (camera.name) script.name = *camera.name;
    if (camera.offsetM)
        for (int i = 0; i < 3; ++i) script.offset[i] = static_cast<float>((*camera.offsetM)[i]);
    if (camera.rotationDeg)
        for (int i = 0; i < 3; ++i) script.rotation[i] = static_cast<float>((*camera.rotationDeg)[i]);
    if (camera.inside) script.inside = *camera.inside;
    impl_->pdk.Windows().SetScript(script);
}

void Host::Controller(const ControllerInput& input) { impl_->controllers.Apply(input); }

bool Host::TextureImage(const std::string& name, const std::string& file) {
    return impl_->pdk.Rendering().RequestImage(name, file);
}

bool Host::SetupPanelMouse(const PanelMouseInput& input, std::string* failure) {
    std::string local;
    // Every kind other than Move and Drag counts as a left click.
    const std::uint32_t flags = input.kind == PanelMouseInput::Kind::Move    ? gauge::MOUSE_MOVE
                                : input.kind == PanelMouseInput::Kind::Drag ? gauge::MOUSE_LEFTDRAG
                                                                             : gauge::MOUSE_LEFTSINGLE;
    return impl_->panels.Mouse(impl_->gauges, "UVN", input.x, input.y, flags, failure != nullptr ? failure : &local);
}

std::uint64_t Host::SetupPanelPictures() const { return impl_->panels.Drawn("UVN"); }

gfx11::Device* Host::SetupPanelDevice() const { return impl_->panels.LastDevice(); }

bool Host::Window(const WindowInput& input, std::string* failure) {
    std::string local;
    return impl_->windows.Input(input, failure != nullptr ? failure : &local);
}

void Host::Keyboard(const KeyboardInput& input) {
    Impl& h = *impl_;
    // A modifier key pressed alone changes the keyboard state and goes no further; it is not sent
    // to SimConnect as a key.
    if (h.keyboard.ApplyModifierKey(input)) return;
    // A release clears all three modifiers, because each one also needs input.down.
    h.keyboard.SetModifiers(input.down && input.ctrl, input.down && input.alt, input.down && input.shift);
    h.server.KeyInput(h.keyboard.KeyText(input), input.down);
    h.MergeJournal();
}

EventLog& Host::Events() { return impl_->events; }
SimConnectServer& Host::SimConnect() { return impl_->server; }

std::uint64_t Host::NonFiniteWriteCount() const { return impl_->nonFinite.Count(); }

// The flight model is not in the list of gauges, so its state comes from the flag LibraryLoaded
// keeps. An unknown name gives false.
bool Host::ModuleLoaded(const std::string& name) const {
    if (name == kFlightModel) return impl_->flightModelLoaded;
    for (const auto& m : impl_->gauges.Modules())
        if (m->Name() == name) return m->Loaded();
    return false;
}

// A gauge module loads only with its exports; ZR5B_mod loads whatever the
// file holds, and is bound when it has every export the systems module binds.
bool Host::ModuleBound(const std::string& name) const {
    if (name == kFlightModel) return impl_->flightModelLoaded && impl_->flightModelProblem.empty();
    return ModuleLoaded(name);
}

std::string Host::ModuleProblem(const std::string& name) const {
    // Only the flight model has a problem text, and withholding it on purpose is not a problem.
    if (name != kFlightModel || impl_->config.withhold.flightModel) return {};
    if (!impl_->flightModelLoaded && impl_->flightModelProblem.empty()) return "not loaded";
    return impl_->flightModelProblem;
}

const fs::path& Host::SimRoot() const { return impl_->simRoot; }
const fs::path& Host::ConfigFolder() const { return impl_->configFolder; }
Host::Impl& Host::impl() { return *impl_; }

}  // namespace simhost

// The hooks through which ZR5B_mod's platform reaches the host program.
// The program exports this symbol (simhost_export_hooks in CMake).
extern "C" __attribute__((visibility("default"))) const platform::ModuleHostHooks* ZrSimModuleHostHooks() {
    // Hands out the address of the static record itself and not a copy, so the seed that Start
    // writes later is seen through it.
    return &simhost::g_hooks;
}
