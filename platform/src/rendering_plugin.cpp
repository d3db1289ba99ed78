/*
 * Gives plugins atomic reference counting, with the last Release deleting the object, and turns
 * down each QueryInterface request with a nulled result.
 */
#include "platform/pdk.h"

namespace pdk {

Result RenderingPlugin::QueryInterface(const Guid&, void** object) {
    if (object != nullptr) *object = nullptr;
    return platform::kNoInterface;
}

std::uint32_t RenderingPlugin::AddRef() { return references_.fetch_add(1, std::memory_order_relaxed) + 1; }

std::uint32_t RenderingPlugin::Release() {
    // fetch_sub returns the count before the subtraction, hence the extra minus one.
    const std::uint32_t left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
}

}  // namespace pdk
