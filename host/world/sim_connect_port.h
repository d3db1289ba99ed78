// The world as the SimConnect server sees it: the variables of the user
// aircraft (object 0) and of the traffic by datum and unit, simulator events
// from the key-event table, the objects around the aircraft and the run's
// time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/simconnect/world_port.h"
#include "host/world/keyevents/key_events.h"
#include "host/world/traffic/traffic.h"
#include "host/world/vars/sim_vars.h"

namespace simhost {

class SimConnectPort final : public SimConnectWorld {
public:
    SimConnectPort(SimVars& vars, KeyEvents& keys, Traffic& traffic, std::function<double()> now)
        : vars_(vars), keys_(keys), traffic_(traffic), now_(std::move(now)) {}

    // The variable and index of the datum and the unit's enum (-1 for what is unknown).
    VariableKey Resolve(const std::string& datum, const std::string& unit) override;
    bool ReadVariable(std::uint32_t objectId, const VariableKey& key, double* value) override;
    bool ReadString(std::uint32_t objectId, const VariableKey& key, std::string* value) override;
    bool ReadLatLonAlt(std::uint32_t objectId, const VariableKey& key, simconnect::LatLonAlt* value) override;
    bool WriteVariable(std::uint32_t objectId, const VariableKey& key, double value) override;
    bool KnowsSimEvent(const std::string& name) override;
    void ApplySimEvent(const std::string& name, std::uint32_t value) override;
    void KeyReachedSimulator(const std::string& keyText, bool down) override;
    std::vector<std::uint32_t> ObjectsWithin(double radiusMeters, simconnect::SimObjectType type) override;
    bool ObjectExists(std::uint32_t objectId) override { return objectId == 0 || traffic_.Exists(objectId); }
    double SimTime() override { return now_(); }

    struct Key {
        double t;
        std::string text;
        bool down;
    };
    // Keys no input group captured, in order.
    const std::vector<Key>& KeysReachedSimulator() const { return keysReached_; }

private:
    // The key's variable when it has the key's index, else null.
    const SimVarDef* Known(const VariableKey& key) const;
    // A numeric variable of a traffic object in a unit.
    bool ReadTrafficVariable(std::uint32_t objectId, const VariableKey& key, double* value) const;

    SimVars& vars_;
    KeyEvents& keys_;
    Traffic& traffic_;
    std::function<double()> now_;
    std::vector<Key> keysReached_;
};

}  // namespace simhost
