// Named client-data areas: one set for the whole simulator, shared by every
// client, living as long as the server; each client reaches an area through
// its own id for the name and its own definitions of offsets and sizes.
#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::HRESULT;

namespace {

// Bytes of a definition entry: a count, or one of the negative type codes.
std::uint32_t EntrySize(std::uint32_t sizeOrType) {
    switch (sizeOrType) {
        case simconnect::CLIENTDATATYPE_INT8:
            return 1;
        case simconnect::CLIENTDATATYPE_INT16:
            return 2;
        case simconnect::CLIENTDATATYPE_INT32:
        case simconnect::CLIENTDATATYPE_FLOAT32:
            return 4;
        case simconnect::CLIENTDATATYPE_INT64:
        case simconnect::CLIENTDATATYPE_FLOAT64:
            return 8;
        default:
            return sizeOrType <= sc::kMaxClientDataSize ? sizeOrType : 0;
    }
}

bool ValidAreaSize(std::uint32_t size) { return size > 0 && size <= sc::kMaxClientDataSize; }

}  // namespace

HRESULT SimConnectServer::MapClientDataNameToID(simconnect::HANDLE handle, const char* name,
                                                std::uint32_t clientDataId) {
    sc::Connection* c = impl_->Find(handle);
    if (c == nullptr || name == nullptr || name[0] == '\0') return kFail;
    // One name per id and one id per name within a client.
    for (const auto& [id, mapped] : c->areaNames)
        if ((id == clientDataId) != (mapped == name)) return kFail;
    c->areaNames[clientDataId] = name;
    return kOk;
}

// Creating an area that exists with the same size is fine (two clients may
// both create it); another size fails. The read-only flag is not enforced.
HRESULT SimConnectServer::CreateClientData(simconnect::HANDLE handle, std::uint32_t clientDataId,
                                           std::uint32_t size, std::uint32_t /*flags*/) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr || !ValidAreaSize(size)) return kFail;
    auto name = c->areaNames.find(clientDataId);
    if (name == c->areaNames.end()) return kFail;
    auto area = s.areas.find(name->second);
    if (area != s.areas.end()) return area->second.bytes.size() == size ? kOk : kFail;
    s.areas[name->second].bytes.assign(size, 0);
    return kOk;
}

void SimConnectServer::CreateAreaOutside(const std::string& area, std::uint32_t size) {
    if (area.empty() || !ValidAreaSize(size) || impl_->areas.count(area) != 0) return;
    impl_->areas[area].bytes.assign(size, 0);
}

HRESULT SimConnectServer::AddToClientDataDefinition(simconnect::HANDLE handle, std::uint32_t defineId,
                                                    std::uint32_t offset, std::uint32_t sizeOrType,
                                                    float /*epsilon*/, std::uint32_t /*datumId*/) {
    sc::Connection* c = impl_->Find(handle);
    const std::uint32_t size = EntrySize(sizeOrType);
    if (c == nullptr || size == 0 || std::uint64_t{offset} + size > sc::kMaxClientDataSize) return kFail;
    c->clientDefinitions[defineId].push_back({offset, size});
    return kOk;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> SimConnectServer::ClientDataDefinition(
    const std::string& clientName, std::uint32_t defineId) const {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    const sc::Connection* c = impl_->FindByName(clientName);
    if (c == nullptr) return out;
    auto it = c->clientDefinitions.find(defineId);
    if (it == c->clientDefinitions.end()) return out;
    for (const sc::ClientDataEntry& e : it->second) out.emplace_back(e.offset, e.size);
    return out;
}

bool SimConnectServer::AreaRequested(const std::string& area) const {
    for (const auto& c : impl_->connections)
        for (const auto& [id, r] : c->clientRequests)
            if (r.area == area) return true;
    return false;
}

std::vector<std::uint8_t> SimConnectServer::AreaBytes(const std::string& area) const {
    auto it = impl_->areas.find(area);
    return it != impl_->areas.end() ? it->second.bytes : std::vector<std::uint8_t>{};
}

}  // namespace simhost
