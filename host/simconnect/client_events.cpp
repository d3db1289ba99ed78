// Client events, their notification groups, and simulator events passing
// through the groups by priority, where a maskable group can stop them.
#include <algorithm>

#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::HRESULT;

HRESULT SimConnectServer::MapClientEventToSimEvent(simconnect::HANDLE handle, std::uint32_t eventId,
                                                   const char* eventName) {
    sc::Connection* c = impl_->Find(handle);
    if (c == nullptr) return kFail;
    // An empty name makes a private event. A name the world does not know
    // is kept all the same: nothing ever sends it.
    c->clientEvents[eventId] = eventName != nullptr ? eventName : "";
    return kOk;
}

HRESULT SimConnectServer::AddClientEventToNotificationGroup(simconnect::HANDLE handle, std::uint32_t groupId,
                                                            std::uint32_t eventId, bool maskable) {
    sc::Connection* c = impl_->Find(handle);
    if (c == nullptr) return kFail;
    // A client event belongs to one group at a time.
    for (auto& [id, group] : c->groups) group.events.erase(eventId);
    c->groups[groupId].events[eventId] = maskable;
    return kOk;
}

HRESULT SimConnectServer::SetNotificationGroupPriority(simconnect::HANDLE handle, std::uint32_t groupId,
                                                       std::uint32_t priority) {
    sc::Connection* c = impl_->Find(handle);
    if (c == nullptr) return kFail;
    c->groups[groupId].priority = priority;
    return kOk;
}

bool SimConnectServer::SendSimEvent(const std::string& name, std::uint32_t data) {
    if (name.empty()) return false;
    return sc::RouteSimEvent(*impl_, name, data);
}

// A mapped event goes the simulator's way, like the pilot's input. A
// private event reaches only the sender's own group holding it. The group
// and flags arguments do not change the route.
HRESULT SimConnectServer::TransmitClientEvent(simconnect::HANDLE handle, std::uint32_t /*objectId*/,
                                              std::uint32_t eventId, std::uint32_t data,
                                              std::uint32_t /*groupId*/, std::uint32_t /*flags*/) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr) return kFail;
    auto mapped = c->clientEvents.find(eventId);
    if (mapped == c->clientEvents.end()) return kFail;
    if (!mapped->second.empty()) {
        sc::RouteSimEvent(s, mapped->second, data);
    } else if (auto group = c->GroupOf(eventId)) {
        c->queue.push_back(sc::EventMessage(group->first, eventId, data));
    }
    return kOk;
}

namespace sc {

bool RouteSimEvent(ServerState& s, const std::string& name, std::uint32_t data) {
    struct Recipient {
        std::uint32_t priority;
        Connection* connection;
        std::uint32_t groupId;
        std::uint32_t eventId;
        bool maskable;
    };
    std::vector<Recipient> chain;
    for (auto& c : s.connections)
        for (const auto& [eventId, simEvent] : c->clientEvents) {
            if (!EqualsNoCase(simEvent, name)) continue;
            if (auto group = c->GroupOf(eventId))
                chain.push_back({group->second->priority, c.get(), group->first, eventId,
                                 group->second->events.at(eventId)});
        }
    // Lower number first; equal priorities keep the order connections opened.
    std::stable_sort(chain.begin(), chain.end(),
                     [](const Recipient& a, const Recipient& b) { return a.priority < b.priority; });
    for (const Recipient& r : chain) {
        r.connection->queue.push_back(EventMessage(r.groupId, r.eventId, data));
        // A maskable event in a group of maskable priority stops here: the
        // groups after it and the simulator never see it.
        if (r.maskable && r.priority >= simconnect::GROUP_PRIORITY_HIGHEST_MASKABLE) return true;
    }
    s.world.ApplySimEvent(name, data);
    return false;
}

}  // namespace sc
}  // namespace simhost
