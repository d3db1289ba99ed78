// Data definitions: the entries a client declares, and packing them into the
// data block of a SIMOBJECT_DATA message from the world's variables.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::DataType;
using simconnect::HRESULT;

namespace sc {

namespace {

// Outside numbers become integers by saturating; NaN gives 0.
template <class I>
I Saturate(double v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    // The largest int64 rounds up to 2^63 as a double, so the test must be >= to catch 2^63
    // itself, which no longer fits. Values in range lose their fraction: for INT32, 2.9 gives 2,
    // -2.9 gives -2 and 3e9 gives 2147483647.
    if (v >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(v);
}

float ToFloat(double v) {
    // A finite double beyond the float range has no defined conversion, so the infinity is chosen
    // by hand: 1e39 gives INFINITY. NaN and real infinities pass through the cast unchanged.
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return v > 0 ? INFINITY : -INFINITY;
    return static_cast<float>(v);
}

template <class T>
void Put(Bytes& out, std::size_t at, const T& value) {
    // Entries are packed without padding, so a value can sit at an unaligned offset; copying bytes
    // avoids a misaligned write. The caller must have sized the block already.
    std::memcpy(out.data() + at, &value, sizeof(T));
}

}  // namespace

// The result is both the width of an entry in the packed block and the test for a supported type:
// AddToDataDefinition refuses a type of size 0.
std::size_t DataTypeSize(DataType type) {
    switch (type) {
        case DataType::INT32:
        case DataType::FLOAT32:
            return 4;
        case DataType::INT64:
        case DataType::FLOAT64:
            return 8;
        case DataType::STRING8:
            return 8;
        case DataType::STRING32:
            return 32;
        case DataType::STRING64:
            return 64;
        case DataType::STRING128:
            return 128;
        case DataType::STRING256:
            return 256;
        case DataType::STRING260:
            return 260;
        case DataType::LATLONALT:
            return sizeof(simconnect::LatLonAlt);
        default:
            return 0;
    }
}

void PackDefinition(SimConnectWorld& world, std::uint32_t objectId, const std::vector<DataEntry>& entries,
                    Bytes* packed) {
    std::size_t total = 0;
    // INT32, FLOAT64 and STRING8 in that order take 4 + 8 + 8 = 20 bytes, at offsets 0, 4 and 12.
    for (const DataEntry& e : entries) total += DataTypeSize(e.type);
    Bytes& out = *packed;
    // The zero fill also supplies the padding and terminator of the strings. Assigning to the
    // caller's buffer lets it keep its capacity from one message to the next.
    out.assign(total, 0);
    std::size_t at = 0;
    for (const DataEntry& e : entries) {
        const std::size_t size = DataTypeSize(e.type);
        double v = 0.0;
        const bool numeric = e.type == DataType::INT32 || e.type == DataType::INT64 ||
                             e.type == DataType::FLOAT32 || e.type == DataType::FLOAT64;
        // A variable that can't be read is sent as 0 instead of being left out, so later entries
        // keep their offsets.
        if (numeric && !world.ReadVariable(objectId, e.key, &v)) v = 0.0;
        switch (e.type) {
            case DataType::INT32:
                Put(out, at, Saturate<std::int32_t>(v));
                break;
            case DataType::INT64:
                Put(out, at, Saturate<std::int64_t>(v));
                break;
            case DataType::FLOAT32:
                Put(out, at, ToFloat(v));
                break;
            case DataType::FLOAT64:
                Put(out, at, v);
                break;
            case DataType::LATLONALT: {
                simconnect::LatLonAlt lla{};
                if (!world.ReadLatLonAlt(objectId, e.key, &lla)) lla = {};
                Put(out, at, lla);
                break;
            }
            default: {
                // Strings: zero-padded, cut to leave room for the terminating zero.
                thread_local std::string text;
                // The string is reused across entries and calls, so a failed read must clear it or
                // an earlier entry's text would be sent.
                if (!world.ReadString(objectId, e.key, &text)) text.clear();
                // STRING8 takes at most 7 characters, and its eighth byte stays zero. A size of 0
                // would wrap around in size - 1, which is why such types must never get into a
                // definition.
                std::memcpy(out.data() + at, text.data(), std::min(text.size(), size - 1));
                break;
            }
        }
        at += size;
    }
}

}  // namespace sc

HRESULT SimConnectServer::AddToDataDefinition(simconnect::HANDLE handle, std::uint32_t defineId,
                                              const char* datumName, const char* unitsName, DataType type,
                                              float /*epsilon*/, std::uint32_t /*datumId*/) {
    sc::Connection* c = impl_->Find(handle);
    if (c == nullptr || datumName == nullptr || datumName[0] == '\0' || sc::DataTypeSize(type) == 0)
        return kFail;
    sc::DataEntry entry{datumName, unitsName != nullptr ? unitsName : "", type, {}};
    // The name and unit are resolved once, at declaration; each later packing reads through the
    // key alone.
    entry.key = impl_->world.Resolve(entry.datum, entry.unit);
    // The first entry creates the definition. The order of calls is the order in the packed block,
    // and a datum added twice takes up two places.
    c->definitions[defineId].push_back(std::move(entry));
    return kOk;
}

std::vector<SimConnectServer::Datum> SimConnectServer::DataDefinition(const std::string& clientName,
                                                                      std::uint32_t defineId) const {
    std::vector<Datum> out;
    const sc::Connection* c = impl_->FindByName(clientName);
    if (c == nullptr) return out;
    auto it = c->definitions.find(defineId);
    // An unknown client and an undeclared definition both give an empty list.
    if (it == c->definitions.end()) return out;
    for (const sc::DataEntry& e : it->second) out.push_back({e.datum, e.unit, e.type});
    return out;
}

}  // namespace simhost
