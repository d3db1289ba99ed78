// The 15-bit generator the modules' arithmetic assumes (0..32767), private
// to each module. The first draw seeds it from the host unless srand came first.
#include <mutex>

#include "platform/crt.h"
#include "services.h"

namespace crt {
namespace {

std::mutex g_mutex;
bool g_seeded = false;
std::uint32_t g_state = 1;

std::uint32_t HostSeed() {
    if (const platform::HostServices* s = platform::detail::Services()) return s->randomSeed;
    if (const platform::ModuleHostHooks* hooks = platform::detail::ModuleHooks()) return hooks->randomSeed;
    return 1;
}

}  // namespace

int rand() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_seeded) {
        g_state = HostSeed();
        g_seeded = true;
    }
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

void srand(std::uint32_t seed) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_state = seed;
    g_seeded = true;
}

}  // namespace crt
