// Clients writing simulation variables through a data definition.
#include <cstring>

#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::HRESULT;

// The data holds the definition's entries in order. FLOAT64 entries are
// written to the world (which stores them, so readers see them at once);
// other entries are stepped over. Only entries that fit in unitSize are
// written; with arrayCount above 1 the first unit alone is taken.
HRESULT SimConnectServer::SetDataOnSimObject(simconnect::HANDLE handle, std::uint32_t defineId,
                                             std::uint32_t objectId, std::uint32_t /*flags*/,
                                             std::uint32_t /*arrayCount*/, std::uint32_t unitSize,
                                             const void* data) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr || data == nullptr || unitSize == 0) return kFail;
    auto def = c->definitions.find(defineId);
    if (def == c->definitions.end()) return kFail;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t at = 0;
    for (const sc::DataEntry& e : def->second) {
        const std::size_t size = sc::DataTypeSize(e.type);
        if (at + size > unitSize) break;
        if (e.type == simconnect::DataType::FLOAT64) {
            double value;
            std::memcpy(&value, bytes + at, sizeof(value));
            const bool applied = s.world.WriteVariable(objectId, e.key, value);
            // Written every frame: the entry is filled in place, reusing its strings' storage.
            SimConnectJournal::SetData& w = s.journal.setData.Next();
            w.t = s.world.SimTime();
            w.client = c->name;
            w.definition = defineId;
            w.variable = e.datum;
            w.unit = e.unit;
            w.value = value;
            w.applied = applied;
        }
        at += size;
    }
    return kOk;
}

}  // namespace simhost
