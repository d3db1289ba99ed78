// Handing every connection its messages, in the fixed order of a frame.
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
// (a procedure may close its own connection). The list is the server's, and
// no procedure refills it: messages a procedure causes wait in the queues,
// and a Dispatch from inside one builds its data in lists of its own.
void Deliver(sc::ServerState& s, sc::Connection& c, sc::Messages& messages) {
    for (sc::Message& m : messages) {
        if (!s.IsOpen(&c)) return;
        ProcedureGuard guard(s, c);
        c.dispatch(m.Get(), m.Size(), c.context);
    }
}

// The data due in one phase: built for all of the phase, then delivered.
template <class Due>
void DeliverDue(sc::ServerState& s, sc::Connection& c, Due due) {
    if (s.duesInUse == s.dueLists.size()) s.dueLists.push_back(std::make_unique<sc::Messages>());
    sc::Messages& list = *s.dueLists[s.duesInUse];
    struct InUse {
        explicit InUse(std::size_t& n) : n_(n) { ++n_; }
        ~InUse() { --n_; }
        std::size_t& n_;
    } inUse(s.duesInUse);
    list.Clear();
    due(&list);
    Deliver(s, c, list);
}

// The connections of the pass it has not reached yet, each in the phases of
// a Dispatch.
void Run(sc::ServerState& s, sc::DispatchPass& p) {
    while (p.next < p.batch.size()) {
        auto& entry = p.batch[p.next++];
        // Named, not a structured binding: the lambdas below capture it.
        sc::Connection* const c = entry.first;
        Deliver(s, *c, entry.second);
        if (!s.IsOpen(c)) continue;
        DeliverDue(s, *c, [&](sc::Messages* out) { sc::DueTypeData(s, *c, p.serial, out); });
        if (!s.IsOpen(c)) continue;
        if (p.simFrame) {
            DeliverDue(s, *c, [&](sc::Messages* out) { sc::DueObjectData(s, *c, p.serial, true, out); });
            if (!s.IsOpen(c)) continue;
        }
        DeliverDue(s, *c, [&](sc::Messages* out) { sc::DueObjectData(s, *c, p.serial, false, out); });
        if (!s.IsOpen(c)) continue;
        DeliverDue(s, *c, [&](sc::Messages* out) { sc::DueClientData(s, *c, p.serial, out); });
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
    const std::size_t depth = s.passes.size();
    if (depth == s.passPool.size()) s.passPool.push_back(std::make_unique<sc::DispatchPass>());
    sc::DispatchPass& pass = *s.passPool[depth];
    pass.serial = ++s.dispatchSerial;
    pass.simFrame = simFrame;
    pass.batch.Clear();
    pass.next = 0;

    // What is queued now is this Dispatch's; whatever the procedures cause
    // from here on lands in the emptied queues and waits for the next one.
    for (auto& c : s.connections) {
        if (c->dispatch == nullptr || s.InProcedure(c.get())) continue;  // keeps its messages
        auto& [connection, queued] = pass.batch.Next();
        connection = c.get();
        queued.Clear();
        for (sc::Message& m : c->queue) queued.Next() = std::move(m);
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
