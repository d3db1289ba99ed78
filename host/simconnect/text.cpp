// Text a client shows on the simulator's screen: recorded, nothing shown.
#include <cstring>

#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::HRESULT;

// The text ends at its first zero within the given bytes; nothing past
// them is read.
HRESULT SimConnectServer::Text(simconnect::HANDLE handle, simconnect::TextType type, float seconds,
                               std::uint32_t /*eventId*/, std::uint32_t size, const void* text) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr || (text == nullptr && size != 0)) return kFail;
    const auto* chars = static_cast<const char*>(text);
    const void* end = size != 0 ? std::memchr(chars, 0, size) : nullptr;
    const std::size_t length = end != nullptr ? static_cast<const char*>(end) - chars : size;
    s.journal.texts.push_back({s.world.SimTime(), c->name,
                               length != 0 ? std::string(chars, length) : std::string(), size, seconds,
                               static_cast<std::uint32_t>(type)});
    return kOk;
}

}  // namespace simhost
