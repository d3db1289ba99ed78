// The table of services through which the platform layer reaches the
// simulator (here: the host program). The host fills one table and stores
// its address in every gauge module's ImportTable before module start; the
// platform's client functions call through it. Every function takes the
// host's context first. Strings are UTF-8 unless typed char16_t; paths given
// to or returned by the host are native paths.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gauge.h"
#include "platform/input.h"
#include "platform/simconnect.h"
#include "platform/types.h"

namespace gfx11 {
class Device;  // platform/gfx11.h
class DeviceContext;
}  // namespace gfx11

namespace platform {

struct WindowServices;  // platform/window_services.h

constexpr std::uint32_t kHostServicesVersion = 1;

enum class HostFolder : std::int32_t { LocalAppData = 0, RoamingAppData = 1, SimulatorRoot = 2 };

struct HostServices {
    std::uint32_t version;  // kHostServicesVersion
    std::uint32_t size;     // sizeof(HostServices)
    void* ctx;

    // ---- gauge interface ----
    void (*trigger_key_event)(void* ctx, std::uint32_t eventId, std::uint32_t value);
    gauge::ID (*register_named_variable)(void* ctx, const char* name);
    gauge::ID (*check_named_variable)(void* ctx, const char* name);
    double (*get_named_variable_value)(void* ctx, gauge::ID id);
    void (*set_named_variable_value)(void* ctx, gauge::ID id, double value);
    gauge::ENUM (*get_units_enum)(void* ctx, const char* unitName);
    gauge::ENUM (*get_aircraft_var_enum)(void* ctx, const char* variableName);
    double (*aircraft_varget)(void* ctx, gauge::ENUM variable, gauge::ENUM units, std::int32_t index);
    bool (*execute_calculator_code)(void* ctx, const char* code, double* floatResult,
                                    std::int32_t* intResult, const char** stringResult);
    bool (*register_key_event_handler)(void* ctx, gauge::KeyEventHandler handler, void* userData);
    bool (*unregister_key_event_handler)(void* ctx, gauge::KeyEventHandler handler, void* userData);
    Result (*get_pdk_provider)(void* ctx, const Guid* interfaceId, void** provider);

