// The nearest station of the TACAN's list and its reception: none in the
// cone of silence above it or beyond the radio horizon, none where the
// terrain hides it; received, its ident sounds every 30 seconds, and the
// radial from it and the bearing to it are magnetic; in transmit/receive
// the slant range is measured.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/soundkit.h"
#include "systems/cockpit/radios/morse_ident.h"
#include "systems/cockpit/radios/nav_geometry.h"
#include "systems/cockpit/radios/radio_audio.h"
#include "systems/cockpit/radios/radio_steps.h"
#include "systems/cockpit/radios/terrain_line_of_sight.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kFeetPerNm = 6076.0;
// The cone of silence: the tangent of its 35-degree half angle.
constexpr double kConeFactor = 0.7002075382097097;
constexpr double kHorizonFactor = 1.41;  // NM per square root of feet
constexpr double kIdentInterval = 30.0;
constexpr double kFirstIdentAge = 28.0;
constexpr double kNotReceivedBearing = 90.0;
constexpr std::int32_t kReceive = 1;
constexpr std::int32_t kTransmitReceive = 2;

// Of equal angles the earlier station stays.
std::int32_t NearestStation(const TacanState& tacan) {
    // Stays -1 when the list is empty, which the caller takes as no station.
    std::int32_t nearest = -1;
    double best = std::numeric_limits<double>::infinity();
    for (std::int32_t i : tacan.stationsInRange) {
        const TacanStation& s = tacan.stationTable[static_cast<std::size_t>(i)];
        // The angle grows with the ground distance, so it ranks stations without a conversion to
        // miles. Station positions are in degrees and need converting; the aircraft's are already
        // in radians.
        const double angle = CentralAngleRad(tacan.aircraftLatitude, tacan.aircraftLongitude,
                                             s.latitude * kDegree, s.longitude * kDegree);
        if (angle < best) {
            best = angle;
            nearest = i;
        }
    }
    return nearest;
}

// Runs the two geometric tests first and samples the terrain only for a station that passes both.
// After an early refusal g_terrainSight still holds the answer of an earlier call.
bool InReach(const TacanState& tacan, const TacanStation& station) {
    const double lat = station.latitude * kDegree;
    const double lon = station.longitude * kDegree;
    const double d = GreatCircleDistanceNm(lat, lon, tacan.aircraftLatitude, tacan.aircraftLongitude);
    const double aircraftFt = tacan.aircraftAltitude / kMetresPerFoot;
    const double stationFt = station.elevation / kMetresPerFoot;
    // At 30000 ft above the station the cone's radius is 0.7002 x 30000 / 6076, about 3.46 NM, and
    // any nearer distance is silent. An aircraft below the station makes the left side negative,
    // so the cone cannot apply.
    if (kConeFactor * (aircraftFt - stationFt) / kFeetPerNm >= d) return false;
    // A station at 500 ft and an aircraft at 9500 ft reach 1.41 x 100 = 141 NM. The clamp keeps a
    // negative height sum from giving a NaN, which would compare false and pass as in reach.
    if (d > kHorizonFactor * std::sqrt(std::max(0.0, stationFt + aircraftFt))) return false;
    TerrainLineOfSight(g_terrainSight, lat, lon, station.elevation, tacan.aircraftLatitude,
                       tacan.aircraftLongitude, tacan.aircraftAltitude);
    return g_terrainSight.received != 0;
}

void SoundIdent(TacanState& tacan, const TacanStation& station, double now) {
    if (std::strcmp(station.ident, tacan.ident) != 0) {
        std::memcpy(tacan.ident, station.ident, sizeof tacan.ident);
        // The old sound goes before the new one is made, because the same handle receives the new
        // sound.
        StopAndRelease(tacan.identSound);
        CreateMorseSound(tacan.ident, &tacan.identSound);
        // Backdating by 28 seconds lets the interval test below pass just over 2 seconds from now.
        tacan.identTime = now - kFirstIdentAge;
    }
    // The ident is already stored, so a sound that could not be made is not tried again until the
    // ident changes or is forgotten.
    if (tacan.identSound == nullptr) return;
    if (now - tacan.identTime > kIdentInterval) {
        soundkit::Play(tacan.identSound, false, (tacan.toneLevel - 100) * 100);
        tacan.identTime = now;
    }
    // Set every frame, also right after a start, so that knob turns, a pause or a change of view
    // act on an ident already sounding. The 30-second count runs on while it is muted.
    soundkit::SetVolume(tacan.identSound, ToneVolume(tacan.toneLevel));
}

void Bearings(TacanState& tacan, const TacanStation& station) {
    const double lat = station.latitude * kDegree;
    const double lon = station.longitude * kDegree;
    // The radial is measured at the station and so takes the variation there, while the bearing
    // below takes the variation at the aircraft.
    const double stationVariation =
        MagneticVariationAt(station.latitude, station.longitude, station.elevation);
    // East variation is subtracted. The added 360 keeps the dividend positive, as fmod keeps its
    // sign: true 5 with 10 east gives 355, and true 100 gives 450, reduced to 90.
    tacan.radial = std::fmod(InitialBearingDeg(lat, lon, tacan.aircraftLatitude, tacan.aircraftLongitude) -
                                 stationVariation + 360.0,
                             360.0);
    tacan.bearing = std::fmod(InitialBearingDeg(tacan.aircraftLatitude, tacan.aircraftLongitude, lat, lon) -
                                  ReadAVar(avar::MAGVAR, unit::Degrees) + 360.0,
                              360.0);
}

}  // namespace

void ForgetTacanIdent(TacanState& tacan) {
    StopAndRelease(tacan.identSound);
    tacan.ident[0] = '\0';
}

void ReceiveTacanStation(TacanState& tacan, double now) {
    tacan.nearest = NearestStation(tacan);
    if (tacan.nearest < 0) {
        tacan.dme = tacan.radial = tacan.bearing = 0.0;
        tacan.received = tacan.dmeValid = 0;
        ForgetTacanIdent(tacan);
        return;
    }
    const TacanStation& station = tacan.stationTable[static_cast<std::size_t>(tacan.nearest)];
    // Unlike the case without a station, the ident and its sound are kept, so the same station
    // coming back into reach resumes its 30-second count.
    if (!InReach(tacan, station)) {
        tacan.received = 0;
        tacan.radial = 0.0;
        tacan.bearing = kNotReceivedBearing;
        tacan.dme = 0.0;
        tacan.dmeValid = 0;
        return;
    }
    tacan.received = 1;
    if (tacan.modeInUse == kReceive || tacan.modeInUse == kTransmitReceive) {
        SoundIdent(tacan, station, now);
        Bearings(tacan, station);
    }
    if (tacan.modeInUse == kTransmitReceive) {
        // Set together with dmeValid, which tells a measured distance from the 0 stored in the
        // other cases.
        tacan.dme = SlantRangeNm(station.latitude * kDegree, station.longitude * kDegree, station.elevation,
                                 tacan.aircraftLatitude, tacan.aircraftLongitude, tacan.aircraftAltitude);
        tacan.dmeValid = 1;
    } else if (tacan.modeInUse == kReceive) {
        tacan.dme = 0.0;
        tacan.dmeValid = 0;
    }
}
