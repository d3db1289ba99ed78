// The gauge system's function table: every entry forwards to the part of
// the host that serves it (the world, the SimConnect server, the simulator
// modules, the PDK, the devices and the user interface).
#include <cmath>
#include <filesystem>

#include "host/host_impl.h"
#include "host/world/vars/units.h"

namespace simhost {
namespace {

using simconnect::HANDLE;
using platform::Result;

// Turns the context pointer that the function table hands back on each call into the host it
// belongs to. That pointer is the ServiceCaller which MakeHostServices stored in ctx, so the
// entries need no global and each module's calls arrive with that module's own caller.
Host::Impl& H(void* ctx) { return ServedHost(ctx); }
// The SimConnect entries below all go through this one server and return its Result unchanged, so
// a refusal reaches the module just as the server gave it. Ids, callbacks and raw data are passed
// on without a check here.
SimConnectServer& S(void* ctx) { return H(ctx).server; }

// ---- gauge interface ----
void TriggerKeyEvent(void* c, std::uint32_t id, std::uint32_t value) { H(c).keys.Trigger(id, value); }
// A null name answers -1 without a lookup. Ids count from 0, so a negative one stands for no
// variable, as SetNamed and Host::Read also take it.
gauge::ID RegisterNamed(void* c, const char* name) { return name ? H(c).named.Register(name) : -1; }
// Looks the name up without making the variable, where RegisterNamed makes it. Host::Read uses the
// same lookup, so that merely reading a variable does not create it.
gauge::ID CheckNamed(void* c, const char* name) { return name ? H(c).named.Check(name) : -1; }
double GetNamed(void* c, gauge::ID id) { return H(c).named.Get(id); }
// Passes the value on in every case; a NaN or infinity is reported first, under the name of the
// module whose table was used. The separate ServiceCaller per module makes that possible, since
// neither the id nor the value tells who wrote it.
void SetNamed(void* c, gauge::ID id, double v) {
    Host::Impl& h = H(c);
    // The range test keeps Name(id) from being asked for an id outside the table. With 12
    // variables, a bad value for ids 0 to 11 is reported; with id 12 or -1 the report is skipped
    // and the call goes straight to Set.
    if (!std::isfinite(v) && id >= 0 && static_cast<std::size_t>(id) < h.named.Count())
        h.nonFinite.Report(static_cast<ServiceCaller*>(c)->module, "L:" + h.named.Name(id), v);
    h.named.Set(id, v);
}
// The units do not depend on a host, so the context is unused. A null name gives -1, which
// Host::Read tests for as no unit.
gauge::ENUM UnitsEnum(void*, const char* name) { return name ? units::Find(name) : -1; }
gauge::ENUM VarEnum(void* c, const char* name) { return name ? H(c).vars.Find(name) : -1; }
// The table passes the unit before the index, while vars.Read wants the index before the unit.
// Both are plain numbers, so a mix-up could compile unnoticed.
double VarGet(void* c, gauge::ENUM var, gauge::ENUM unit, std::int32_t index) {
    // The return type leaves no room for a failure, so Read's result is dropped. The 0.0 set
    // beforehand is what the module gets when Read stores nothing.
    double value = 0.0;
    H(c).vars.Read(var, index, unit, &value);
    return value;
}
bool Calculate(void* c, const char* code, double* f, std::int32_t* i, const char** s) {
    return H(c).calculator.Execute(code, f, i, s);
}
// Function and user pointer travel together here and in UnregisterHandler, so a module should take
// its handler back with the same pair. Handlers still registered at the end are cleared by
// Shutdown, because their code is unloaded with the module.
bool RegisterHandler(void* c, gauge::KeyEventHandler h, void* user) { return H(c).keys.Register(h, user); }
bool UnregisterHandler(void* c, gauge::KeyEventHandler h, void* user) { return H(c).keys.Unregister(h, user); }
Result PdkProvider(void* c, const platform::Guid* iid, void** provider) { return H(c).pdk.Get(iid, provider); }

// ---- SimConnect ----
Result ScOpen(void* c, HANDLE* h, const char* name, std::uint32_t config) { return S(c).Open(h, name, config); }
Result ScClose(void* c, HANDLE h) { return S(c).Close(h); }
// Two contexts meet here: c finds the host, while ctx is the client's own pointer and goes to the
// server along with the client's dispatch function d.
Result ScCallDispatch(void* c, HANDLE h, simconnect::DispatchProc d, void* ctx) { return S(c).CallDispatch(h, d, ctx); }
Result ScSubscribe(void* c, HANDLE h, std::uint32_t id, const char* name) {
    return S(c).SubscribeToSystemEvent(h, id, name);
}
Result ScMenuAdd(void* c, HANDLE h, const char* text, std::uint32_t id, std::uint32_t data) {
    return S(c).MenuAddItem(h, text, id, data);
}
Result ScMenuAddSub(void* c, HANDLE h, std::uint32_t parent, const char* text, std::uint32_t id, std::uint32_t data) {
    return S(c).MenuAddSubItem(h, parent, text, id, data);
}
Result ScMenuDelete(void* c, HANDLE h, std::uint32_t id) { return S(c).MenuDeleteItem(h, id); }
Result ScAddToDefinition(void* c, HANDLE h, std::uint32_t def, const char* datum, const char* unit,
                         simconnect::DataType type, float eps, std::uint32_t datumId) {
    return S(c).AddToDataDefinition(h, def, datum, unit, type, eps, datumId);
}
Result ScRequestData(void* c, HANDLE h, std::uint32_t req, std::uint32_t def, std::uint32_t obj,
                     simconnect::Period period, std::uint32_t flags, std::uint32_t origin, std::uint32_t interval,
                     std::uint32_t limit) {
    return S(c).RequestDataOnSimObject(h, req, def, obj, period, flags, origin, interval, limit);
}
Result ScRequestDataByType(void* c, HANDLE h, std::uint32_t req, std::uint32_t def, std::uint32_t radius,
                           simconnect::SimObjectType type) {
    return S(c).RequestDataOnSimObjectType(h, req, def, radius, type);
}
// The bytes in data are laid out by definition def, so the client must have built that definition
// with ScAddToDefinition beforehand.
Result ScSetData(void* c, HANDLE h, std::uint32_t def, std::uint32_t obj, std::uint32_t flags, std::uint32_t count,
                 std::uint32_t size, const void* data) {
    return S(c).SetDataOnSimObject(h, def, obj, flags, count, size, data);
}
// Ties the client's own number id to a simulator event name. ScTransmit and ScAddToGroup then
// speak of the event by that number alone, so this call has to come first.
Result ScMapEvent(void* c, HANDLE h, std::uint32_t id, const char* name) {
    return S(c).MapClientEventToSimEvent(h, id, name);
}
Result ScTransmit(void* c, HANDLE h, std::uint32_t obj, std::uint32_t id, std::uint32_t data, std::uint32_t group,
                  std::uint32_t flags) {
    return S(c).TransmitClientEvent(h, obj, id, data, group, flags);
}
Result ScAddToGroup(void* c, HANDLE h, std::uint32_t group, std::uint32_t id, bool maskable) {
    return S(c).AddClientEventToNotificationGroup(h, group, id, maskable);
}
Result ScGroupPriority(void* c, HANDLE h, std::uint32_t group, std::uint32_t priority) {
    return S(c).SetNotificationGroupPriority(h, group, priority);
}
Result ScMapInput(void* c, HANDLE h, std::uint32_t group, const char* text, std::uint32_t down,
                  std::uint32_t downValue, std::uint32_t up, std::uint32_t upValue, bool maskable) {
    return S(c).MapInputEventToClientEvent(h, group, text, down, downValue, up, upValue, maskable);
}
Result ScInputPriority(void* c, HANDLE h, std::uint32_t group, std::uint32_t priority) {
    return S(c).SetInputGroupPriority(h, group, priority);
}
Result ScInputState(void* c, HANDLE h, std::uint32_t group, std::uint32_t state) {
    return S(c).SetInputGroupState(h, group, state);
}
// The area's name appears only here; creating, requesting and setting client data refer to the
// area by the number given to it in this call.
Result ScMapClientData(void* c, HANDLE h, const char* name, std::uint32_t id) {
    return S(c).MapClientDataNameToID(h, name, id);
}
Result ScCreateClientData(void* c, HANDLE h, std::uint32_t id, std::uint32_t size, std::uint32_t flags) {
    return S(c).CreateClientData(h, id, size, flags);
}
// One argument carries either a byte count or a type code, so it goes on untouched for the server
// to tell the two apart.
Result ScAddToClientDefinition(void* c, HANDLE h, std::uint32_t def, std::uint32_t offset, std::uint32_t sizeOrType,
                               float eps, std::uint32_t datumId) {
    return S(c).AddToClientDataDefinition(h, def, offset, sizeOrType, eps, datumId);
}
Result ScRequestClientData(void* c, HANDLE h, std::uint32_t area, std::uint32_t req, std::uint32_t def,
                           simconnect::ClientDataPeriod period, std::uint32_t flags, std::uint32_t origin,
                           std::uint32_t interval, std::uint32_t limit) {
    return S(c).RequestClientData(h, area, req, def, period, flags, origin, interval, limit);
}
Result ScSetClientData(void* c, HANDLE h, std::uint32_t area, std::uint32_t def, std::uint32_t flags,
                       std::uint32_t reserved, std::uint32_t size, const void* data) {
    return S(c).SetClientData(h, area, def, flags, reserved, size, data);
}
Result ScRequestSystemState(void* c, HANDLE h, std::uint32_t req, const char* state) {
    return S(c).RequestSystemState(h, req, state);
}
Result ScSetSystemState(void* c, HANDLE h, const char* state, std::uint32_t i, float f, const char* text) {
    return S(c).SetSystemState(h, state, i, f, text);
}
// The text comes as untyped bytes with a size because its form depends on type: a menu text holds
// several strings divided by zero bytes, so the first zero does not mark its end.
Result ScText(void* c, HANDLE h, simconnect::TextType type, float seconds, std::uint32_t id, std::uint32_t size,
              const void* text) {
    return S(c).Text(h, type, seconds, id, size, text);
}

// ---- simulator modules and libraries ----
void* FindSimModule(void* c, const char* name) { return name ? H(c).simModules.Find(name) : nullptr; }
// The pointer m is a handle from FindSimModule. The module's base address is a separate question,
// answered by SimBase.
void* SimSymbol(void* c, void* m, const char* name) { return H(c).simModules.Symbol(m, name); }
void* SimOrdinal(void* c, void* m, std::uint16_t ordinal) { return H(c).simModules.Ordinal(m, ordinal); }
std::uintptr_t SimBase(void* c, void* m) { return H(c).simModules.Base(m); }
bool SimVersion(void* c, void* m, std::uint32_t* ms, std::uint32_t* ls) { return H(c).simModules.Version(m, ms, ls); }
// Has the gauge system record every load and unload it is told of. The flight model is picked out
// by file name without folder or ending, so "panel/ZR5B_mod.so" matches, and its state is kept for
// DataBlock, ModuleLoaded and ModuleBound.
void LibraryLoaded(void* c, const char* path, bool loaded) {
    if (path == nullptr) return;
    Host::Impl& host = H(c);
    const std::string name = std::filesystem::path(path).stem().string();
    if (name == "ZR5B_mod") {
        host.flightModelLoaded = loaded;
        // The block's address belongs to the image just loaded or just gone. Emptying the optional
        // makes DataBlock() look it up afresh; a kept pointer would still lead into an unloaded
        // module.
        host.dataBlock.reset();
        // Replaces whatever problem was noted before: with an empty text when the expected exports
        // are there, otherwise with the list of the missing ones. An unload leaves the text as it
        // is.
        if (loaded) host.flightModelProblem = UnboundFlightModelExports(path);
    }
    host.gauges.Record(name, loaded ? "load" : "unload");
}
// Keeps the failure of the flight model alone; ModuleProblem shows the text, and ModuleBound needs
// it to be empty. A null reason becomes an empty text, since a null pointer must not be appended
// to a std::string.
void LibraryLoadFailed(void* c, const char* path, const char* reason) {
    if (path == nullptr) return;
    Host::Impl& host = H(c);
    if (std::filesystem::path(path).stem() == "ZR5B_mod")
        host.flightModelProblem =
            std::string("cannot load ") + path + ": " + (reason != nullptr ? reason : "");
}

// ---- folders, clocks, user interface ----
const char* Folder(void* c, platform::HostFolder folder) {
    // The pointers lead into the host's own strings, filled in the Impl constructor, so they hold
    // as long as the host lives and those strings stay unchanged. A folder value outside these
    // three falls through to null.
    switch (folder) {
        case platform::HostFolder::LocalAppData: return H(c).appDataText.c_str();
        case platform::HostFolder::RoamingAppData: return H(c).roamingText.c_str();
        case platform::HostFolder::SimulatorRoot: return H(c).simRootText.c_str();
    }
    return nullptr;
}
// Tick count and calendar time come from the host's clock, the one that HookTickCount and
// HookCalendarTime in host.cpp also read, so both ways of asking agree.
std::uint32_t TickCount(void* c) { return H(c).clock.TickCountMs(); }
std::int64_t CalendarTime(void* c) { return H(c).clock.CalendarTime(); }
std::int32_t MessageBoxFn(void* c, void*, const char16_t* text, const char16_t* caption, std::uint32_t type) {
    return H(c).messageBoxes.Show(text, caption, type);
}
// The search goes by class name alone; the last argument is ignored.
void* FindWindowFn(void* c, const char16_t* className, const char16_t*) { return H(c).windows.Find(className); }
// The text is copied into the event, so the module may reuse its buffer once the call returns.
void DebugOutput(void* c, const char* text) {
    Host::Impl& h = H(c);
    h.events.Add({h.Now(), "debug_output", {{"text", std::string(text)}}});
}

// ---- input ----
std::uint32_t DeviceCount(void* c) { return H(c).controllers.Count(); }
bool DeviceInfo(void* c, std::uint32_t i, input::DeviceInstance* instance, input::DeviceCaps* caps) {
    return H(c).controllers.Info(i, instance, caps);
}
void DeviceAcquire(void* c, std::uint32_t i, bool acquired) { H(c).controllers.Acquire(i, acquired); }
bool DeviceState(void* c, std::uint32_t i, input::JoystickState* state) { return H(c).controllers.State(i, state); }
std::int16_t AsyncKeyState(void* c, int key) { return H(c).keyboard.AsyncKeyState(key); }
void MouseButton(void* c, bool down) { H(c).keyboard.MouseButtonInput(H(c).Now(), down); }

// ---- sound kit ----
void* SoundOpen(void* c, const char* path) { return H(c).soundKit.OpenFile(path); }
// The pointer given back here or by SoundOpen is the handle that the other sound entries take as
// s, up to SoundRelease.
void* SoundMemory(void* c, const void* wav, std::size_t size) { return H(c).soundKit.CreateFromMemory(wav, size); }
bool SoundPlay(void* c, void* s, bool loop, std::int32_t volume, bool apply) {
    return H(c).soundKit.Play(s, loop, volume, apply);
}
bool SoundVolume(void* c, void* s, std::int32_t volume) { return H(c).soundKit.SetVolume(s, volume); }
bool SoundPlaying(void* c, void* s) { return H(c).soundKit.IsPlaying(s); }
bool SoundStop(void* c, void* s) { return H(c).soundKit.Stop(s); }
std::uint32_t SoundPosition(void* c, void* s) { return H(c).soundKit.Position(s); }
bool SoundSetPosition(void* c, void* s, std::uint32_t bytes) { return H(c).soundKit.SetPosition(s, bytes); }
void SoundRelease(void* c, void* s) { H(c).soundKit.Release(s); }

}  // namespace

// Builds the table by value, but the table keeps the bare pointer to caller, which must therefore
// outlive every use of it. Host::Start makes one caller and one table per module; the Impl
// constructor makes one more for calls not tied to a module.
platform::HostServices MakeHostServices(ServiceCaller* caller) {
    Host::Impl* host = caller->host;
    // Value initialization leaves any entry that is not assigned below null, instead of holding a
    // stray address.
    platform::HostServices t{};
    t.version = platform::kHostServicesVersion;
    t.size = sizeof(platform::HostServices);
    t.ctx = caller;
    t.trigger_key_event = TriggerKeyEvent;
    t.register_named_variable = RegisterNamed;
    t.check_named_variable = CheckNamed;
    t.get_named_variable_value = GetNamed;
    t.set_named_variable_value = SetNamed;
    t.get_units_enum = UnitsEnum;
    t.get_aircraft_var_enum = VarEnum;
    t.aircraft_varget = VarGet;
    t.execute_calculator_code = Calculate;
    t.register_key_event_handler = RegisterHandler;
    t.unregister_key_event_handler = UnregisterHandler;
    t.get_pdk_provider = PdkProvider;
    t.sc_open = ScOpen;
    t.sc_close = ScClose;
    t.sc_call_dispatch = ScCallDispatch;
    t.sc_subscribe_to_system_event = ScSubscribe;
    t.sc_menu_add_item = ScMenuAdd;
    t.sc_menu_add_sub_item = ScMenuAddSub;
    t.sc_menu_delete_item = ScMenuDelete;
    t.sc_add_to_data_definition = ScAddToDefinition;
    t.sc_request_data_on_sim_object = ScRequestData;
    t.sc_request_data_on_sim_object_type = ScRequestDataByType;
    t.sc_set_data_on_sim_object = ScSetData;
    t.sc_map_client_event_to_sim_event = ScMapEvent;
    t.sc_transmit_client_event = ScTransmit;
    t.sc_add_client_event_to_notification_group = ScAddToGroup;
    t.sc_set_notification_group_priority = ScGroupPriority;
    t.sc_map_input_event_to_client_event = ScMapInput;
    t.sc_set_input_group_priority = ScInputPriority;
    t.sc_set_input_group_state = ScInputState;
    t.sc_map_client_data_name_to_id = ScMapClientData;
    t.sc_create_client_data = ScCreateClientData;
    t.sc_add_to_client_data_definition = ScAddToClientDefinition;
    t.sc_request_client_data = ScRequestClientData;
    t.sc_set_client_data = ScSetClientData;
    t.sc_request_system_state = ScRequestSystemState;
    t.sc_set_system_state = ScSetSystemState;
    t.sc_text = ScText;
    t.find_sim_module = FindSimModule;
    t.sim_module_symbol = SimSymbol;
    t.sim_module_ordinal = SimOrdinal;
    t.sim_module_base = SimBase;
    t.sim_module_version = SimVersion;
    t.library_loaded = LibraryLoaded;
    t.library_load_failed = LibraryLoadFailed;
    t.folder = Folder;
    t.tick_count_ms = TickCount;
    t.calendar_time = CalendarTime;
    t.message_box = MessageBoxFn;
    t.find_window = FindWindowFn;
    t.debug_output = DebugOutput;
    t.input_device_count = DeviceCount;
    t.input_device_info = DeviceInfo;
    t.input_device_acquire = DeviceAcquire;
    t.input_device_state = DeviceState;
    t.async_key_state = AsyncKeyState;
    t.send_mouse_button = MouseButton;
    t.sound_open_file = SoundOpen;
    t.sound_create_memory = SoundMemory;
    t.sound_play = SoundPlay;
    t.sound_set_volume = SoundVolume;
    t.sound_is_playing = SoundPlaying;
    t.sound_stop = SoundStop;
    t.sound_get_position = SoundPosition;
    t.sound_set_position = SoundSetPosition;
    t.sound_release = SoundRelease;
    // The same seed that Host::Start puts into g_hooks, so both routes to the host give modules
    // one value.
    t.randomSeed = host->config.seed;
    // A lambda without captures converts to the plain function pointer the table holds; the host
    // therefore has to come from c and cannot be captured from the local variable above.
    t.create_d3d11_device = [](void* c, gfx11::Device** d, gfx11::DeviceContext** x) {
        return H(c).panels.CreateDevice(d, x);
    };
    // Decoding needs nothing of the host, so the context is dropped.
    t.decode_png = [](void*, const std::uint8_t* data, std::size_t size, std::uint32_t* w, std::uint32_t* h,
                      std::uint8_t* rgba) { return DecodePng(data, size, w, h, rgba); };
    // One window table serves all modules. Its entries expect the same ctx as this table, since
    // W() resolves it through ServedHost too.
    t.windows = &WindowServicesTable();
    return t;
}

}  // namespace simhost
