// System events: subscriptions by name, and the simulator posting them.
#include <array>

#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::HRESULT;

namespace {

constexpr std::array<const char*, 9> kSystemEvents = {
    "SimStart",        "SimStop",    "Pause",       "Sound",         "View",
    "PositionChanged", "CrashReset", "ObjectAdded", "ObjectRemoved",
};

// The event's own spelling, or null for a name the simulator does not post.
const char* SystemEventName(const char* name) {
    for (const char* known : kSystemEvents)
        if (sc::EqualsNoCase(known, name)) return known;
    return nullptr;
}

// Queues a message made for each subscriber of the event, with its own id.
template <class Make>
void PostToSubscribers(sc::ServerState& s, const std::string& name, Make make) {
    for (auto& c : s.connections)
        for (const auto& [eventId, subscribed] : c->systemEvents)
            if (sc::EqualsNoCase(subscribed, name)) c->queue.push_back(make(eventId));
}

}  // namespace

HRESULT SimConnectServer::SubscribeToSystemEvent(simconnect::HANDLE handle, std::uint32_t eventId,
                                                 const char* name) {
    sc::Connection* c = impl_->Find(handle);
    const char* known = name != nullptr ? SystemEventName(name) : nullptr;
    if (c == nullptr || known == nullptr) return kFail;
    // One subscription per client event id: subscribing the id again moves it.
    for (auto& [id, subscribed] : c->systemEvents)
        if (id == eventId) {
            subscribed = known;
            return kOk;
        }
    c->systemEvents.emplace_back(eventId, known);
    return kOk;
}

void SimConnectServer::PostSystemEvent(const std::string& name, std::uint32_t data) {
    PostToSubscribers(*impl_, name, [&](std::uint32_t eventId) {
        return sc::EventMessage(simconnect::UNKNOWN_GROUP, eventId, data);
    });
}

void SimConnectServer::PostObjectAddRemove(bool added, std::uint32_t objectId,
                                           simconnect::SimObjectType type) {
    PostToSubscribers(*impl_, added ? "ObjectAdded" : "ObjectRemoved", [&](std::uint32_t eventId) {
        sc::Message m = sc::Message::Make<simconnect::RecvEventObjectAddRemove>(
            simconnect::RECV_ID_EVENT_OBJECT_ADDREMOVE);
        auto* e = m.As<simconnect::RecvEventObjectAddRemove>();
        e->groupId = simconnect::UNKNOWN_GROUP;
        e->eventId = eventId;
        e->data = objectId;
        e->objectType = static_cast<std::uint32_t>(type);
        return m;
    });
}

std::vector<std::string> SimConnectServer::SubscribedSystemEvents(const std::string& clientName) const {
    std::vector<std::string> out;
    if (const sc::Connection* c = impl_->FindByName(clientName))
        for (const auto& [id, name] : c->systemEvents) out.push_back(name);
    return out;
}

}  // namespace simhost
