// The calendar clock: a test's source, else the host's, else the system's.
#include <atomic>
#include <ctime>

#include "platform/crt.h"
#include "services.h"

namespace crt {
namespace {

// Atomic, so one thread can change the source while others ask for the time.
std::atomic<std::int64_t (*)()> g_source{nullptr};

}  // namespace

std::int64_t time() {
    // Loaded once into a local: a change to null between the test and the call cannot make this
    // call a null pointer.
    if (const auto source = g_source.load()) return source();
    if (const platform::HostServices* s = platform::detail::Services();
        s != nullptr && s->calendar_time != nullptr) {
        return s->calendar_time(s->ctx);
    }
    if (const platform::ModuleHostHooks* hooks = platform::detail::ModuleHooks();
        hooks != nullptr && hooks->calendar_time != nullptr) {
        return hooks->calendar_time();
    }
    return static_cast<std::int64_t>(std::time(nullptr));
}

// Null removes the source, and time() asks the host again.
void SetTimeSource(std::int64_t (*source)()) { g_source.store(source); }

}  // namespace crt
