// A small world for the server's tests: variables in maps, and a record of
// what reached the simulator.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/simconnect/world_port.h"

namespace simhost::testing {

// Stands in for the simulator behind the server, answering from public containers that a test
// fills and recording the calls that would have changed something. Resolve turns a datum and unit
// into a key, and the read and write methods turn that key back into texts to look up the maps, so
// a key must be resolved before it is used. The containers are independent of each other: giving
// an object a variable does not make it exist or place it within a scan.
class FakeWorld : public SimConnectWorld {
public:
    using Key = std::tuple<std::uint32_t, std::string, std::string>;  // object, datum, unit

    // A key indexes the datum and unit it was resolved from.
    VariableKey Resolve(const std::string& datum, const std::string& unit) override {
        // Nothing looks for duplicates: the same pair resolved twice gives two keys that reach the
        // same map entry. Entries must stay in place, since a key is a position in this vector.
        resolved.emplace_back(datum, unit);
        VariableKey key;
        key.var = static_cast<std::int32_t>(resolved.size() - 1);
        return key;
    }
    bool ReadVariable(std::uint32_t objectId, const VariableKey& key, double* value) override {
        auto it = variables.find({objectId, Datum(key), Unit(key)});
        // On a miss the caller's value is left untouched, so supplying a default is the caller's
        // part.
        if (it == variables.end()) return false;
        *value = it->second;
        return true;
    }
    bool ReadString(std::uint32_t objectId, const VariableKey& key, std::string* value) override {
        // Strings are found by object and datum alone; the unit plays no role.
        auto it = strings.find({objectId, Datum(key)});
        if (it == strings.end()) return false;
        *value = it->second;
        return true;
    }
    bool ReadLatLonAlt(std::uint32_t objectId, const VariableKey& key,
                       simconnect::LatLonAlt* value) override {
        auto it = positions.find({objectId, Datum(key)});
        if (it == positions.end()) return false;
        *value = it->second;
        return true;
    }
    bool WriteVariable(std::uint32_t objectId, const VariableKey& key, double value) override {
        // Read-only goes by the datum, whatever the object or unit. Any other write succeeds and
        // creates the variable if it was not there.
        if (readOnly.count(Datum(key)) != 0) return false;
        variables[{objectId, Datum(key), Unit(key)}] = value;
        return true;
    }
    // rfind with position 0 can match only at the start, making this a prefix test: "AXIS_X" is
    // known, "MY_AXIS_X" is not.
    bool KnowsSimEvent(const std::string& name) override { return name.rfind("AXIS_", 0) == 0; }
    void ApplySimEvent(const std::string& name, std::uint32_t value) override {
        applied.emplace_back(name, value);
    }
    void KeyReachedSimulator(const std::string& keyText, bool down) override {
        keys.emplace_back(keyText, down);
    }
    std::vector<std::uint32_t> ObjectsWithin(double radiusMeters, simconnect::SimObjectType type) override {
        // The radius and type are only recorded. The list comes back unfiltered, in the order the
        // test gave it.
        lastRadius = radiusMeters;
        lastType = type;
        return within;
    }
    bool ObjectExists(std::uint32_t objectId) override { return objects.count(objectId) != 0; }
    double SimTime() override { return time; }

    std::map<Key, double> variables;
    std::map<std::pair<std::uint32_t, std::string>, std::string> strings;
    std::map<std::pair<std::uint32_t, std::string>, simconnect::LatLonAlt> positions;
    std::set<std::string> readOnly;
    std::set<std::uint32_t> objects;
    std::vector<std::uint32_t> within;
    double lastRadius = 0.0;
    simconnect::SimObjectType lastType = simconnect::SimObjectType::USER;
    std::vector<std::pair<std::string, std::uint32_t>> applied;
    std::vector<std::pair<std::string, bool>> keys;
    // Time stands still until a test sets it, and may be set backwards.
    double time = 0.0;
    std::vector<std::pair<std::string, std::string>> resolved;  // datum and unit of each key

private:
    const std::string& Datum(const VariableKey& key) const {
        // A key that was not resolved here makes at() throw; a negative index does too, as the
        // cast turns it into a huge one.
        return resolved.at(static_cast<std::size_t>(key.var)).first;
    }
    const std::string& Unit(const VariableKey& key) const {
        return resolved.at(static_cast<std::size_t>(key.var)).second;
    }
};

}  // namespace simhost::testing
