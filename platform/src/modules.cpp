// Module loading and symbols. The simulator's own modules come from the
// host by base name; libraries are native shared objects. Nothing here
// aborts: a missing file, library or symbol is a null result.
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include "module_records.h"
#include "paths.h"
#include "platform/files.h"
#include "platform/host_services.h"
#include "platform/loadable_file.h"
#include "platform/text.h"
#include "platform/win.h"
#include "services.h"

namespace win {
namespace {

using platform::HostServices;
using platform::detail::CallHostOr;
using platform::detail::CallHostVoid;
using Kind = ModuleRecord::Kind;

void* FindSimModule(std::string_view moduleName) {
    // Copied into a string because the host takes a C string and a string_view need not end with a
    // terminator.
    const std::string base(platform::detail::BaseName(moduleName));
    return CallHostOr<&HostServices::find_sim_module>(static_cast<void*>(nullptr), base.c_str());
}

// A handle for a library that is still loaded, taken and given back at once
// so that its reference count ends where it was.
template <typename Use>
auto WithLoadedLibrary(const std::string& path, Use use) -> decltype(use(nullptr)) {
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    // The empty braces give the null value of whatever use returns: a null pointer for a symbol, 0
    // for a module base.
    if (handle == nullptr) return {};
    const auto result = use(handle);
    dlclose(handle);
    return result;
}

// The library's own symbol: dlsym also searches its dependencies, a
// Windows module exports only what it defines.
void* OwnSymbol(void* handle, const char* name) {
    void* symbol = dlsym(handle, name);
    link_map* own = nullptr;
    link_map* owner = nullptr;
    Dl_info info;
    // Both link maps must be the same object. If a library merely links to libc and is asked for
    // "malloc", dlsym finds libc's symbol, owner is libc's map, and the result is null.
    if (symbol == nullptr || dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 ||
        dladdr1(symbol, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0 || owner != own) {
        return nullptr;
    }
    return symbol;
}

}  // namespace

HMODULE LoadLibrary(const char16_t* path) {
    if (path == nullptr) return nullptr;
    // The extension is changed before the path is resolved, so that the search without regard to
    // case looks for the name on disk: "Gauge.DLL" becomes "Gauge.so", which can then match
    // "gauge.so".
    const std::string native =
        files::NativePath(platform::detail::LibraryFileName(text::Narrow(path)).c_str());
    // Reports the reason to the host and yields the null result, so a failure from here on is a
    // single return. A null path is refused earlier and goes unreported.
    const auto fail = [&native](const std::string& reason) -> HMODULE {
        CallHostVoid<&HostServices::library_load_failed>(native.c_str(), reason.c_str());
        return nullptr;
    };
    struct stat st;
    if (::stat(native.c_str(), &st) != 0) return fail("no such file");
    // A file cut short would be mapped beyond its end: the loader refuses it, as Windows' does.
    if (const std::string problem = platform::LoadableFileProblem(native); !problem.empty())
        return fail("the file " + problem);
    // RTLD_NOW makes an unresolved function fail here, where it can be reported, instead of at its
    // first call. RTLD_LOCAL keeps the library's symbols from satisfying those of libraries loaded
    // later.
    void* handle = dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror clears the message as it returns it, so it is read once and kept; a second call
        // would give null.
        const char* why = dlerror();
        return fail(why != nullptr ? why : "the loader refused it");
    }
    // Loading a library that is already open gives the same dlopen handle and so the same HMODULE.
    // Two loads leave loads at 2, matching two dlopen references, and it takes two calls to
    // FreeLibrary to return them.
    const HMODULE module = platform::detail::RememberModule(Kind::Library, handle, native);
    platform::detail::CountLoad(module, +1);
    CallHostVoid<&HostServices::library_loaded>(native.c_str(), true);
    return module;
}

bool FreeLibrary(HMODULE module) {
    const auto record = platform::detail::RecallModule(module);
    // The count must drop before dlclose. It refuses simulator modules and libraries that were
    // only looked up, so no reference is given back that LoadLibrary did not take.
    if (!record || !platform::detail::CountLoad(module, -1)) return false;
    dlclose(record->handle);
    // Sent for each successful free, even when other references keep the library loaded. The path
    // comes from the copy of the record, so no lock is held during the call.
    CallHostVoid<&HostServices::library_loaded>(record->path.c_str(), false);
    return true;
}

HMODULE FindLoadedModule(const char* moduleName) {
    if (moduleName == nullptr) return nullptr;
    // The host's modules are asked first, so one of them wins over a native library of the same
    // name.
    if (void* token = FindSimModule(moduleName))
        return platform::detail::RememberModule(Kind::Simulator, token, {});
    const auto path = platform::detail::FindLoadedLibrary(moduleName);
    if (!path) return nullptr;
    // The handle outlives its reference here and serves only to identify the record. A record made
    // this way starts with loads at 0, so looking a module up does not entitle the caller to free
    // it.
    void* handle = WithLoadedLibrary(*path, [](void* h) { return h; });
    return handle != nullptr ? platform::detail::RememberModule(Kind::Library, handle, *path) : nullptr;
}

bool GetModuleHandleEx(const char16_t* moduleName, HMODULE* module) {
    if (module == nullptr) return false;
    *module = moduleName != nullptr ? FindLoadedModule(text::Narrow(moduleName).c_str()) : nullptr;
    return *module != nullptr;
}

void* GetProcAddress(HMODULE module, const char* name) {
    const auto record = platform::detail::RecallModule(module);
    if (!record || name == nullptr) return nullptr;
    if (record->kind == Kind::Simulator) {
        return CallHostOr<&HostServices::sim_module_symbol>(static_cast<void*>(nullptr), record->handle,
                                                            name);
    }
    // The library is reopened by path instead of using record->handle, which may be stale: records
    // outlive an unload. If the library is gone, the result is null.
    return WithLoadedLibrary(record->path, [name](void* h) { return OwnSymbol(h, name); });
}

void* GetProcAddress(HMODULE module, std::uint16_t ordinal) {
    const auto record = platform::detail::RecallModule(module);
    if (!record || record->kind != Kind::Simulator) return nullptr;  // a native library has no ordinals
    return CallHostOr<&HostServices::sim_module_ordinal>(static_cast<void*>(nullptr), record->handle,
                                                         ordinal);
}

std::uintptr_t GetModuleBase(HMODULE module) {
    const auto record = platform::detail::RecallModule(module);
    if (!record) return 0;
    if (record->kind == Kind::Simulator) {
        return CallHostOr<&HostServices::sim_module_base>(std::uintptr_t{0}, record->handle);
    }
    return WithLoadedLibrary(record->path, [](void* h) {
        link_map* map = nullptr;
        // l_addr is the offset between the addresses in the ELF file and those in memory, which is
        // the base address for a library linked at address 0.
        return dlinfo(h, RTLD_DI_LINKMAP, &map) == 0 ? static_cast<std::uintptr_t>(map->l_addr)
                                                     : std::uintptr_t{0};
    });
}

bool GetFileVersion(const char16_t* moduleName, std::uint32_t* versionMs, std::uint32_t* versionLs) {
    if (moduleName == nullptr || versionMs == nullptr || versionLs == nullptr) return false;
    void* token = FindSimModule(text::Narrow(moduleName));
    // Only simulator modules have a version here; for other names the result is false and both
    // outputs stay untouched.
    if (token == nullptr) return false;
    return CallHostOr<&HostServices::sim_module_version>(false, token, versionMs, versionLs);
}

}  // namespace win
