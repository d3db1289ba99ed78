// Reading and writing client-data areas. A write reaches every ON_SET
// request of every client on that area, the writer's own included, as one
// CLIENT_DATA message queued for the next Dispatch: with the CHANGED flag
// only when the write changed the requested bytes, without it whenever the
// write touched them. The message carries the requested bytes as they were
// right after the write.
#include <cstring>
#include <iterator>

#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::ClientDataPeriod;
using simconnect::HRESULT;

// A request on an area nobody has created yet waits silently and is served
// once the area exists.
HRESULT SimConnectServer::RequestClientData(simconnect::HANDLE handle, std::uint32_t clientDataId,
                                            std::uint32_t requestId, std::uint32_t defineId,
                                            ClientDataPeriod period, std::uint32_t flags,
                                            std::uint32_t /*origin*/, std::uint32_t /*interval*/,
                                            std::uint32_t /*limit*/) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr || period >= ClientDataPeriod::SECOND) return kFail;
    auto name = c->areaNames.find(clientDataId);
    auto def = c->clientDefinitions.find(defineId);
    const bool known = name != c->areaNames.end() && def != c->clientDefinitions.end();
    if (period != ClientDataPeriod::NEVER && !known) return kFail;
    const std::string area = known ? name->second : std::string();
    s.journal.requests.push_back({s.world.SimTime(), c->name, "client_data", requestId, defineId, 0, 0, 0,
                                  area, static_cast<std::uint32_t>(period), flags});
    if (period == ClientDataPeriod::NEVER) {
        c->clientRequests.erase(requestId);
        return kOk;
    }
    c->clientRequests.insert_or_assign(
        requestId,
        sc::ClientDataRequest{name->second, defineId, def->second, period, flags, s.dispatchSerial, {}});
    return kOk;
}

// The data fills the definition's entries in order, cut to unitSize and to
// the area's end. Fails when the area does not exist, the definition is
// unknown or not a byte lands inside the area.
HRESULT SimConnectServer::SetClientData(simconnect::HANDLE handle, std::uint32_t clientDataId,
                                        std::uint32_t defineId, std::uint32_t /*flags*/,
                                        std::uint32_t /*reserved*/, std::uint32_t unitSize,
                                        const void* data) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr || data == nullptr || unitSize == 0) return kFail;
    auto name = c->areaNames.find(clientDataId);
    auto def = c->clientDefinitions.find(defineId);
    if (name == c->areaNames.end() || def == c->clientDefinitions.end()) return kFail;
    auto area = s.areas.find(name->second);
    if (area == s.areas.end()) return kFail;

    sc::Bytes& bytes = area->second.bytes;
    const sc::Bytes before = bytes;
    const auto* source = static_cast<const std::uint8_t*>(data);
    std::uint32_t left = unitSize;
    std::vector<sc::ClientDataEntry> written;
    for (const sc::ClientDataEntry& e : def->second) {
        const std::uint32_t n = std::min(e.size, left);
        if (e.offset < bytes.size()) {
            const auto inside = static_cast<std::uint32_t>(std::min<std::size_t>(n, bytes.size() - e.offset));
            std::memcpy(bytes.data() + e.offset, source, inside);
            written.push_back({e.offset, inside});
            s.journal.clientData.push_back({s.world.SimTime(), name->second, e.offset, inside, c->name});
        }
        source += n;
        left -= n;
        if (left == 0) break;
    }
    if (written.empty()) return kFail;
    sc::NotifyClientDataWrite(s, name->second, before, written);
    return kOk;
}

bool SimConnectServer::WriteClientDataOutside(const std::string& area, std::uint32_t offset, const void* data,
                                              std::uint32_t size, const std::string& writer) {
    sc::ServerState& s = *impl_;
    auto it = s.areas.find(area);
    if (it == s.areas.end() || data == nullptr || size == 0 ||
        std::uint64_t{offset} + size > it->second.bytes.size())
        return false;
    const sc::Bytes before = it->second.bytes;
    std::memcpy(it->second.bytes.data() + offset, data, size);
    s.journal.clientData.push_back({s.world.SimTime(), area, offset, size, writer});
    sc::NotifyClientDataWrite(s, area, before, {{offset, size}});
    return true;
}

namespace sc {

void ExtractClientData(const Bytes& area, const std::vector<ClientDataEntry>& entries, Bytes* out) {
    out->clear();
    for (const ClientDataEntry& e : entries)
        for (std::uint32_t i = 0; i < e.size; ++i) {
            const std::size_t at = std::size_t{e.offset} + i;
            out->push_back(at < area.size() ? area[at] : 0);
        }
}

namespace {

bool Overlaps(const std::vector<ClientDataEntry>& a, const std::vector<ClientDataEntry>& b) {
    for (const ClientDataEntry& x : a)
        for (const ClientDataEntry& y : b)
            if (std::uint64_t{x.offset} < std::uint64_t{y.offset} + y.size &&
                std::uint64_t{y.offset} < std::uint64_t{x.offset} + x.size)
                return true;
    return false;
}

void FillClientDataMessage(Message& m, std::uint32_t requestId, const ClientDataRequest& r,
                           const Bytes& data) {
    FillDataMessage(m, simconnect::RECV_ID_CLIENT_DATA, requestId, 0, r.defineId, r.flags, 1, 1, data);
}

}  // namespace

void NotifyClientDataWrite(ServerState& s, const std::string& area, const Bytes& before,
                           const std::vector<ClientDataEntry>& written) {
    const Bytes& after = s.areas.at(area).bytes;
    for (auto& c : s.connections)
        for (const auto& [requestId, r] : c->clientRequests) {
            if (r.area != area || r.period != ClientDataPeriod::ON_SET) continue;
            Bytes now;
            ExtractClientData(after, r.entries, &now);
            bool due = Overlaps(r.entries, written);
            if (r.flags & simconnect::CLIENT_DATA_REQUEST_FLAG_CHANGED) {
                Bytes then;
                ExtractClientData(before, r.entries, &then);
                due = now != then;
            }
            if (due) FillClientDataMessage(c->queue.emplace_back(), requestId, r, now);
        }
}

// ONCE and VISUAL_FRAME requests (the latter with CHANGED only when the
// bytes differ from the last delivery), for areas that exist.
void DueClientData(ServerState& s, Connection& c, std::uint64_t serial, Messages* out) {
    for (auto it = c.clientRequests.begin(); it != c.clientRequests.end();) {
        ClientDataRequest& r = it->second;
        auto area = s.areas.find(r.area);
        const bool once = r.period == ClientDataPeriod::ONCE;
        if ((!once && r.period != ClientDataPeriod::VISUAL_FRAME) || r.madeAt >= serial ||
            area == s.areas.end()) {
            ++it;
            continue;
        }
        ExtractClientData(area->second.bytes, r.entries, &s.packed);
        const bool changedOnly = !once && (r.flags & simconnect::CLIENT_DATA_REQUEST_FLAG_CHANGED);
        if (r.history.Take(s.packed, changedOnly)) FillClientDataMessage(out->Next(), it->first, r, s.packed);
        it = once ? c.clientRequests.erase(it) : std::next(it);
    }
}

}  // namespace sc
}  // namespace simhost
