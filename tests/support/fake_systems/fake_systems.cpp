// The fake systems module (see fake_systems.h).
#include "tests/support/fake_systems/fake_systems.h"

#include <cstdio>
#include <string>

#include "interface/sentinels.h"
#include "interface/sys_exports.h"
#include "platform/gauge.h"
#include "platform/simconnect.h"
#include "platform/text.h"
#include "tests/support/fake_systems/fake_systems_tables.h"

namespace {

// Each export is a thin adapter from the flight model's calls to the host's gauge and SimConnect
// interfaces. ModuleInit fills the id table and opens the connection that the indexed accessors,
// the definition writers and SimText use, so it has to run before them; ModuleDeinit closes that
// connection again. Controls, lights and custom inputs keep no state here: they are looked up by
// name on each call, so a value a test stores is seen at the next call.
constexpr std::uint32_t kTextEventId = 2;

simconnect::HANDLE g_connection = nullptr;
gauge::ID g_lvarIds[kLVarCount];

// The connection must be open before the loop, which adds every entry to it. Entries of one
// definition are added in list order, which fixes their order in its data.
void ModuleInit() {
    for (int i = 0; i < kLVarCount; ++i) g_lvarIds[i] = gauge::register_named_variable(kLVarNames[i]);
    simconnect::Open(&g_connection, "ZT_ZR5B_SYS", nullptr, 0, nullptr, 0);
    for (const DataEntry& e : WritableDataDefinitions())
        simconnect::AddToDataDefinition(g_connection, e.definition, e.variable.c_str(), e.unit);
}

void ModuleDeinit() {
    simconnect::Close(g_connection);
    g_connection = nullptr;
}

// Registering doubles as the lookup: this relies on a name registered again giving the same id, so
// no id is cached.
double Named(const std::string& name) {
    return gauge::get_named_variable_value(gauge::register_named_variable(name.c_str()));
}

void SetNamed(const std::string& name, double value) {
    gauge::set_named_variable_value(gauge::register_named_variable(name.c_str()), value);
}

// A plain cast of a double outside the range of int would be undefined behaviour, hence the
// saturating conversion.
int Axis(const char* name) { return text::SaturateInt32(Named(name)); }

// Returns 1 whatever SetDataOnSimObject reports.
int WriteDefinition(int definition, double value) {
    simconnect::SetDataOnSimObject(g_connection, static_cast<std::uint32_t>(definition),
                                   simconnect::OBJECT_ID_USER, 0, 0, sizeof value, &value);
    return 1;
}

gauge::GaugeHeader* const kNoGauges[] = {nullptr};

}  // namespace

extern "C" {

ZR_EXPORT gauge::ModuleLinkage Linkage = {0x13, ModuleInit, ModuleDeinit, 0, 0, 0x0900, kNoGauges};

ZR_EXPORT double GetLVarValue(int index) {
    return index >= 0 && index < kLVarCount ? gauge::get_named_variable_value(g_lvarIds[index]) : 0.0;
}

ZR_EXPORT double GetAVarValue(int, int, int) { return 0.0; }

ZR_EXPORT double GetSimVarValue(char kind, const char* name, const char* units) {
    if (name == nullptr || units == nullptr) return 0.0;
    char code[256];
    const int length = std::snprintf(code, sizeof code, "(%c:%s, %s)", kind, name, units);
    double value = 0.0;
    // snprintf returns the length it needed, so 256 or more means the text was cut; a cut
    // expression is not evaluated and the result stays 0.0.
    if (length < 0 || length >= static_cast<int>(sizeof code)) return value;
    gauge::execute_calculator_code(code, &value, nullptr, nullptr);
    return value;
}

// Answers 1 even when the index is out of range and nothing is stored.
ZR_EXPORT int SetLVarValueSys(int index, double value) {
    if (index >= 0 && index < kLVarCount) gauge::set_named_variable_value(g_lvarIds[index], value);
    return 1;
}

// Here 0 means stored and 1 a null name, unlike SetLVarValueSys. The second argument is ignored.
ZR_EXPORT int SetLVarValue(const char* name, const char*, double value) {
    if (name == nullptr) return 1;
    gauge::set_named_variable_value(gauge::register_named_variable(name), value);
    return 0;
}

ZR_EXPORT int SetLightValue(int light, float value) {
    SetNamed(fake_systems::kLightPrefix + std::to_string(light), value);
    return 1;
}

ZR_EXPORT int SimText(const char* text, int byteCount, int seconds) {
    // A negative count would become a huge unsigned length in the cast below: -1 gives 4294967295.
    if (text == nullptr || byteCount < 0) return platform::kFail;
    return simconnect::Text(g_connection, simconnect::TextType::PRINT_WHITE, static_cast<float>(seconds),
                            kTextEventId, static_cast<std::uint32_t>(byteCount), text);
}

ZR_EXPORT int SetVelAccSC(int definition, double value) { return WriteDefinition(definition, value); }
ZR_EXPORT int SetSimVarsSC(int definition, double value) { return WriteDefinition(definition, value); }
ZR_EXPORT int SetFuelQuantitiesSC(int definition, double value) { return WriteDefinition(definition, value); }

// Engine numbers start at 1, matching WritableDataDefinitions: first definition 200 and engine 3
// write 202. Another engine number would reach a different variable's definition, so it is refused
// with -1.
ZR_EXPORT int SetEngineVarSC(int firstDefinition, int engine, double value) {
    if (engine < 1 || engine > 4) return -1;
    return WriteDefinition(firstDefinition + engine - 1, value);
}

ZR_EXPORT int GetElevator() { return Axis(fake_systems::kElevator); }
ZR_EXPORT int GetAileron() { return Axis(fake_systems::kAileron); }
ZR_EXPORT int GetRudder() { return Axis(fake_systems::kRudder); }

ZR_EXPORT double GetThrottle(int engine) {
    return engine >= 1 && engine <= 4 ? Named(fake_systems::kThrottlePrefix + std::to_string(engine)) : 0.0;
}

ZR_EXPORT double GetBrakes(int side) {
    return Named(side == 0 ? fake_systems::kBrakeLeft : fake_systems::kBrakeRight);
}

ZR_EXPORT float FuelSlider() {
    if (Named(fake_systems::kFuelSliderNew) != 1.0) return sentinel::kNoNewFuelValue;
    SetNamed(fake_systems::kFuelSliderNew, 0.0);
    return static_cast<float>(Named(fake_systems::kFuelSlider));
}

ZR_EXPORT double CustomInput(int id, int value) {
    if (id < 0 || id > 13) return 0.0;
    const std::string name = fake_systems::kCustomInputPrefix + std::to_string(id);
    // The store comes before the read, so CustomInput(12, 5) returns 5.0, while CustomInput(3, 5)
    // changes nothing and returns what the test set.
    if ((id == 12 || id == 13) && value != sentinel::kCustomInputReadOnly) SetNamed(name, value);
    return Named(name);
}

}  // extern "C"
