// Input events: key and controller texts mapped to client events in input
// groups that clients switch on and off, and the pilot's input meeting them.
#include <algorithm>

#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::HRESULT;

// A text the server does not accept is refused, and the group is left as it was.
HRESULT SimConnectServer::MapInputEventToClientEvent(simconnect::HANDLE handle, std::uint32_t inputGroupId,
                                                     const char* inputDefinition, std::uint32_t downEventId,
                                                     std::uint32_t downValue, std::uint32_t upEventId,
                                                     std::uint32_t upValue, bool maskable) {
    sc::Connection* c = impl_->Find(handle);
    if (c == nullptr || inputDefinition == nullptr) return kFail;
    // KeyInput normalises its text the same way, so plain equality is enough to match:
    // "shift+ctrl+a" and "Ctrl+Shift+A" are both stored as CTRL+SHIFT+A.
    std::optional<std::string> text = sc::NormaliseInputText(inputDefinition);
    if (!text) return kFail;
    // Groups are on from their first mention; a text mapped again in the
    // same group takes the new events.
    std::vector<sc::InputMapping>& mappings = c->inputGroups[inputGroupId].mappings;
    // Without this, one key press would send the events of both the old and the new mapping.
    std::erase_if(mappings, [&](const sc::InputMapping& m) { return m.text == *text; });
    mappings.push_back({*text, downEventId, downValue, upEventId, upValue, maskable});
    return kOk;
}

HRESULT SimConnectServer::SetInputGroupPriority(simconnect::HANDLE handle, std::uint32_t inputGroupId,
                                                std::uint32_t priority) {
    sc::Connection* c = impl_->Find(handle);
    if (c == nullptr) return kFail;
    // Indexing creates the group if needed, so a client may set the priority before it maps
    // anything.
    c->inputGroups[inputGroupId].priority = priority;
    return kOk;
}

HRESULT SimConnectServer::SetInputGroupState(simconnect::HANDLE handle, std::uint32_t inputGroupId,
                                             std::uint32_t state) {
    sc::Connection* c = impl_->Find(handle);
    // Values above ON are refused before the group is looked up, so a bad state doesn't create
    // one.
    if (c == nullptr || state > static_cast<std::uint32_t>(simconnect::State::ON)) return kFail;
    c->inputGroups[inputGroupId].on = state == static_cast<std::uint32_t>(simconnect::State::ON);
    return kOk;
}

// Collects the matching mappings of all switched-on groups, orders them by priority and queues an
// event for each on its connection. No procedure is called here; the events wait for a Dispatch.
// The result tells whether the input was kept from the simulator.
bool SimConnectServer::KeyInput(const std::string& keyText, bool down) {
    sc::ServerState& s = *impl_;
    bool captured = false;
    if (std::optional<std::string> text = sc::NormaliseInputText(keyText)) {
        struct Hit {
            std::uint32_t priority;
            sc::Connection* connection;
            const sc::InputMapping* mapping;
        };
        // Hits point into the clients' mapping lists. That holds because nothing between here and
        // the last use changes a group; only the queues grow.
        std::vector<Hit> hits;
        for (auto& c : s.connections)
            for (const auto& [id, group] : c->inputGroups) {
                if (!group.on) continue;
                for (const sc::InputMapping& m : group.mappings)
                    if (m.text == *text) hits.push_back({group.priority, c.get(), &m});
            }
        // Lower numbers come first, and equal ones keep the order in which they were found:
        // priorities 5, 1, 5 become 1, 5, 5 with the earlier 5 still ahead.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const Hit& a, const Hit& b) { return a.priority < b.priority; });
        for (const Hit& h : hits) {
            const std::uint32_t eventId = down ? h.mapping->downEvent : h.mapping->upEvent;
            // A mapping may name an event for only one direction; the other sends nothing, but the
            // mapping can still capture the input.
            if (eventId != simconnect::UNUSED) {
                auto group = h.connection->GroupOf(eventId);
                h.connection->queue.push_back(
                    sc::EventMessage(group ? group->first : simconnect::UNKNOWN_GROUP, eventId,
                                     down ? h.mapping->downValue : h.mapping->upValue));
            }
            // A maskable hit holds the input back from the simulator, not from the hits after it,
            // which still get their events.
            captured = captured || h.mapping->maskable;
        }
    }
    // A text that can't be normalised matches no mapping, so it reaches the simulator too, in the
    // spelling it came in.
    if (!captured) s.world.KeyReachedSimulator(keyText, down);
    return captured;
}

bool SimConnectServer::InputGroupOn(const std::string& clientName, std::uint32_t inputGroupId) const {
    const sc::Connection* c = impl_->FindByName(clientName);
    if (c == nullptr) return false;
    auto it = c->inputGroups.find(inputGroupId);
    // A lookup with find doesn't create the group, so asking about an unmentioned one gives false
    // and leaves it unmentioned.
    return it != c->inputGroups.end() && it->second.on;
}

}  // namespace simhost
