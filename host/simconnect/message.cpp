// Building the messages the server hands to dispatch procedures.
#include <cstring>

#include "host/simconnect/server_state.h"

namespace simhost::sc {

Message EventMessage(std::uint32_t groupId, std::uint32_t eventId, std::uint32_t data) {
    Message m = Message::Make<simconnect::RecvEvent>(simconnect::RECV_ID_EVENT);
    auto* e = m.As<simconnect::RecvEvent>();
    e->groupId = groupId;
    e->eventId = eventId;
    e->data = data;
    return m;
}

void FillDataMessage(Message& m, simconnect::RecvId id, std::uint32_t requestId, std::uint32_t objectId,
                     std::uint32_t defineId, std::uint32_t flags, std::uint32_t entryNumber,
                     std::uint32_t outOf, const Bytes& data) {
    // The size counts the header and the data only; the block behind it is
    // at least the whole struct, so reading its fields is always safe.
    m.Reset<simconnect::RecvSimObjectData>(id, simconnect::kSimObjectDataHeader + data.size());
    auto* d = m.As<simconnect::RecvSimObjectData>();
    d->requestId = requestId;
    d->objectId = objectId;
    d->defineId = defineId;
    d->flags = flags;
    d->entryNumber = entryNumber;
    d->outOf = outOf;
    d->defineCount = 1;
    if (!data.empty())
        std::memcpy(reinterpret_cast<std::byte*>(d) + simconnect::kSimObjectDataHeader, data.data(),
                    data.size());
}

}  // namespace simhost::sc
