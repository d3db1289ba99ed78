// Handing every connection its messages, in the fixed order of a frame.
#include <iterator>

#include "host/simconnect/server_state.h"

namespace simhost {

namespace {

struct DispatchGuard {
    explicit DispatchGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~DispatchGuard() { flag_ = false; }
    bool& flag_;
};

// Calls the procedure for each message while the connection stays open
// (a procedure may close its own connection).
void Deliver(sc::ServerState& s, sc::Connection& c, std::vector<sc::Message> messages) {
    for (sc::Message& m : messages) {
        if (!s.IsOpen(&c)) return;
        c.dispatch(m.Get(), m.Size(), c.context);
    }
}

}  // namespace

void SimConnectServer::Dispatch(bool simFrame) {
    sc::ServerState& s = *impl_;
    if (s.dispatching) return;  // a procedure calling back in: the running Dispatch goes on
    DispatchGuard guard(s.dispatching);
    const std::uint64_t serial = ++s.dispatchSerial;

    // What is queued now is this Dispatch's; whatever the procedures cause
    // from here on lands in the emptied queues and waits for the next one.
    std::vector<std::pair<sc::Connection*, std::vector<sc::Message>>> batch;
    for (auto& c : s.connections) {
        if (c->dispatch == nullptr) continue;  // keeps its messages until it registers
        batch.emplace_back(c.get(), std::vector<sc::Message>(std::make_move_iterator(c->queue.begin()),
                                                             std::make_move_iterator(c->queue.end())));
        c->queue.clear();
    }

    for (auto& [c, queued] : batch) {
        Deliver(s, *c, std::move(queued));
        if (!s.IsOpen(c)) continue;
        Deliver(s, *c, sc::DueTypeData(s, *c, serial));
        if (!s.IsOpen(c)) continue;
        if (simFrame) {
            Deliver(s, *c, sc::DueObjectData(s, *c, serial, true));
            if (!s.IsOpen(c)) continue;
        }
        Deliver(s, *c, sc::DueObjectData(s, *c, serial, false));
        if (!s.IsOpen(c)) continue;
        Deliver(s, *c, sc::DueClientData(s, *c, serial));
    }
    s.retired.clear();
}

}  // namespace simhost
