// Handing every connection its messages, in the fixed order of a frame.
#include <iterator>

#include "host/simconnect/server_state.h"

namespace simhost {

namespace {

struct ProcedureGuard {
    ProcedureGuard(sc::ServerState& s, const sc::Connection& c) : s_(s) { s_.inProcedure.push_back(&c); }
    ~ProcedureGuard() { s_.inProcedure.pop_back(); }
    sc::ServerState& s_;
};

struct PassGuard {
    PassGuard(sc::ServerState& s, sc::DispatchPass& p) : s_(s) { s_.passes.push_back(&p); }
    ~PassGuard() { s_.passes.pop_back(); }
    sc::ServerState& s_;
};

// Calls the procedure for each message while the connection stays open
// (a procedure may close its own connection).
void Deliver(sc::ServerState& s, sc::Connection& c, std::vector<sc::Message> messages) {
    for (sc::Message& m : messages) {
        if (!s.IsOpen(&c)) return;
        ProcedureGuard guard(s, c);
        c.dispatch(m.Get(), m.Size(), c.context);
    }
}

// The connections of the pass it has not reached yet, each in the phases of
// a Dispatch.
void Run(sc::ServerState& s, sc::DispatchPass& p) {
    while (p.next < p.batch.size()) {
        auto& [c, queued] = p.batch[p.next++];
        Deliver(s, *c, std::move(queued));
        if (!s.IsOpen(c)) continue;
        Deliver(s, *c, sc::DueTypeData(s, *c, p.serial));
        if (!s.IsOpen(c)) continue;
        if (p.simFrame) {
            Deliver(s, *c, sc::DueObjectData(s, *c, p.serial, true));
            if (!s.IsOpen(c)) continue;
        }
        Deliver(s, *c, sc::DueObjectData(s, *c, p.serial, false));
        if (!s.IsOpen(c)) continue;
        Deliver(s, *c, sc::DueClientData(s, *c, p.serial));
    }
}

}  // namespace

void SimConnectServer::FinishSuspendedDispatches() {
    sc::ServerState& s = *impl_;
    const std::size_t suspended = s.passes.size();
    for (std::size_t i = 0; i < suspended; ++i) Run(s, *s.passes[i]);
}

void SimConnectServer::Dispatch(bool simFrame) {
    sc::ServerState& s = *impl_;
    FinishSuspendedDispatches();
    sc::DispatchPass pass{++s.dispatchSerial, simFrame, {}};

    // What is queued now is this Dispatch's; whatever the procedures cause
    // from here on lands in the emptied queues and waits for the next one.
    for (auto& c : s.connections) {
        if (c->dispatch == nullptr || s.InProcedure(c.get())) continue;  // keeps its messages
        pass.batch.emplace_back(c.get(), std::vector<sc::Message>(std::make_move_iterator(c->queue.begin()),
                                                                  std::make_move_iterator(c->queue.end())));
        c->queue.clear();
    }
    {
        PassGuard guard(s, pass);
        Run(s, pass);
    }
    // No pass holds a connection closed meanwhile any more.
    if (s.passes.empty()) s.retired.clear();
}

}  // namespace simhost
