/*
 * Keeps the process-wide list of module records, whose addresses serve as the HMODULE values given
 * to callers. One mutex guards the list and the load counts, and each function that is visible
 * outside takes it for its whole run. Records are added but not removed, so an HMODULE stays valid
 * after its library is unloaded.
 */
#include "module_records.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::detail {
namespace {

std::mutex g_mutex;
// Held through unique_ptr so that growth of the vector moves the pointers, not the records they
// own.
std::vector<std::unique_ptr<win::ModuleRecord>> g_records;

// Call with g_mutex held. The HMODULE is only compared, not dereferenced, so an unknown value
// simply finds nothing.
win::ModuleRecord* Find(win::HMODULE module) {
    const auto it = std::find_if(g_records.begin(), g_records.end(),
                                 [module](const auto& record) { return record.get() == module; });
    return it == g_records.end() ? nullptr : it->get();
}

}  // namespace

win::HMODULE RememberModule(win::ModuleRecord::Kind kind, void* handle, const std::string& path) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& record : g_records) {
        if (record->kind == kind && record->handle == handle) {
            // While loaded here the handle is the same library; otherwise it
            // may have come back for another one after an unload.
            if (record->loads == 0) record->path = path;
            return record.get();
        }
    }
    g_records.push_back(std::make_unique<win::ModuleRecord>(win::ModuleRecord{kind, handle, path, 0}));
    return g_records.back().get();
}

std::optional<win::ModuleRecord> RecallModule(win::HMODULE module) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    const win::ModuleRecord* record = Find(module);
    if (record == nullptr) return std::nullopt;
    return *record;
}

bool CountLoad(win::HMODULE module, int change) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    win::ModuleRecord* record = Find(module);
    if (record == nullptr || record->kind != win::ModuleRecord::Kind::Library) return false;
    if (change < 0 && record->loads == 0) return false;
    // A change of -1 becomes 4294967295, and unsigned addition wraps: 1 load plus that gives 0.
    // The test above keeps 0 from wrapping to the maximum.
    record->loads += static_cast<std::uint32_t>(change);
    return true;
}

}  // namespace platform::detail
