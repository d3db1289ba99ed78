// What an HMODULE points at: a simulator module the host offers, or a
// native library. One record per module for the life of the process, so
// repeated lookups hand out the same HMODULE and nothing grows per call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win.h"

namespace win {

struct ModuleRecord {
    enum class Kind { Simulator, Library };
    Kind kind;
    void* handle;             // the host's token, or the library's dlopen handle
    std::string path;         // a library's native path
    std::uint32_t loads = 0;  // references taken by LoadLibrary and not yet freed
};

}  // namespace win

namespace platform::detail {

// The record of the module, made on first sight.
win::HMODULE RememberModule(win::ModuleRecord::Kind kind, void* handle, const std::string& path);
// A copy of the record, or nothing when the HMODULE is not one of ours.
std::optional<win::ModuleRecord> RecallModule(win::HMODULE module);
// Counts a load (+1) or a free (-1); false when the record has no load to free.
bool CountLoad(win::HMODULE module, int change);

// A library's file name as it is on disk here: ".dll" read as ".so", and
// ".so" added to a name without an extension.
std::string LibraryFileName(std::string_view windowsName);
// The native path of a loaded library whose file name matches (no case,
// ".dll" read as ".so"), or nothing.
std::optional<std::string> FindLoadedLibrary(std::string_view name);

}  // namespace platform::detail
