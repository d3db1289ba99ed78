// The custom-event mailbox on arbitrary numbers: any double in L:LVEVENT
// and L:LVEVRELEASE, over cockpit L:vars and simulation variables that hold
// anything (NaN and infinities included). Nothing crashes; a number that
// names no control changes nothing but the emptied mailbox; a control
// writes only cockpit L:vars, sounds only click slots, sends only the gear
// keys and the radios' (COM frequency, receive-all, transponder code) and
// writes only the two altimeter definitions with a finite setting.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/gauge.h"
#include "platform/simconnect.h"
#include "platform/text.h"
#include "systems/cockpit/instruments/instrument_records.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/clientdata/client_data_exchange.h"
#include "systems/core/config/general_file.h"
#include "systems/core/events/command_mailbox.h"
#include "systems/core/events/custom_event_table.h"
#include "systems/core/events/custom_events.h"
#include "systems/core/events/event_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/registry_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

using fuzz_support::Check;

// The stand-in simulator: named variables by id (the registry's ids are
// 1..n in registration order), one value for every simulation variable.
struct World {
    std::vector<double> named = std::vector<double>(1, 0.0);
    double simVar = 0.0;
    std::vector<gauge::ID> writes;
    std::vector<int> sounds;
    std::vector<std::uint32_t> keys;
    std::vector<std::pair<std::uint32_t, double>> setData;
};

World g_world;

// Reads the input as doubles, over and over.
struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    double Next() {
        double v = 0.0;
        if (size == 0) return v;
        std::uint8_t bytes[sizeof v];
        for (std::uint8_t& b : bytes) b = data[at++ % size];
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }
};

// The bytes of the records that a number without a control must leave alone.
template <typename T>
void Append(std::vector<std::uint8_t>& out, const T& record) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    out.insert(out.end(), bytes, bytes + sizeof record);
}

std::vector<std::uint8_t> Take() {
    std::vector<std::uint8_t> out;
    Append(out, g_customEventLatches);
    Append(out, g_lightTable);
    Append(out, g_lighting);
    Append(out, g_tacan);
    Append(out, g_instruments);
    Append(out, g_warningTone);
    return out;
}

}  // namespace

namespace gauge {

ID register_named_variable(const char*) {
    g_world.named.push_back(0.0);
    return static_cast<ID>(g_world.named.size() - 1);
}

double get_named_variable_value(ID id) {
    return id >= 0 && static_cast<std::size_t>(id) < g_world.named.size() ? g_world.named[id] : 0.0;
}

void set_named_variable_value(ID id, double value) {
    Check(id > 0 && static_cast<std::size_t>(id) < g_world.named.size());
    g_world.named[id] = value;
    g_world.writes.push_back(id);
}

ENUM get_units_enum(const char*) { return 0; }
ENUM get_aircraft_var_enum(const char*) { return 0; }
double aircraft_varget(ENUM, ENUM, std::int32_t) { return g_world.simVar; }
void trigger_key_event(std::uint32_t eventId, std::uint32_t) { g_world.keys.push_back(eventId); }

}  // namespace gauge

namespace simconnect {

HRESULT SetDataOnSimObject(HANDLE, std::uint32_t defineId, std::uint32_t, std::uint32_t, std::uint32_t,
                           std::uint32_t unitSize, const void* data) {
    Check(unitSize == sizeof(double));
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    g_world.setData.emplace_back(defineId, value);
    return platform::kOk;
}

}  // namespace simconnect

void PlayControlSound(int slot) { g_world.sounds.push_back(slot); }

// The pilot client's bytes, written only while it runs: the transponder
// state (0 or 1) and the ident request.
void WriteTransponderState(std::uint8_t state) { Check(state <= 1); }
void WriteIdentRequest() {}

// No configuration folder: the general file is missing.
GeneralFile ReadGeneralFile() { return {}; }

// No connection and no simulation clock: the engine flags' arming time is
// the last frame's.
LifeCycle g_lifeCycle{};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FillVariableRegistry();
    Input in{data, size};
    const double event = in.Next();
    const double release = in.Next();
    for (double& v : g_world.named) v = in.Next();
    g_world.simVar = in.Next();
    const VariableRegistry& r = g_registry;
    g_world.named[r.lvEventId] = event;
    g_world.named[r.lvReleaseId] = release;
    g_world.writes.clear();
    g_world.sounds.clear();
    g_world.keys.clear();
    g_world.setData.clear();
    const std::vector<std::uint8_t> before = Take();

    ProcessCommandMailbox();

    const int code = text::SaturateInt32(event);
    if (code == 0) {
        Check(g_world.writes.empty() && g_world.sounds.empty() && g_world.keys.empty() && g_world.setData.empty());
        Check(before == Take());
        return 0;
    }
    const std::size_t n = g_world.writes.size();
    Check(n >= 2 && g_world.writes[n - 2] == r.lvEventId && g_world.writes[n - 1] == r.lvReleaseId);
    Check(g_world.named[r.lvEventId] == 0.0 && g_world.named[r.lvReleaseId] == 0.0);
    const bool control = code >= kCustomEventBase && code <= kCustomEventLast &&
                         custom_event::FindRule(code).kind != custom_event::Kind::Nothing;
    if (!control) {
        Check(n == 2 && g_world.sounds.empty() && g_world.keys.empty() && g_world.setData.empty());
        Check(before == Take());
        return 0;
    }
    for (std::size_t i = 0; i + 2 < n; ++i) {
        const gauge::ID id = g_world.writes[i];
        bool cockpit = false;
        for (gauge::ID known : r.lvarIds) cockpit = cockpit || id == known;
        Check(cockpit);
    }
    for (int slot : g_world.sounds) Check(slot >= 0 && slot < 144);
    for (std::uint32_t key : g_world.keys)
        Check(key == 65570 || key == 66726 || key == 67361 || key == 66466 || key == 65715);
    for (const auto& [definition, value] : g_world.setData)
        Check((definition == 7 || definition == 8) && std::isfinite(value));
    return 0;
}
