// The host's one module-wide record: every part of the simulator stand-in,
// in the order they are built. Tests of the host reach it through
// Host::impl().
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/devices/controllers.h"
#include "host/devices/keyboard.h"
#include "host/devices/sound_kit.h"
#include "host/gauges/gauge_system.h"
#include "host/gauges/panel_display.h"
#include "host/non_finite_writes.h"
#include "host/pdk/provider.h"
#include "host/simconnect/server.h"
#include "host/simconnect/set_data_rule.h"
#include "host/ui/message_boxes.h"
#include "host/ui/window_system.h"
#include "host/world/atmosphere/environment.h"
#include "host/world/keyevents/key_events.h"
#include "host/world/sim_connect_port.h"
#include "host/world/simmodules/clock.h"
#include "host/world/simmodules/eyepoint.h"
#include "host/world/simmodules/sim_modules.h"
#include "host/world/traffic/traffic.h"
#include "host/world/vars/address_memo.h"
#include "host/world/vars/calculator.h"
#include "host/world/vars/named_variables.h"
#include "host/world/vars/sim_vars.h"
#include "host/world/world_models.h"
#include "platform/host_services.h"
#include "simhost/host.h"

struct PrxDataBlock;

namespace simhost {

// The caller of a services table: the host serves every gauge module from
// a table of its own, so that what a module writes is known to be its.
struct ServiceCaller {
    Host::Impl* host;
    std::string module;
};

struct Host::Impl final : SimFunctionSource {
    explicit Impl(HostConfig cfg);
    ~Impl() override;

    // ---- the run ----
    HostConfig config;
    double dt;
    std::uint64_t frames = 0;
    bool paused = false;
    bool started = false;
    bool simStartPending = false;
    bool pilotClientAnnounce = false;  // the pilot client's flags are still to be set  // "SimStart" follows the dispatch that delivered OPEN
    double Now() const { return static_cast<double>(frames) * dt; }

    // ---- folders ----
    std::filesystem::path simRoot, roamingDir, appDataDir, configFolder;
    std::string simRootText, roamingText, appDataText;
    std::filesystem::path flightModelFile;  // where ZR5B_mod is installed (or the override)

    // ---- the world ----
    EventLog events;
    Clock clock;
    SimVars vars;
    NamedVariables named;
    WorldEnvironment environment;
    WorldModels world{vars, &named};
    Calculator calculator;
    KeyEvents keys;
    Traffic traffic;
    SimConnectPort port;
    SimConnectServer server;
    SetDataRule setDataRule{config.setDataEvery, config.allSetData};
    SimModules simModules;
    EyepointRecord eyepoint{};

    // ---- PDK, devices, user interface ----
    pdkhost::Provider pdk;
    SoundKit soundKit;
    Controllers controllers;
    simhost::Keyboard keyboard;
    MessageBoxes messageBoxes;
    WindowSystem windows;

    // ---- gauge system ----
    GaugeSystem gauges;
    PanelDisplay panels;
    NonFiniteWrites nonFinite;
    // The table of no module in particular (tests call the host through it),
    // and each gauge module's caller, made when the module loads.
    ServiceCaller anyCaller{this, "gauge interface"};
    platform::HostServices services{};
    std::vector<std::unique_ptr<ServiceCaller>> moduleCallers;
    bool flightModelLoaded = false;  // ZR5B_mod, as the systems module reports its loads
    // Why ZR5B_mod failed to load, or the exports a loaded one lacks; empty when it is bound.
    std::string flightModelProblem;

    // ---- frames flown from inside a module's modal loop ----
    FrameDriver* driver = nullptr;
    bool runOver = false;         // the driver has no more frames
    bool frameOpen = false;       // a frame has begun and not ended
    int nestedFrames = 0;         // frames under way inside a modal loop
    bool restartPending = false;  // module calls asked for while a module's code was on the stack
    bool stopPending = false;

    // ---- steps of the run ----
    bool Prepare(std::string* error);       // folders, modules and files
    bool ApplyInitial(std::string* error);  // start state, environment, [initial]
    void UpdateWorld(double dt);            // the world models by dt (0: only their derived values)
    void StartModules();
    void StopModules();
    void Shutdown();  // module stop and unload of every module
    void MergeJournal();
    void RunFrame();
    // The end of the frame under way (once): SimStart, the journal, the
    // frame count, the driver's record.
    void FinishFrame();
    // The window system's idle hook and the main window's frame timer.
    bool WindowIdle();
    void FrameTimer();
    void RunDeferredModuleCalls();
    // The flight model's data block while ZR5B_mod is loaded, else null;
    // looked up once per load of the module.
    PrxDataBlock* DataBlock();
    std::optional<PrxDataBlock*> dataBlock;  // forgotten at each load and unload of ZR5B_mod

    // A variable of Host::Read, parsed and looked up once.
    struct ResolvedRead {
        char kind = 0;          // 'A', 'L', 'E' or 'B'; 0 for a text that names nothing
        std::int32_t var = -1;  // A: the simulation variable; L: the named variable, once it exists
        std::int32_t index = 0;
        std::int32_t unit = -1;  // A and E
        std::string name;        // L, E and B
    };
    ResolvedRead ResolveRead(const std::string& variable) const;
    std::unordered_map<std::string, ResolvedRead> reads;
    AddressMemo<std::pair<const std::string, ResolvedRead>*> readsByAddress;

    // ---- inspection for tests ----
    std::size_t KeyEventHandlerCount() const { return keys.HandlerCount(); }
    // The sum of every PDK reference count (provider, services, window, cameras).
    std::uint64_t PdkReferenceTotal() const { return pdk.TotalRefs(); }

    // ---- SimFunctionSource ----
    double ElapsedSimSeconds() override { return clock.SimSeconds(); }
    float MagneticVariation(double latitudeDeg, double longitudeDeg, double altitudeM) override;
    const EyepointRecord* Eyepoint() override;
    bool GroundElevation(double latitudeRad, double longitudeRad, double* elevationM) override;

    // The journal was emptied: merging starts from its beginning again.
    void ForgetMerged() {
        mergedSetData_ = mergedClientData_ = mergedTexts_ = mergedMenus_ = mergedStates_ = 0;
    }

private:
    std::size_t mergedSetData_ = 0, mergedClientData_ = 0, mergedTexts_ = 0, mergedMenus_ = 0,
                mergedStates_ = 0;
};

// "PATH exports no View (not a flight-model module)" for a loaded library
// that lacks some of the flight-model module's exports; empty when it has them all.
std::string UnboundFlightModelExports(const char* path);

// The host whose world the simulator functions and the module hooks serve.
Host::Impl* CurrentHost();

// A table of services, as a gauge module's ImportTable points at one.
platform::HostServices MakeHostServices(ServiceCaller* caller);
// The host a table's entry serves: its context is the table's caller.
inline Host::Impl& ServedHost(void* ctx) { return *static_cast<ServiceCaller*>(ctx)->host; }
// Its window half, over Host::Impl::windows.
const platform::WindowServices& WindowServicesTable();

}  // namespace simhost
