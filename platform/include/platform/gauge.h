// The simulator's gauge interface as a gauge module sees it: the module
// linkage and gauge headers it exports, and the operations of the gauge
// system's function table, which the host hands over through ImportTable.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform {
struct HostServices;
}

namespace gauge {

using ID = std::int32_t;    // named-variable id; -1 for none
using ENUM = std::int32_t;  // simulation-variable or unit enum; -1 for unknown

// Gauge service codes.
enum ServiceId : std::int32_t {
    PANEL_SERVICE_PRE_QUERY = 0,
    PANEL_SERVICE_POST_QUERY = 1,
    PANEL_SERVICE_PRE_INSTALL = 2,
    PANEL_SERVICE_POST_INSTALL = 3,
    PANEL_SERVICE_PRE_INITIALIZE = 4,
    PANEL_SERVICE_POST_INITIALIZE = 5,
    PANEL_SERVICE_PRE_UPDATE = 6,
    PANEL_SERVICE_POST_UPDATE = 7,
    PANEL_SERVICE_PRE_GENERATE = 8,
    PANEL_SERVICE_POST_GENERATE = 9,
    PANEL_SERVICE_PRE_DRAW = 10,
    PANEL_SERVICE_POST_DRAW = 11,
    PANEL_SERVICE_PRE_KILL = 12,
    PANEL_SERVICE_POST_KILL = 13,
    PANEL_SERVICE_CONNECT_TO_WINDOW = 14,
    PANEL_SERVICE_DISCONNECT = 15,
};

// Mouse event flags passed to a mouse routine.
enum MouseFlags : std::uint32_t {
    MOUSE_MOVE = 0x00400000u,
    MOUSE_LEFTSINGLE = 0x20000000u,
    MOUSE_LEFTDRAG = 0x00800000u,
};

struct PixPoint {
    std::int32_t x;
    std::int32_t y;
};

// The image of a static image element: 32-bit BGRA, top row first.
struct ElementImage {
    std::uint32_t width;
    std::uint32_t height;
    void* deviceContext;   // token of the image's drawing context
    std::uint32_t flags;   // bit 31: the image is on screen
    std::uint8_t* pixels;  // width * height * 4 bytes
    std::uint32_t stride;  // bytes per row
};
constexpr std::uint32_t kImageOnScreen = 0x80000000u;

struct ElementHeader {
    std::uint32_t resourceId;  // bitmap resource of the element
    ElementImage* image;       // set by the gauge system at install; null before
};

struct GaugeHeader;
using GaugeCallback = void (*)(GaugeHeader* gauge, std::int32_t serviceId, std::uintptr_t extraData);
using MouseFunction = std::int32_t (*)(PixPoint* point, std::uint32_t mouseFlags);

struct MouseRect {
    std::int32_t width;
    std::int32_t height;
    MouseFunction function;
};

struct GaugeHeader {
    std::uint32_t headerVersion;   // 1000
    const char* name;
    ElementHeader* const* elements;  // null-terminated element list
    GaugeCallback callback;
    const MouseRect* mouseRect;    // null: no mouse area
    void* objectSlot;              // per-gauge object of the module's own
};

struct ModuleLinkage {
    std::uint32_t moduleId;        // 0x13
    void (*moduleInit)();
    void (*moduleDeinit)();
    std::uint32_t flags;
    std::uint32_t modulePriority;
    std::uint32_t moduleVersion;   // 0x0900
    GaugeHeader* const* gauges;    // null-terminated
};

// The gauge system stores the address of its function table here at load.
struct ImportTableData {
    const platform::HostServices* services;
};

using KeyEventHandler = void (*)(std::uint32_t eventId, std::uint32_t value, void* userData);

void trigger_key_event(std::uint32_t eventId, std::uint32_t value);
ID register_named_variable(const char* name);
ID check_named_variable(const char* name);
double get_named_variable_value(ID id);
void set_named_variable_value(ID id, double value);
ENUM get_units_enum(const char* unitName);
ENUM get_aircraft_var_enum(const char* variableName);
double aircraft_varget(ENUM variable, ENUM units, std::int32_t arrayIndex);
// Evaluates a calculator expression; the text result stays valid until the next call.
bool execute_calculator_code(const char* code, double* floatResult, std::int32_t* intResult,
                             const char** stringResult);
bool register_key_event_handler(KeyEventHandler handler, void* userData);
bool unregister_key_event_handler(KeyEventHandler handler, void* userData);
// The PDK service provider; interface id {8874D8EB-0E1A-4989-9D46-65A60D0BFE7B}.
platform::Result get_pdk_provider(const platform::Guid& interfaceId, void** provider);

}  // namespace gauge

// Exported by every gauge module (defined in the platform layer's gauge part).
extern "C" __attribute__((visibility("default"))) gauge::ImportTableData ImportTable;
