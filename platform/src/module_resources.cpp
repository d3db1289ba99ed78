// The module's own resources (registered by its static initialiser), its
// instance handle, icons and the activation contexts made from its manifest.
#include <dlfcn.h>

#include "platform/winui.h"
#include "services.h"

namespace win {
namespace {

// Only the pointer is kept, so the registered table must stay in place as long as lookups can
// happen. FindResource also hands out pointers into it.
const Resource* g_resources = nullptr;
std::size_t g_resourceCount = 0;

}  // namespace

// This copy of the platform is private to its module, so the library that
// holds this function is the module.
HINSTANCE ThisModule() {
    Dl_info info{};
    // dladdr looks up which loaded object contains this function's address; dli_fbase is where
    // that object was loaded, and it serves as the instance handle.
    if (dladdr(reinterpret_cast<const void*>(&ThisModule), &info) == 0) return nullptr;
    return info.dli_fbase;
}

void SetModuleResources(const Resource* resources, std::size_t count) {
    g_resources = resources;
    // A null table forces the count to 0, so the search loop does not touch the null pointer
    // whatever count was passed.
    g_resourceCount = resources != nullptr ? count : 0;
}

const Resource* FindResource(HINSTANCE instance, std::uint16_t id, ResourceType type) {
    // The null test comes first because ThisModule is null when its lookup fails, and a null
    // instance would then match. Handles of other modules find nothing here.
    if (instance == nullptr || instance != ThisModule()) return nullptr;
    for (std::size_t i = 0; i < g_resourceCount; ++i)
        if (g_resources[i].id == id && g_resources[i].type == type) return &g_resources[i];
    return nullptr;
}

HICON LoadIcon(HINSTANCE instance, std::uint16_t iconId) {
    const Resource* icon = FindResource(instance, iconId, ResourceType::Icon);
    if (icon == nullptr) return nullptr;
    return platform::detail::CallWindowsOr<&platform::WindowServices::load_icon>(HICON{nullptr}, icon->data,
                                                                                 icon->size);
}

HANDLE CreateActCtx(const ACTCTX* context) {
    // The caller must fill in size with exactly sizeof(ACTCTX); another value is refused before
    // the remaining fields are read.
    if (context == nullptr || context->size != sizeof(ACTCTX)) return INVALID_HANDLE_VALUE;
    const Resource* manifest = FindResource(context->module, context->resourceId, ResourceType::Manifest);
    if (manifest == nullptr) return INVALID_HANDLE_VALUE;
    HANDLE made = platform::detail::CallWindowsOr<&platform::WindowServices::create_activation_context>(
        HANDLE{nullptr}, reinterpret_cast<const char*>(manifest->data), manifest->size);
    // A null result is turned into INVALID_HANDLE_VALUE, so callers have one failure value to test
    // for, the same as for a bad context or an absent manifest.
    return made != nullptr ? made : INVALID_HANDLE_VALUE;
}

bool ActivateActCtx(HANDLE context, std::uintptr_t* cookie) {
    // The cookie is cleared before the service is called, so it does not keep a stale value if the
    // service leaves it unwritten.
    if (cookie == nullptr) return false;
    *cookie = 0;
    return platform::detail::CallWindowsOr<&platform::WindowServices::activate_activation_context>(
        false, context, cookie);
}

bool DeactivateActCtx(std::uint32_t /*flags*/, std::uintptr_t cookie) {
    return platform::detail::CallWindowsOr<&platform::WindowServices::deactivate_activation_context>(false,
                                                                                                     cookie);
}

void ReleaseActCtx(HANDLE context) {
    platform::detail::CallWindowsVoid<&platform::WindowServices::release_activation_context>(context);
}

}  // namespace win
