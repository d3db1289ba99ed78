// CLIENT_DATA deliveries by request id. Each is taken only when it holds
// the whole of its definition: a short one, or one of another request, is
// ignored.
#include "systems/core/clientdata/client_data_exchange.h"

#include "systems/core/connection/simconnect_ids.h"

namespace {

constexpr std::size_t kQdrxBytes = 48;
constexpr std::size_t kPrxQdrxBytes = 352;

}  // namespace

void HandleClientData(const simconnect::RecvClientData& message, std::uint32_t size) {
    if (size < simconnect::kSimObjectDataHeader) return;
    const std::size_t bytes = size - simconnect::kSimObjectDataHeader;
    const auto* payload = reinterpret_cast<const std::uint8_t*>(&message) + simconnect::kSimObjectDataHeader;
    switch (message.requestId) {
        case scid::kRequestSquawkFlag0:
            if (bytes >= 1) OnPilotClientFlag0(payload);
            break;
        case scid::kRequestSquawkFlag1:
            if (bytes >= 1) OnPilotClientFlag1(payload);
            break;
        case scid::kRequestQdrx:
            if (bytes >= kQdrxBytes) OnOutsideToolQdrx(payload);
            break;
        case scid::kRequestPrxQdrx:
            if (bytes >= kPrxQdrxBytes) OnFailureSettings(payload);
            break;
        default:
            break;
    }
}
