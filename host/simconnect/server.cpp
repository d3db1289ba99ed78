// The server object and the lookups every client call starts with.
#include "host/simconnect/server.h"

#include "host/simconnect/server_state.h"

namespace simhost {

SimConnectServer::SimConnectServer(SimConnectWorld& world) : impl_(std::make_unique<Impl>(world)) {}
SimConnectServer::~SimConnectServer() = default;

SimConnectJournal& SimConnectServer::Journal() { return impl_->journal; }

namespace sc {

simconnect::HANDLE ServerState::HandleOf(const Connection* connection) {
    // The handle only names the connection (clients never look behind it):
    // its number among all connections ever opened, so a closed one's handle
    // never names a later connection.
    return reinterpret_cast<simconnect::HANDLE>(static_cast<std::uintptr_t>(connection->order) + 1);
}

Connection* ServerState::Find(simconnect::HANDLE handle) const {
    if (handle == nullptr) return nullptr;
    for (const auto& c : connections)
        if (HandleOf(c.get()) == handle) return c.get();
    return nullptr;
}

bool ServerState::IsOpen(const Connection* connection) const {
    for (const auto& c : connections)
        if (c.get() == connection) return true;
    return false;
}

const Connection* ServerState::FindByName(const std::string& name) const {
    for (const auto& c : connections)
        if (c->name == name) return c.get();
    return nullptr;
}

std::optional<std::pair<std::uint32_t, const NotificationGroup*>> Connection::GroupOf(
    std::uint32_t eventId) const {
    for (const auto& [id, group] : groups)
        if (group.events.count(eventId) != 0) return std::make_pair(id, &group);
    return std::nullopt;
}

}  // namespace sc
}  // namespace simhost
