// The glide slope, computed from the transmitter's position rather than
// read from the simulator, so that it shows the false lobes of a real one:
// above the true path at 3 degrees over it the signal is lost, at 6 a
// false path shows, at 9 the signal and the angle are lost, at 12 a false
// path shows again, and above 14.9 there is none.
#include <cmath>

#include "platform/text.h"
#include "systems/cockpit/radios/nav_geometry.h"
#include "systems/cockpit/radios/radio_steps.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr std::int32_t kNav2 = 2;
constexpr double kDegree = 0.017453292519943295;
constexpr double kFeetPerNm = 6076.115485564304;
constexpr double kMetresPerFoot = 0.3048;

bool Flag(avar::Index variable) { return text::SaturateInt32(ReadAVar(variable, unit::Bool, kNav2)) != 0; }

// The deviation e (degrees, positive above the path) as the lobes show it.
void ShowLobes(NavReceiverState& nav, double e) {
    if (e > 14.9 || (e > 2.9 && e < 3.1)) {
        nav.gsValid = 0;
    } else if (e > 8.9 && e < 9.1) {
        nav.gsValid = 0;
        nav.gsDeviation = 0.0;
        nav.gsAngle = 0.0;
    } else if (nav.gsValid == 0) {
        nav.gsDeviation = 0.0;
        nav.gsAngle = 0.0;
    } else {
        if (e >= 3.1 && e <= 8.9) e -= 6.0;
        if (e >= 9.1 && e <= 14.9) e -= 12.0;
        nav.gsDeviation = e;
    }
}

}  // namespace

void UpdateGlideSlope(NavReceiverState& nav) {
    nav.gsValid = Flag(avar::NAV_HAS_GLIDE_SLOPE) && Flag(avar::NAV_GS_FLAG) ? 1 : 0;
    nav.gsAngle = ReadAVar(avar::NAV_RAW_GLIDE_SLOPE, unit::Degrees, kNav2);
    const double lat = ReadAVar(avar::PLANE_LATITUDE, unit::Radians);
    const double lon = ReadAVar(avar::PLANE_LONGITUDE, unit::Radians);
    const double gsLat = nav.gsLatitude * kDegree;
    const double gsLon = nav.gsLongitude * kDegree;
    // Along the localizer course (the previous frame's) towards the transmitter.
    const double bearing = InitialBearingDeg(lat, lon, gsLat, gsLon);
    const double along = std::cos((nav.localizerCourse - bearing) * kDegree);
    const double distanceFt = GreatCircleDistanceNm(lat, lon, gsLat, gsLon) * kFeetPerNm;
    const double heightFt = ReadAVar(avar::PLANE_ALTITUDE, unit::Ft) - nav.gsAltitude / kMetresPerFoot;
    ShowLobes(nav, std::atan2(heightFt, along * distanceFt) / kDegree - nav.gsAngle);
    nav.radialError = ReadAVar(avar::NAV_RADIAL_ERROR, unit::Degrees, kNav2);
    nav.localizerCourse = ReadAVar(avar::NAV_LOCALIZER, unit::Degrees, kNav2);
}
