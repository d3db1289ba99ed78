// Opening and closing connections and registering their dispatch procedure.
#include <cstring>

#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::HRESULT;

namespace {

// Keeps the list of client connections. Open creates a connection and puts the open message first
// in its queue, where it waits until CallDispatch registers a procedure, because Dispatch skips
// connections without one and leaves their messages queued. Close withdraws the client's menu
// items and then takes the connection off the list. Handles are looked up with Find and client
// names with FindByName, and an unknown one gives a failure, false or a null pair.
sc::Message OpenMessage() {
    sc::Message m = sc::Message::Make<simconnect::RecvOpen>(simconnect::RECV_ID_OPEN);
    auto* o = m.As<simconnect::RecvOpen>();
    const char name[] = "zr5b-sim";
    std::memcpy(o->applicationName, name, sizeof(name));
    o->applicationVersionMajor = 1;
    o->simConnectVersionMajor = 1;
    return m;
}

}  // namespace

void SimConnectServer::SetOpenFails(bool fails) { impl_->openFails = fails; }

HRESULT SimConnectServer::Open(simconnect::HANDLE* handle, const char* name, std::uint32_t /*configIndex*/) {
    sc::ServerState& s = *impl_;
    if (handle == nullptr) return kFail;
    *handle = nullptr;
    // The handle is already null here, so a caller whose Open failed holds no stale value.
    if (s.openFails || name == nullptr) return kFail;
    auto c = std::make_unique<sc::Connection>();
    c->name = name;
    c->order = s.opened++;
    c->queue.push_back(OpenMessage());
    *handle = sc::ServerState::HandleOf(c.get());
    s.connections.push_back(std::move(c));
    return kOk;
}

HRESULT SimConnectServer::Close(simconnect::HANDLE handle) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr) return kFail;
    // Menu items point at their owner, and their removal is journalled under its name, so this
    // must come before the connection is reset or erased.
    sc::RemoveMenuItemsOf(s, *c);
    for (auto it = s.connections.begin(); it != s.connections.end(); ++it) {
        if (it->get() != c) continue;
        // Requests, subscriptions, declarations and pending messages go with
        // the connection; the areas it created stay for every other client.
        if (!s.passes.empty()) {
            **it = sc::Connection{};
            // A running pass still holds raw pointers to its connections. Keeping the object in
            // retired until Dispatch finds no pass left also stops a new connection from getting
            // the same address and passing for this one in IsOpen.
            s.retired.push_back(std::move(*it));
        }
        s.connections.erase(it);
        break;
    }
    return kOk;
}

HRESULT SimConnectServer::CallDispatch(simconnect::HANDLE handle, simconnect::DispatchProc dispatch,
                                       void* context) {
    sc::Connection* c = impl_->Find(handle);
    if (c == nullptr || dispatch == nullptr) return kFail;
    // A later call replaces both the procedure and its context; the next message delivered uses
    // the new pair.
    c->dispatch = dispatch;
    c->context = context;
    return kOk;
}

bool SimConnectServer::HasConnection(const std::string& clientName) const {
    return impl_->FindByName(clientName) != nullptr;
}

std::pair<simconnect::DispatchProc, void*> SimConnectServer::Procedure(const std::string& clientName) const {
    const sc::Connection* c = impl_->FindByName(clientName);
    if (c == nullptr) return {nullptr, nullptr};
    return {c->dispatch, c->context};
}

}  // namespace simhost
