/*
 * Decides how this module reaches its host. A registered source is asked for its table on each
 * Services call, and a table that is too old or too small counts as none. Without a source,
 * ModuleHooks searches the process for an exported symbol instead.
 */
#include "services.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace platform::detail {
namespace {

std::atomic<ServicesSource> g_source{nullptr};

bool Acceptable(const HostServices* s) {
    // A larger table passes, so a newer host may append entries.
    if (s->version >= 1 && s->size >= sizeof(HostServices)) return true;
    static std::once_flag warned;
    std::call_once(warned, [s] {
        std::fprintf(stderr, "platform: host services table ignored (version %u, size %u; need size %zu)\n",
                     s->version, s->size, sizeof(HostServices));
    });
    return false;
}

}  // namespace

void SetServicesSource(ServicesSource source) { g_source.store(source); }

const HostServices* Services() {
    const ServicesSource source = g_source.load();
    if (source == nullptr) return nullptr;
    const HostServices* s = source();
    return (s != nullptr && Acceptable(s)) ? s : nullptr;
}

const ModuleHostHooks* ModuleHooks() {
    if (g_source.load() != nullptr) return nullptr;
    // The result is kept for the process, even a null one.
    static const ModuleHostHooks* const hooks = [] {
        void* symbol = dlsym(RTLD_DEFAULT, kModuleHostHooksSymbol);
        if (symbol == nullptr) return static_cast<const ModuleHostHooks*>(nullptr);
        return reinterpret_cast<ModuleHostHooksFn>(symbol)();
    }();
    return hooks;
}

}  // namespace platform::detail
