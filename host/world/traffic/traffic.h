// The other aircraft in the world: objects with ids of their own (0 is the
// user aircraft), standing where the scenario put them, that can enter and
// leave during a run. SimConnect reads their variables by object id and
// finds them by their distance from the user aircraft.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "simhost/host.h"

namespace simhost {

class Traffic {
public:
    // False for id 0 or an id in use.
    bool Add(const TrafficObject& object);
    // False when there is no such object.
    bool Remove(std::uint32_t id);
    bool Exists(std::uint32_t id) const { return objects_.count(id) != 0; }

    // A variable of an object in its canonical unit: PLANE LATITUDE and
    // PLANE LONGITUDE (radians), PLANE ALTITUDE (metres), COM STANDBY
    // FREQUENCY:2 (hertz) and IS USER SIM (0). False for an unknown object
    // or a variable it does not have.
    bool Read(std::uint32_t id, std::string_view name, std::int32_t index, double* canonical) const;
    // ATC MODEL and TITLE.
    bool ReadString(std::uint32_t id, std::string_view name, std::int32_t index, std::string* text) const;

    // Objects whose straight-line distance from the position is within the
    // radius, in ascending id order. Latitude and longitude in radians.
    std::vector<std::uint32_t> Within(double latitude, double longitude, double altitudeM,
                                      double radiusM) const;

private:
    std::map<std::uint32_t, TrafficObject> objects_;
};

}  // namespace simhost
