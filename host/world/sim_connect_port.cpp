/*
 * Answers the SimConnect server's requests from the variables, the key-event table and the
 * traffic. Resolve turns a datum and unit into a key once, and the read and write methods take
 * that key. Each of them checks it through Known before using it, then goes by object id: 0 is the
 * user aircraft, any other a traffic object. A request that cannot be met returns false.
 */
#include "host/world/sim_connect_port.h"

#include "host/world/keyevents/key_event_table.h"
#include "host/world/vars/variable_ref.h"

namespace simhost {

// Reports no failure itself: a datum that does not split leaves the key's variable at its default,
// and the index is first checked by Known at each access. The unit is looked up independently of
// the variable.
SimConnectWorld::VariableKey SimConnectPort::Resolve(const std::string& datum, const std::string& unit) {
    VariableKey key;
    std::string_view name;
    if (SplitIndex(datum, &name, &key.index)) key.var = vars_.Find(name);
    key.unit = units::Find(unit);
    return key;
}

const SimVarDef* SimConnectPort::Known(const VariableKey& key) const {
    return vars_.HasIndex(key.var, key.index) ? vars_.Def(key.var) : nullptr;
}

// Traffic objects answer in the catalogue's units like the user aircraft.
bool SimConnectPort::ReadTrafficVariable(std::uint32_t objectId, const VariableKey& key,
                                         double* value) const {
    const SimVarDef* def = Known(key);
    double canonical = 0.0;
    // Strings and positions have no single numeric value to convert. The null test must come
    // first, and the traffic is asked last, once the unit is known to fit.
    if (def == nullptr || def->unitClass == UnitClass::String || def->unitClass == UnitClass::LatLonAlt ||
        !units::Compatible(def->unitClass, key.unit) ||
        !traffic_.Read(objectId, def->name, key.index, &canonical))
        return false;
    *value = units::FromCanonical(canonical, def->unitClass, key.unit);
    return true;
}

// The value is zeroed first, so a failed read leaves 0 rather than the caller's old content.
bool SimConnectPort::ReadVariable(std::uint32_t objectId, const VariableKey& key, double* value) {
    *value = 0.0;
    if (objectId != 0) return ReadTrafficVariable(objectId, key, value);
    return Known(key) != nullptr && vars_.Read(key.var, key.index, key.unit, value);
}

bool SimConnectPort::ReadString(std::uint32_t objectId, const VariableKey& key, std::string* value) {
    const SimVarDef* def = Known(key);
    if (def == nullptr || def->unitClass != UnitClass::String) return false;
    // The type was checked against the catalogue above, so a numeric datum is refused for traffic
    // just as for the user aircraft.
    if (objectId != 0) return traffic_.ReadString(objectId, def->name, key.index, value);
    *value = vars_.GetString(key.var, key.index);
    return true;
}

// Positions of traffic objects are not served: no request of the add-on asks for one.
bool SimConnectPort::ReadLatLonAlt(std::uint32_t objectId, const VariableKey& key,
                                   simconnect::LatLonAlt* value) {
    const SimVarDef* def = Known(key);
    if (objectId != 0 || def == nullptr || def->unitClass != UnitClass::LatLonAlt) return false;
    *value = vars_.GetLatLonAlt(key.var, key.index);
    return true;
}

// Only the user aircraft takes writes.
bool SimConnectPort::WriteVariable(std::uint32_t objectId, const VariableKey& key, double value) {
    const SimVarDef* def = Known(key);
    // The catalogue's settable flag is enforced here, before the variable store is reached.
    if (objectId != 0 || def == nullptr || !def->settable) return false;
    return vars_.Write(key.var, key.index, key.unit, value);
}

bool SimConnectPort::KnowsSimEvent(const std::string& name) { return key_events::FindByName(name) != nullptr; }

// An unknown name is ignored without a sign to the caller; KnowsSimEvent makes the same lookup and
// tells beforehand.
void SimConnectPort::ApplySimEvent(const std::string& name, std::uint32_t value) {
    if (const KeyEventDef* def = key_events::FindByName(name)) keys_.Trigger(def->id, value);
}

void SimConnectPort::KeyReachedSimulator(const std::string& keyText, bool down) {
    keysReached_.push_back({now_(), keyText, down});
}

std::vector<std::uint32_t> SimConnectPort::ObjectsWithin(double radiusMeters, simconnect::SimObjectType type) {
    using simconnect::SimObjectType;
    std::vector<std::uint32_t> ids;
    // Written as a negation so that NaN is turned away together with negative radii.
    if (!(radiusMeters >= 0.0)) return ids;
    // The user aircraft stands at the centre of its own radius; every traffic object is an aircraft.
    const bool aircraft = type == SimObjectType::AIRCRAFT || type == SimObjectType::ALL;
    // The user aircraft comes first and regardless of the radius, so a radius of 0 still lists it.
    if (aircraft || type == SimObjectType::USER) ids.push_back(0);
    if (!aircraft) return ids;
    // The centre is read afresh on each call, so the result follows the aircraft.
    for (std::uint32_t id : traffic_.Within(vars_.Get("PLANE LATITUDE"), vars_.Get("PLANE LONGITUDE"),
                                            vars_.Get("PLANE ALTITUDE"), radiusMeters))
        ids.push_back(id);
    return ids;
}

}  // namespace simhost
