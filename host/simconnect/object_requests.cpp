// Requests for the data of simulation objects: standing ones by period, and
// one-shot scans of the objects of a type within a radius.
#include <iterator>

#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::HRESULT;
using simconnect::Period;

// Records requests for object data and, when a Dispatch asks, turns those that are due into data
// messages. Each request is stamped with the current dispatch serial and served only in a Dispatch
// with a higher one, so a request made by a procedure waits for a later Dispatch. Type requests
// are served once and dropped; object requests repeat by period until NEVER cancels them, except
// ONCE, which ends after one turn. The definition must be declared before the request.
HRESULT SimConnectServer::RequestDataOnSimObject(simconnect::HANDLE handle, std::uint32_t requestId,
                                                 std::uint32_t defineId, std::uint32_t objectId,
                                                 Period period, std::uint32_t flags, std::uint32_t /*origin*/,
                                                 std::uint32_t /*interval*/, std::uint32_t /*limit*/) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr || period > Period::SECOND) return kFail;
    if (period != Period::NEVER && c->definitions.count(defineId) == 0) return kFail;
    s.journal.requests.push_back({s.world.SimTime(), c->name, "object", requestId, defineId, objectId, 0, 0,
                                  "", static_cast<std::uint32_t>(period), flags});
    if (period == Period::NEVER) {
        // Cancelling needs no definition, and cancelling an id that isn't there succeeds too.
        c->objectRequests.erase(requestId);
        return kOk;
    }
    // The same request id again replaces the earlier request.
    c->objectRequests.insert_or_assign(
        requestId, sc::ObjectRequest{defineId, objectId, period, flags, s.dispatchSerial, {}, {}});
    return kOk;
}

HRESULT SimConnectServer::RequestDataOnSimObjectType(simconnect::HANDLE handle, std::uint32_t requestId,
                                                     std::uint32_t defineId, std::uint32_t radiusMeters,
                                                     simconnect::SimObjectType type) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr || c->definitions.count(defineId) == 0 || type > simconnect::SimObjectType::GROUND)
        return kFail;
    s.journal.requests.push_back({s.world.SimTime(), c->name, "by_type", requestId, defineId, 0, radiusMeters,
                                  static_cast<std::uint32_t>(type), "", 0, 0});
    // A scan still waiting under this id is dropped, so its results can't mix with those of the
    // new one.
    std::erase_if(c->typeRequests, [&](const sc::TypeRequest& r) { return r.requestId == requestId; });
    c->typeRequests.push_back(
        {requestId, defineId, static_cast<double>(radiusMeters), type, s.dispatchSerial});
    return kOk;
}

namespace sc {

void DueTypeData(ServerState& s, Connection& c, std::uint64_t serial, Messages* out) {
    std::vector<TypeRequest> due;
    std::erase_if(c.typeRequests, [&](const TypeRequest& r) {
        // A scan asked for during Dispatch 5 is stamped 5: it stays in the list while 5 is served
        // and is taken in 6.
        if (r.madeAt >= serial) return false;
        // Due scans are copied out as they are removed, so the list is settled before any data is
        // built.
        due.push_back(r);
        return true;
    });
    for (const TypeRequest& r : due) {
        // Entries are read at delivery, so those added to the definition after the request are
        // included.
        const std::vector<DataEntry>& entries = c.definitions[r.defineId];
        // If no object lies within the radius, the loop below doesn't run and the client gets no
        // message for this request.
        const std::vector<std::uint32_t> objects = s.world.ObjectsWithin(r.radiusMeters, r.type);
        const auto n = static_cast<std::uint32_t>(objects.size());
        for (std::uint32_t i = 0; i < n; ++i) {
            PackDefinition(s.world, objects[i], entries, &s.packed);
            // Entry numbers start at 1: three objects give 1 of 3, 2 of 3 and 3 of 3, so a client
            // can tell the last one.
            FillDataMessage(out->Next(), simconnect::RECV_ID_SIMOBJECT_DATA_BYTYPE, r.requestId, objects[i],
                            r.defineId, 0, i + 1, n, s.packed);
        }
    }
}

namespace {

// Each period belongs to at most one phase, so a request isn't served twice in a Dispatch that
// runs both. NEVER belongs to neither. ONCE and SECOND wait for a Dispatch with a simulation
// frame.
bool InPhase(Period period, bool simPhase) {
    if (simPhase) return period == Period::SIM_FRAME || period == Period::ONCE || period == Period::SECOND;
    return period == Period::VISUAL_FRAME;
}

// SECOND requests are due once per second of simulation time (again at
// once when the clock is set back).
bool SecondDue(ObjectRequest& r, double now) {
    // A request served at 10.5 is skipped at 11.25 and due at 11.5; if the clock is set back to 3,
    // it is due at once.
    if (r.lastSecond && now >= *r.lastSecond && now < *r.lastSecond + 1.0) return false;
    // The next second counts from the actual time, so a jump of several seconds gives one
    // delivery, not a series to catch up.
    r.lastSecond = now;
    return true;
}

}  // namespace

void DueObjectData(ServerState& s, Connection& c, std::uint64_t serial, bool simPhase, Messages* out) {
    for (auto it = c.objectRequests.begin(); it != c.objectRequests.end();) {
        const std::uint32_t requestId = it->first;
        ObjectRequest& r = it->second;
        // SecondDue must come last because it records the time: called for a request that is out
        // of phase or too new, it would use up that second without sending anything.
        if (!InPhase(r.period, simPhase) || r.madeAt >= serial ||
            (r.period == Period::SECOND && !SecondDue(r, s.world.SimTime()))) {
            ++it;
            continue;
        }
        // An object that is gone delivers nothing; the user aircraft is always there.
        if (r.objectId == simconnect::OBJECT_ID_USER || s.world.ObjectExists(r.objectId)) {
            PackDefinition(s.world, r.objectId, c.definitions[r.defineId], &s.packed);
            // ONCE ignores the changed flag. For the others, the whole packed block is compared,
            // so a change in one entry sends all of them.
            const bool changedOnly =
                r.period != Period::ONCE && (r.flags & simconnect::DATA_REQUEST_FLAG_CHANGED);
            // A new or replaced request starts with an empty history, so its first block is sent
            // even with the changed flag.
            if (r.history.Take(s.packed, changedOnly))
                FillDataMessage(out->Next(), simconnect::RECV_ID_SIMOBJECT_DATA, requestId, r.objectId,
                                r.defineId, r.flags, 1, 1, s.packed);
        }
        // ONCE is erased even if its object was gone and nothing was sent. The erase returns the
        // next position, which keeps the loop valid.
        it = r.period == Period::ONCE ? c.objectRequests.erase(it) : std::next(it);
    }
}

}  // namespace sc
}  // namespace simhost
