// How the platform reaches the host: the HostServices table of a gauge
// module (its ImportTable, registered by the gauge part at load) or, in a
// module without one, the optional hooks the host program exports.
#pragma once

#include "platform/host_services.h"
#include "platform/window_services.h"

namespace platform::detail {

using ServicesSource = const HostServices* (*)();

// Called once by the gauge part's static initialiser.
void SetServicesSource(ServicesSource source);
// The current table; null when there is none or it is not one we understand.
const HostServices* Services();
// The host program's hooks, looked up once; null in a gauge module (which
// reaches the host through its table) or when the host exports none.
const ModuleHostHooks* ModuleHooks();

// Calls a table entry with the host's context first, or returns the fallback
// when the table or the entry is missing.
template <auto Member, typename R, typename... Args>
R CallHostOr(R fallback, Args... args) {
    const HostServices* s = Services();
    if (s == nullptr || s->*Member == nullptr) return fallback;
    return static_cast<R>((s->*Member)(s->ctx, args...));
}

// The same for an entry without a result; false when the host was not reached.
template <auto Member, typename... Args>
bool CallHostVoid(Args... args) {
    const HostServices* s = Services();
    if (s == nullptr || s->*Member == nullptr) return false;
    (s->*Member)(s->ctx, args...);
    return true;
}

// The same for the window system's entries (HostServices::windows).
template <auto Member, typename R, typename... Args>
R CallWindowsOr(R fallback, Args... args) {
    const HostServices* s = Services();
    if (s == nullptr || s->windows == nullptr || s->windows->*Member == nullptr) return fallback;
    return static_cast<R>((s->windows->*Member)(s->ctx, args...));
}

template <auto Member, typename... Args>
void CallWindowsVoid(Args... args) {
    const HostServices* s = Services();
    if (s != nullptr && s->windows != nullptr && s->windows->*Member != nullptr)
        (s->windows->*Member)(s->ctx, args...);
}

}  // namespace platform::detail
