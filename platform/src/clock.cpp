// The process clock and sleeping.
#include <chrono>
#include <thread>

#include "platform/win.h"
#include "services.h"

namespace win {
namespace {

using SteadyClock = std::chrono::steady_clock;
// Origin of the fallback count, taken when this module's statics are initialised.
const SteadyClock::time_point g_processStart = SteadyClock::now();

}  // namespace

// A table without this slot falls through to the hooks, and hooks without it to the steady clock,
// which setting the system's time does not move.
std::uint64_t GetTickCount64() {
    if (const platform::HostServices* s = platform::detail::Services();
        s != nullptr && s->tick_count_ms != nullptr) {
        return s->tick_count_ms(s->ctx);
    }
    if (const platform::ModuleHostHooks* hooks = platform::detail::ModuleHooks();
        hooks != nullptr && hooks->tick_count_ms != nullptr) {
        return hooks->tick_count_ms();
    }
    const auto elapsed = SteadyClock::now() - g_processStart;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// Keeps the low 32 bits, so it wraps to 0 after about 49.7 days; unsigned subtraction still gives
// the right interval across one wrap.
std::uint32_t GetTickCount() { return static_cast<std::uint32_t>(GetTickCount64()); }

void Sleep(std::uint32_t milliseconds) {
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace win
