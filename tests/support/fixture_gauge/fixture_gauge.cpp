// The fixture gauge module. It reaches the host only through the table the
// gauge system stores in its ImportTable, as a gauge module does.
#include "tests/support/fixture_gauge/fixture_gauge.h"

#include "platform/gauge.h"
#include "platform/host_services.h"

extern "C" {
// Records what the host does to a module, in order, in one trace that the test reads. The host has
// to fill ImportTable before Init runs; Init then registers OnKey and fires a key event, the gauge
// callbacks log their codes, and Deinit takes the handler off again.
__attribute__((visibility("default"))) gauge::ImportTableData ImportTable = {nullptr};
}

namespace {

FixtureTrace g_trace{};

// Entries past kCapacity are dropped, so count stays a valid bound for the array.
void Log(int entry) {
    if (g_trace.count < FixtureTrace::kCapacity) g_trace.entries[g_trace.count++] = entry;
}

const platform::HostServices* S() { return ImportTable.services; }

// One index ties the three key arrays together, and events after the 64th are ignored. The
// selector is read inside the handler, so it shows the simulation's state at that moment.
void OnKey(std::uint32_t id, std::uint32_t value, void*) {
    const platform::HostServices* s = S();
    if (s == nullptr || g_trace.keyCount >= 64) return;
    const gauge::ENUM var = s->get_aircraft_var_enum(s->ctx, "FUEL TANK SELECTOR");
    const gauge::ENUM unit = s->get_units_enum(s->ctx, "enum");
    const int i = g_trace.keyCount++;
    g_trace.keyIds[i] = id;
    g_trace.keyValues[i] = value;
    g_trace.selectorSeen[i] = s->aircraft_varget(s->ctx, var, unit, 1);
}

// The start is logged and servicesAtInit set before the null check, so a start without the table
// still shows in the trace.
void Init() {
    Log(FixtureTrace::kInit);
    const platform::HostServices* s = S();
    g_trace.servicesAtInit = s != nullptr;
    if (s == nullptr) return;
    g_trace.servicesVersion = s->version;
    s->register_key_event_handler(s->ctx, OnKey, nullptr);
    // A key event of the module's own: the handler must see it too.
    s->trigger_key_event(s->ctx, 65962, 3);
}

// Handler and context match the registration in Init; a handler left registered would point into
// unloaded code.
void Deinit() {
    Log(FixtureTrace::kDeinit);
    if (const platform::HostServices* s = S()) s->unregister_key_event_handler(s->ctx, OnKey, nullptr);
}

void CallbackA(gauge::GaugeHeader*, std::int32_t code, std::uintptr_t) { Log(code); }
void CallbackB(gauge::GaugeHeader*, std::int32_t code, std::uintptr_t) { Log(100 + code); }

gauge::ElementHeader g_elementA{4096, nullptr};
gauge::ElementHeader* const g_elementsA[] = {&g_elementA, nullptr};
const gauge::MouseRect g_mouseB{893, 488, nullptr};
// A has an element list but no mouse rectangle, B the reverse, so the host meets both null cases.
gauge::GaugeHeader g_gaugeA{1000, "FixtureA", g_elementsA, CallbackA, nullptr, nullptr};
gauge::GaugeHeader g_gaugeB{1000, "FixtureB", nullptr, CallbackB, &g_mouseB, nullptr};
gauge::GaugeHeader* const g_gauges[] = {&g_gaugeA, &g_gaugeB, nullptr};

}  // namespace

extern "C" {
__attribute__((visibility("default"))) gauge::ModuleLinkage Linkage = {0x13, Init, Deinit, 0, 0, 0x0900, g_gauges};
}

// Hands out the live trace, not a copy: the pointer is valid only while the module stays loaded.
extern "C" __attribute__((visibility("default"))) FixtureTrace* FixtureGaugeTrace() { return &g_trace; }