    // ---- SimConnect (in-process server) ----
    Result (*sc_open)(void* ctx, simconnect::HANDLE* handle, const char* name, std::uint32_t configIndex);
    Result (*sc_close)(void* ctx, simconnect::HANDLE handle);
    Result (*sc_call_dispatch)(void* ctx, simconnect::HANDLE handle, simconnect::DispatchProc dispatch,
                               void* context);
    Result (*sc_subscribe_to_system_event)(void* ctx, simconnect::HANDLE handle, std::uint32_t eventId,
                                           const char* name);
    Result (*sc_menu_add_item)(void* ctx, simconnect::HANDLE handle, const char* text,
                               std::uint32_t menuEventId, std::uint32_t data);
    Result (*sc_menu_add_sub_item)(void* ctx, simconnect::HANDLE handle, std::uint32_t menuEventId,
                                   const char* text, std::uint32_t subMenuEventId, std::uint32_t data);
    Result (*sc_menu_delete_item)(void* ctx, simconnect::HANDLE handle, std::uint32_t menuEventId);
    Result (*sc_add_to_data_definition)(void* ctx, simconnect::HANDLE handle, std::uint32_t defineId,
                                        const char* datumName, const char* unitsName,
                                        simconnect::DataType type, float epsilon, std::uint32_t datumId);
    Result (*sc_request_data_on_sim_object)(void* ctx, simconnect::HANDLE handle, std::uint32_t requestId,
                                            std::uint32_t defineId, std::uint32_t objectId,
                                            simconnect::Period period, std::uint32_t flags,
                                            std::uint32_t origin, std::uint32_t interval,
                                            std::uint32_t limit);
    Result (*sc_request_data_on_sim_object_type)(void* ctx, simconnect::HANDLE handle,
                                                 std::uint32_t requestId, std::uint32_t defineId,
                                                 std::uint32_t radiusMeters, simconnect::SimObjectType type);
    Result (*sc_set_data_on_sim_object)(void* ctx, simconnect::HANDLE handle, std::uint32_t defineId,
                                        std::uint32_t objectId, std::uint32_t flags,
                                        std::uint32_t arrayCount, std::uint32_t unitSize, const void* data);
    Result (*sc_map_client_event_to_sim_event)(void* ctx, simconnect::HANDLE handle, std::uint32_t eventId,
                                               const char* eventName);
    Result (*sc_transmit_client_event)(void* ctx, simconnect::HANDLE handle, std::uint32_t objectId,
                                       std::uint32_t eventId, std::uint32_t data, std::uint32_t groupId,
                                       std::uint32_t flags);
    Result (*sc_add_client_event_to_notification_group)(void* ctx, simconnect::HANDLE handle,
                                                        std::uint32_t groupId, std::uint32_t eventId,
                                                        bool maskable);
    Result (*sc_set_notification_group_priority)(void* ctx, simconnect::HANDLE handle,
                                                 std::uint32_t groupId, std::uint32_t priority);
    Result (*sc_map_input_event_to_client_event)(void* ctx, simconnect::HANDLE handle,
                                                 std::uint32_t inputGroupId, const char* inputDefinition,
                                                 std::uint32_t downEventId, std::uint32_t downValue,
                                                 std::uint32_t upEventId, std::uint32_t upValue,
                                                 bool maskable);
    Result (*sc_set_input_group_priority)(void* ctx, simconnect::HANDLE handle, std::uint32_t inputGroupId,
                                          std::uint32_t priority);
    Result (*sc_set_input_group_state)(void* ctx, simconnect::HANDLE handle, std::uint32_t inputGroupId,
                                       std::uint32_t state);
    Result (*sc_map_client_data_name_to_id)(void* ctx, simconnect::HANDLE handle, const char* name,
                                            std::uint32_t clientDataId);
    Result (*sc_create_client_data)(void* ctx, simconnect::HANDLE handle, std::uint32_t clientDataId,
                                    std::uint32_t size, std::uint32_t flags);
    Result (*sc_add_to_client_data_definition)(void* ctx, simconnect::HANDLE handle, std::uint32_t defineId,
                                               std::uint32_t offset, std::uint32_t sizeOrType, float epsilon,
                                               std::uint32_t datumId);
    Result (*sc_request_client_data)(void* ctx, simconnect::HANDLE handle, std::uint32_t clientDataId,
                                     std::uint32_t requestId, std::uint32_t defineId,
                                     simconnect::ClientDataPeriod period, std::uint32_t flags,
                                     std::uint32_t origin, std::uint32_t interval, std::uint32_t limit);
    Result (*sc_set_client_data)(void* ctx, simconnect::HANDLE handle, std::uint32_t clientDataId,
                                 std::uint32_t defineId, std::uint32_t flags, std::uint32_t reserved,
                                 std::uint32_t unitSize, const void* data);
    Result (*sc_request_system_state)(void* ctx, simconnect::HANDLE handle, std::uint32_t requestId,
                                      const char* state);
    Result (*sc_set_system_state)(void* ctx, simconnect::HANDLE handle, const char* state,
                                  std::uint32_t integerValue, float floatValue, const char* stringValue);
    Result (*sc_text)(void* ctx, simconnect::HANDLE handle, simconnect::TextType type, float seconds,
                      std::uint32_t eventId, std::uint32_t size, const void* text);

