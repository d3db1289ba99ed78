#include "host/world/sim_connect_port.h"

#include "host/world/keyevents/key_event_table.h"
#include "host/world/vars/variable_ref.h"

namespace simhost {

bool SimConnectPort::Resolve(const std::string& datum, std::int32_t* var, std::int32_t* index) const {
    std::string name;
    if (!SplitIndex(datum, &name, index)) return false;
    *var = vars_.Find(name);
    return vars_.HasIndex(*var, *index);
}

// Traffic objects answer in the catalogue's units like the user aircraft.
bool SimConnectPort::ReadTrafficVariable(std::uint32_t objectId, const std::string& datum,
                                         const std::string& unit, double* value) const {
    std::int32_t var = -1, index = 0;
    if (!Resolve(datum, &var, &index)) return false;
    const SimVarDef* def = vars_.Def(var);
    const std::int32_t unitEnum = units::Find(unit);
    double canonical = 0.0;
    if (def->unitClass == UnitClass::String || def->unitClass == UnitClass::LatLonAlt ||
        !units::Compatible(def->unitClass, unitEnum) ||
        !traffic_.Read(objectId, def->name, index, &canonical))
        return false;
    *value = units::FromCanonical(canonical, def->unitClass, unitEnum);
    return true;
}

bool SimConnectPort::ReadVariable(std::uint32_t objectId, const std::string& datum, const std::string& unit,
                                  double* value) {
    *value = 0.0;
    if (objectId != 0) return ReadTrafficVariable(objectId, datum, unit, value);
    std::int32_t var = -1, index = 0;
    return Resolve(datum, &var, &index) && vars_.Read(var, index, units::Find(unit), value);
}

bool SimConnectPort::ReadString(std::uint32_t objectId, const std::string& datum, std::string* value) {
    std::int32_t var = -1, index = 0;
    if (!Resolve(datum, &var, &index) || vars_.Def(var)->unitClass != UnitClass::String) return false;
    if (objectId != 0) return traffic_.ReadString(objectId, vars_.Def(var)->name, index, value);
    *value = vars_.GetString(var, index);
    return true;
}

// Positions of traffic objects are not served: no request of the add-on asks for one.
bool SimConnectPort::ReadLatLonAlt(std::uint32_t objectId, const std::string& datum, simconnect::LatLonAlt* value) {
    std::int32_t var = -1, index = 0;
    if (objectId != 0 || !Resolve(datum, &var, &index) || vars_.Def(var)->unitClass != UnitClass::LatLonAlt)
        return false;
    *value = vars_.GetLatLonAlt(var, index);
    return true;
}

// Only the user aircraft takes writes.
bool SimConnectPort::WriteVariable(std::uint32_t objectId, const std::string& datum, const std::string& unit,
                                   double value) {
    std::int32_t var = -1, index = 0;
    if (objectId != 0 || !Resolve(datum, &var, &index) || !vars_.Def(var)->settable) return false;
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
    std::vector<std::uint32_t> ids;
    if (!(radiusMeters >= 0.0)) return ids;
    // The user aircraft stands at the centre of its own radius; every traffic object is an aircraft.
    const bool aircraft = type == SimObjectType::AIRCRAFT || type == SimObjectType::ALL;
    if (aircraft || type == SimObjectType::USER) ids.push_back(0);
    if (!aircraft) return ids;
    for (std::uint32_t id : traffic_.Within(vars_.Get("PLANE LATITUDE"), vars_.Get("PLANE LONGITUDE"),
                                            vars_.Get("PLANE ALTITUDE"), radiusMeters))
        ids.push_back(id);
    return ids;
}

}  // namespace simhost
