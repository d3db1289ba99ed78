#include "host/world/sim_connect_port.h"

#include "host/world/key_event_table.h"
#include "host/world/variable_ref.h"

namespace simhost {

bool SimConnectPort::Resolve(std::uint32_t objectId, const std::string& datum, std::int32_t* var,
                             std::int32_t* index) const {
    std::string name;
    if (objectId != 0 || !SplitIndex(datum, &name, index)) return false;
    *var = vars_.Find(name);
    return vars_.HasIndex(*var, *index);
}

bool SimConnectPort::ReadVariable(std::uint32_t objectId, const std::string& datum, const std::string& unit,
                                  double* value) {
    *value = 0.0;
    std::int32_t var = -1, index = 0;
    return Resolve(objectId, datum, &var, &index) && vars_.Read(var, index, units::Find(unit), value);
}

bool SimConnectPort::ReadString(std::uint32_t objectId, const std::string& datum, std::string* value) {
    std::int32_t var = -1, index = 0;
    if (!Resolve(objectId, datum, &var, &index) || vars_.Def(var)->unitClass != UnitClass::String) return false;
    *value = vars_.GetString(var, index);
    return true;
}

bool SimConnectPort::ReadLatLonAlt(std::uint32_t objectId, const std::string& datum, simconnect::LatLonAlt* value) {
    std::int32_t var = -1, index = 0;
    if (!Resolve(objectId, datum, &var, &index) || vars_.Def(var)->unitClass != UnitClass::LatLonAlt) return false;
    *value = vars_.GetLatLonAlt(var, index);
    return true;
}

bool SimConnectPort::WriteVariable(std::uint32_t objectId, const std::string& datum, const std::string& unit,
                                   double value) {
    std::int32_t var = -1, index = 0;
    if (!Resolve(objectId, datum, &var, &index) || !vars_.Def(var)->settable) return false;
    return vars_.Write(var, index, units::Find(unit), value);
}

bool SimConnectPort::KnowsSimEvent(const std::string& name) { return key_events::FindByName(name) != nullptr; }

void SimConnectPort::ApplySimEvent(const std::string& name, std::uint32_t value) {
    if (const KeyEventDef* def = key_events::FindByName(name)) keys_.Trigger(def->id, value);
}

void SimConnectPort::KeyReachedSimulator(const std::string& keyText, bool down) {
    keysReached_.push_back({now_(), keyText, down});
}

std::vector<std::uint32_t> SimConnectPort::ObjectsWithin(double radiusMeters, simconnect::SimObjectType type) {
    using simconnect::SimObjectType;
    // The user aircraft stands at the centre of its own radius.
    const bool matches = type == SimObjectType::AIRCRAFT || type == SimObjectType::ALL || type == SimObjectType::USER;
    if (matches && radiusMeters >= 0.0) return {0};
    return {};
}

}  // namespace simhost