    // ---- the simulator's own modules, bound by name ----
    // An opaque token for a loaded simulator module by base name ("fe.dll"), or null.
    void* (*find_sim_module)(void* ctx, const char* baseName);
    void* (*sim_module_symbol)(void* ctx, void* module, const char* name);
    void* (*sim_module_ordinal)(void* ctx, void* module, std::uint16_t ordinal);
    std::uintptr_t (*sim_module_base)(void* ctx, void* module);
    bool (*sim_module_version)(void* ctx, void* module, std::uint32_t* versionMs, std::uint32_t* versionLs);
    // Libraries a module loads or frees itself (for the run's record).
    void (*library_loaded)(void* ctx, const char* nativePath, bool loaded);
    // A library a module asked for that could not be loaded, and why.
    void (*library_load_failed)(void* ctx, const char* nativePath, const char* reason);

    // ---- folders, clocks, user interface ----
    const char* (*folder)(void* ctx, HostFolder folder);  // native path, no trailing separator
    std::uint32_t (*tick_count_ms)(void* ctx);            // the process clock
    std::int64_t (*calendar_time)(void* ctx);             // seconds since 1970 UTC
    std::int32_t (*message_box)(void* ctx, void* owner, const char16_t* text, const char16_t* caption,
                                std::uint32_t type);
    void* (*find_window)(void* ctx, const char16_t* className, const char16_t* windowName);
    void (*debug_output)(void* ctx, const char* text);  // a trace line for an attached debugger

    // ---- input ----
    std::uint32_t (*input_device_count)(void* ctx);
    bool (*input_device_info)(void* ctx, std::uint32_t index, input::DeviceInstance* instance,
                              input::DeviceCaps* caps);
    void (*input_device_acquire)(void* ctx, std::uint32_t index, bool acquired);
    // False when the device cannot be read this frame.
    bool (*input_device_state)(void* ctx, std::uint32_t index, input::JoystickState* state);
    std::int16_t (*async_key_state)(void* ctx, int virtualKey);
    void (*send_mouse_button)(void* ctx, bool down);

    // ---- sound kit ----
    void* (*sound_open_file)(void* ctx, const char* nativePath);
    void* (*sound_create_memory)(void* ctx, const void* wav, std::size_t size);
    bool (*sound_play)(void* ctx, void* sound, bool loop, std::int32_t volume, bool applyVolume);
    bool (*sound_set_volume)(void* ctx, void* sound, std::int32_t volume);
    bool (*sound_is_playing)(void* ctx, void* sound);
    bool (*sound_stop)(void* ctx, void* sound);
    std::uint32_t (*sound_get_position)(void* ctx, void* sound);
    bool (*sound_set_position)(void* ctx, void* sound, std::uint32_t bytes);
    void (*sound_release)(void* ctx, void* sound);

    // ---- random numbers ----
    std::uint32_t randomSeed;  // the seed of crt::rand at module load

    // ---- windows, controls, painting and activation contexts ----
    const WindowServices* windows;  // null: no window can be made

    // ---- graphics: the machine's Direct3D 11 device, and PNG decoding ----
    // A new device and its immediate context, one reference each.
    Result (*create_d3d11_device)(void* ctx, gfx11::Device** device, gfx11::DeviceContext** context);
    // A PNG file's size in pixels and, when rgba is not null, its pixels:
    // width x height x 4 bytes of R, G, B, A, top row first (alpha 255 where
    // the file has none). False for bytes that are no PNG file.
    bool (*decode_png)(void* ctx, const std::uint8_t* data, std::size_t size, std::uint32_t* width,
                       std::uint32_t* height, std::uint8_t* rgba);
};

// ZR5B_mod gets no ImportTable: the host program exports this function, and
// the flight-model module's platform looks it up once, if present.
struct ModuleHostHooks {
    std::uint32_t version;
    std::uint32_t randomSeed;
    std::int64_t (*calendar_time)();
    std::uint32_t (*tick_count_ms)();
};
constexpr const char* kModuleHostHooksSymbol = "ZrSimModuleHostHooks";
using ModuleHostHooksFn = const ModuleHostHooks* (*)();

}  // namespace platform
