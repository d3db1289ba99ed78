// The TACAN's two station lists: the stations of the channel and band in
// use (rebuilt when they change) and those of them within 999.9 NM of the
// filter position (rebuilt when the aircraft has moved 100 NM from it).
#include <algorithm>
#include <cmath>

#include "systems/cockpit/radios/nav_geometry.h"
#include "systems/cockpit/radios/radio_steps.h"

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kRangeNm = 999.9;

}  // namespace

void SelectTacanChannelStations() {
    TacanState& tacan = g_tacan;
    tacan.channelStations.clear();
    for (std::size_t i = 0; i < tacan.stationTable.size(); ++i) {
        const TacanStation& s = tacan.stationTable[i];
        if (static_cast<std::int64_t>(s.channel) == tacan.channelInUse &&
            static_cast<std::int64_t>(s.band) == tacan.bandInUse)
            tacan.channelStations.push_back(static_cast<std::int32_t>(i));
    }
    FilterTacanStationsInRange();
}

// The distance by the spherical law of cosines.
void FilterTacanStationsInRange() {
    TacanState& tacan = g_tacan;
    tacan.filterLatitude = tacan.aircraftLatitude;
    tacan.filterLongitude = tacan.aircraftLongitude;
    tacan.stationsInRange.clear();
    const double lat = tacan.aircraftLatitude;
    const double lon = tacan.aircraftLongitude;
    for (std::int32_t i : tacan.channelStations) {
        const TacanStation& s = tacan.stationTable[static_cast<std::size_t>(i)];
        const double sLat = s.latitude * kDegree;
        const double cosine = std::cos(sLat) * std::cos(lat) * std::cos(s.longitude * kDegree - lon) +
                              std::sin(sLat) * std::sin(lat);
        if (std::acos(std::clamp(cosine, -1.0, 1.0)) * kEarthRadiusNm < kRangeNm)
            tacan.stationsInRange.push_back(i);
    }
}
