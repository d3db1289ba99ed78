/*
 * Keeps the other aircraft in a map ordered by id and answers reads and distance searches from it.
 * Objects stay in the units they were added with (degrees, feet, megahertz) and are converted on
 * each read, while the search works in radians and metres. No method moves an object once it is
 * added.
 */
#include "host/world/traffic/traffic.h"

#include <cmath>

#include "host/world/vars/ascii.h"

namespace simhost {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kEarthRadiusM = 6371000.0;

struct Position {
    double x, y, z;  // metres from the earth's centre
};

// Latitude and longitude are in radians. The earth is a sphere here, with the altitude added to
// its radius.
Position ToCartesian(double latitude, double longitude, double altitudeM) {
    const double r = kEarthRadiusM + altitudeM;
    return {r * std::cos(latitude) * std::cos(longitude), r * std::cos(latitude) * std::sin(longitude),
            r * std::sin(latitude)};
}

}  // namespace

bool Traffic::Add(const TrafficObject& object) {
    // Emplacing does not overwrite, so adding an id twice keeps the first object and returns
    // false.
    if (object.id == 0) return false;
    return objects_.emplace(object.id, object).second;
}

bool Traffic::Remove(std::uint32_t id) { return objects_.erase(id) != 0; }

// Each variable answers to one index only: the standby frequency to 2, the others to 0. On false,
// *canonical is left untouched. A standby frequency of 118.5 MHz reads as 118500000.
bool Traffic::Read(std::uint32_t id, std::string_view name, std::int32_t index, double* canonical) const {
    auto it = objects_.find(id);
    if (it == objects_.end()) return false;
    const TrafficObject& o = it->second;
    if (index == 0 && EqualsNoCase(name, "PLANE LATITUDE"))
        *canonical = o.latitudeDeg * kRadiansPerDegree;
    else if (index == 0 && EqualsNoCase(name, "PLANE LONGITUDE"))
        *canonical = o.longitudeDeg * kRadiansPerDegree;
    else if (index == 0 && EqualsNoCase(name, "PLANE ALTITUDE"))
        *canonical = o.altitudeFt * kMetresPerFoot;
    else if (index == 0 && EqualsNoCase(name, "IS USER SIM"))
        *canonical = 0.0;
    else if (index == 2 && EqualsNoCase(name, "COM STANDBY FREQUENCY"))
        *canonical = o.com2StandbyMhz * 1e6;
    else
        return false;
    return true;
}

bool Traffic::ReadString(std::uint32_t id, std::string_view name, std::int32_t index,
                         std::string* text) const {
    auto it = objects_.find(id);
    if (it == objects_.end() || index != 0) return false;
    if (EqualsNoCase(name, "ATC MODEL"))
        *text = it->second.atcModel;
    else if (EqualsNoCase(name, "TITLE"))
        *text = it->second.title;
    else
        return false;
    return true;
}

// Cartesian positions make the distance hold across the 180 degree meridian, where comparing
// longitudes would fail. It is the chord through the earth and not the path over the ground, and
// it includes height: an object 1000 ft straight above is 304.8 m away. One exactly at the radius
// is included.
std::vector<std::uint32_t> Traffic::Within(double latitude, double longitude, double altitudeM,
                                           double radiusM) const {
    const Position centre = ToCartesian(latitude, longitude, altitudeM);
    std::vector<std::uint32_t> ids;
    for (const auto& [id, o] : objects_) {
        const Position p = ToCartesian(o.latitudeDeg * kRadiansPerDegree, o.longitudeDeg * kRadiansPerDegree,
                                       o.altitudeFt * kMetresPerFoot);
        if (std::hypot(p.x - centre.x, p.y - centre.y, p.z - centre.z) <= radiusM) ids.push_back(id);
    }
    return ids;
}

}  // namespace simhost
