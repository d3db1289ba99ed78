// What the SimConnect server needs from the rest of the simulator. The
// host's world implements it; the server never reaches the world otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/simconnect.h"

namespace simhost {

class SimConnectWorld {
public:
    virtual ~SimConnectWorld() = default;

    // A datum and its unit as the world finds them, resolved once when a
    // client adds them to a data definition: the server reads and writes the
    // entry through it every frame without looking the names up again. The
    // datum is the name with an optional ":index" ("FUEL TANK SELECTOR:1");
    // units are case-insensitive. A key of names the world does not know
    // reads and writes nothing.
    struct VariableKey {
        std::int32_t var = -1;
        std::int32_t index = 0;
        std::int32_t unit = -1;
    };
    virtual VariableKey Resolve(const std::string& datum, const std::string& unit) = 0;

    // A simulation variable of an object (0: the user aircraft). False when
    // the variable or the unit is unknown.
    virtual bool ReadVariable(std::uint32_t objectId, const VariableKey& key, double* value) = 0;
    virtual bool ReadString(std::uint32_t objectId, const VariableKey& key, std::string* value) = 0;
    virtual bool ReadLatLonAlt(std::uint32_t objectId, const VariableKey& key,
                               simconnect::LatLonAlt* value) = 0;
    // A write through SetDataOnSimObject; false when unknown or not settable.
    virtual bool WriteVariable(std::uint32_t objectId, const VariableKey& key, double value) = 0;

    // Simulator events by name ("AXIS_ELEVATOR_SET").
    virtual bool KnowsSimEvent(const std::string& name) = 0;
    // The simulator acts on the event itself (no client masked it).
    virtual void ApplySimEvent(const std::string& name, std::uint32_t value) = 0;
    // A keyboard key that no input group captured reaches the simulator.
    virtual void KeyReachedSimulator(const std::string& keyText, bool down) = 0;

    // Objects of a type within the radius of the user aircraft, the user
    // aircraft included when it matches, in ascending id order.
    virtual std::vector<std::uint32_t> ObjectsWithin(double radiusMeters, simconnect::SimObjectType type) = 0;
    virtual bool ObjectExists(std::uint32_t objectId) = 0;

    virtual double SimTime() = 0;  // simulated seconds, for the journal
};

}  // namespace simhost
