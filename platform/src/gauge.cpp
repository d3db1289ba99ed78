// The gauge system's operations, forwarded to the host's table. Without a
// table a module still runs: variables read 0, lookups fail, events drop.
#include "platform/gauge.h"

#include "services.h"

namespace gauge {

using platform::HostServices;
using platform::detail::CallHostOr;
using platform::detail::CallHostVoid;

void trigger_key_event(std::uint32_t eventId, std::uint32_t value) {
    CallHostVoid<&HostServices::trigger_key_event>(eventId, value);
}

// -1 is the fallback for both name lookups here, so a caller tests the ID before using it.
ID register_named_variable(const char* name) {
    return CallHostOr<&HostServices::register_named_variable>(ID{-1}, name);
}

ID check_named_variable(const char* name) {
    return CallHostOr<&HostServices::check_named_variable>(ID{-1}, name);
}

// The fallback 0.0 is also an ordinary value: the result alone does not tell a missing host from a
// variable that holds zero.
double get_named_variable_value(ID id) {
    return CallHostOr<&HostServices::get_named_variable_value>(0.0, id);
}

void set_named_variable_value(ID id, double value) {
    CallHostVoid<&HostServices::set_named_variable_value>(id, value);
}

ENUM get_units_enum(const char* unitName) {
    return CallHostOr<&HostServices::get_units_enum>(ENUM{-1}, unitName);
}

ENUM get_aircraft_var_enum(const char* variableName) {
    return CallHostOr<&HostServices::get_aircraft_var_enum>(ENUM{-1}, variableName);
}

double aircraft_varget(ENUM variable, ENUM units, std::int32_t arrayIndex) {
    return CallHostOr<&HostServices::aircraft_varget>(0.0, variable, units, arrayIndex);
}

bool execute_calculator_code(const char* code, double* floatResult, std::int32_t* intResult,
                             const char** stringResult) {
    // The outputs are reset before the first return, so a null code or an absent host still leaves
    // 0, 0 and an empty text. That text is a literal: the caller must neither write to it nor free
    // it.
    if (floatResult != nullptr) *floatResult = 0.0;
    if (intResult != nullptr) *intResult = 0;
    if (stringResult != nullptr) *stringResult = "";
    if (code == nullptr) return false;
    return CallHostOr<&HostServices::execute_calculator_code>(false, code, floatResult, intResult,
                                                              stringResult);
}

// A null handler is turned away before the host sees it. The same handler and userData are what
// unregister_key_event_handler passes on later.
bool register_key_event_handler(KeyEventHandler handler, void* userData) {
    if (handler == nullptr) return false;
    return CallHostOr<&HostServices::register_key_event_handler>(false, handler, userData);
}

bool unregister_key_event_handler(KeyEventHandler handler, void* userData) {
    return CallHostOr<&HostServices::unregister_key_event_handler>(false, handler, userData);
}

platform::Result get_pdk_provider(const platform::Guid& interfaceId, void** provider) {
    // With nowhere to store the provider the host is not asked at all.
    if (provider == nullptr) return platform::kInvalidArg;
    *provider = nullptr;
    // The provider was set to null first, so a call that never reaches the host leaves null beside
    // kFail.
    return CallHostOr<&HostServices::get_pdk_provider>(platform::kFail, &interfaceId, provider);
}

}  // namespace gauge
