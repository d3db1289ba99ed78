// Handing every connection its messages, in the fixed order of a frame.
#include "host/simconnect/server_state.h"

namespace simhost {

namespace {

struct DispatchGuard {
    explicit DispatchGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~DispatchGuard() { flag_ = false; }
    bool& flag_;
};

// Calls the procedure for each message while the connection stays open
// (a procedure may close its own connection). The list is the server's, and
// no procedure reaches it: messages a procedure causes wait in the queues.
void Deliver(sc::ServerState& s, sc::Connection& c, sc::Messages& messages) {
    for (sc::Message& m : messages) {
        if (!s.IsOpen(&c)) return;
        c.dispatch(m.Get(), m.Size(), c.context);
    }
}

// The data due in one phase: built for all of the phase, then delivered.
template <class Due>
void DeliverDue(sc::ServerState& s, sc::Connection& c, Due due) {
    s.due.Clear();
    due(&s.due);
    Deliver(s, c, s.due);
}

}  // namespace

void SimConnectServer::Dispatch(bool simFrame) {
    sc::ServerState& s = *impl_;
    if (s.dispatching) return;  // a procedure calling back in: the running Dispatch goes on
    DispatchGuard guard(s.dispatching);
    const std::uint64_t serial = ++s.dispatchSerial;

    // What is queued now is this Dispatch's; whatever the procedures cause
    // from here on lands in the emptied queues and waits for the next one.
    std::size_t serving = 0;
    for (auto& c : s.connections) {
        if (c->dispatch == nullptr) continue;  // keeps its messages until it registers
        if (serving == s.serving.size()) s.serving.emplace_back();
        auto& [connection, queued] = s.serving[serving++];
        connection = c.get();
        queued.Clear();
        for (sc::Message& m : c->queue) queued.Next() = std::move(m);
        c->queue.clear();
    }

    for (std::size_t i = 0; i < serving; ++i) {
        sc::Connection* c = s.serving[i].first;
        Deliver(s, *c, s.serving[i].second);
        if (!s.IsOpen(c)) continue;
        DeliverDue(s, *c, [&](sc::Messages* out) { sc::DueTypeData(s, *c, serial, out); });
        if (!s.IsOpen(c)) continue;
        if (simFrame) {
            DeliverDue(s, *c, [&](sc::Messages* out) { sc::DueObjectData(s, *c, serial, true, out); });
            if (!s.IsOpen(c)) continue;
        }
        DeliverDue(s, *c, [&](sc::Messages* out) { sc::DueObjectData(s, *c, serial, false, out); });
        if (!s.IsOpen(c)) continue;
        DeliverDue(s, *c, [&](sc::Messages* out) { sc::DueClientData(s, *c, serial, out); });
    }
}

}  // namespace simhost
