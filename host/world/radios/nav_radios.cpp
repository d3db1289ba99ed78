/*
 * Works out what the two NAV radios and the marker receiver pick up at the aircraft's present
 * place and writes it to the simulator variables. UpdateNavRadios takes one snapshot of the
 * aircraft, offers the stations on each radio's frequency to Receive in list order, and passes the
 * first reception, or an empty one, to Publish. MarkerState then scans the markers separately, as
 * they need no tuning. Nothing is kept between calls except what stands in the variables. Station
 * data is in degrees and feet, while the variables are in radians and metres, so each step
 * converts.
 */
#include "host/world/radios/nav_radios.h"

#include <algorithm>
#include <cmath>

#include "host/world/radios/sphere.h"
#include "host/world/simmodules/magvar.h"

namespace simhost {
namespace {

using namespace sphere;

constexpr double kMetresPerFoot = 0.3048;
constexpr double kNavRangeNm = 130.0;
constexpr double kIlsRangeNm = 25.0;
constexpr double kLocalizerSectorDeg = 35.0;
constexpr double kMarkerConeDeg = 40.0;
constexpr double kRadiansPerDegree = 1.0 / kDegreesPerRadian;

struct Aircraft {
    // The latitude and longitude are radians, as At and BearingDeg take them, but the heading is
    // degrees.
    double lat, lon, altitudeM, headingTrueDeg;
    Unit unit;
};

// What one NAV radio receives.
struct Reception {
    // Points into the caller's station list, so it holds only while that list is unchanged. Null
    // means nothing received.
    const Navaid* station = nullptr;
    bool nav = false, localizer = false, dme = false, glideSlope = false;
    double radialDeg = 0.0, radialErrorDeg = 0.0, relativeBearingDeg = 0.0, dmeNm = 0.0;
    // toFrom is 0 without a station, 1 for TO and 2 for FROM.
    double toFrom = 0.0, glideSlopeErrorDeg = 0.0;
    simconnect::LatLonAlt glideSlopeAt{0.0, 0.0, 0.0};
};

bool IsRadio(const Navaid& n) { return n.kind != NavaidKind::Marker; }

double RangeNm(const Navaid& n) {
    // A range of zero or less counts as not given and falls back to the default of the station's
    // kind.
    if (n.rangeNm > 0.0) return n.rangeNm;
    return n.kind == NavaidKind::Ils ? kIlsRangeNm : kNavRangeNm;
}

// The reception of a station at the aircraft, or none out of its coverage.
bool Receive(const Navaid& n, const Aircraft& a, double obsDeg, Reception* r) {
    const double sLat = n.latitudeDeg * kRadiansPerDegree, sLon = n.longitudeDeg * kRadiansPerDegree;
    const Unit s = At(sLat, sLon);
    // Coverage goes by distance over the ground, so altitude plays no part; only the DME reading
    // below uses the slant range.
    if (AngleRad(s, a.unit) * kEarthRadiusM / kMetresPerNm > RangeNm(n)) return false;
    const double fromStation = BearingDeg(sLat, sLon, a.lat, a.lon);
    const double elevationM = n.elevationFt * kMetresPerFoot;
    // Filled locally and copied out only on success, so a refused station leaves the caller's
    // reception untouched for the next candidate.
    Reception out;
    out.station = &n;
    // The variation is taken at the station, not at the aircraft. A true bearing of 5 with 10 east
    // gives -5, wrapped to 355.
    out.radialDeg = Wrap360(fromStation - MagneticVariationDeg(n.latitudeDeg, n.longitudeDeg));
    out.relativeBearingDeg = Wrap360(BearingDeg(a.lat, a.lon, sLat, sLon) - a.headingTrueDeg);
    out.dmeNm = SlantRangeM(s, elevationM, a.unit, a.altitudeM) / kMetresPerNm;
    switch (n.kind) {
        case NavaidKind::Dme:
            out.dme = true;
            break;
        case NavaidKind::VorDme:
            out.dme = true;
            [[fallthrough]];
        case NavaidKind::Vor: {
            out.nav = true;
            // Wrapping keeps the difference small across north: radial 10 against OBS 350 is -340,
            // which becomes 20 and so reads FROM. Exactly 90 off reads TO.
            const double off = Wrap180(out.radialDeg - obsDeg);
            out.radialErrorDeg = off;
            out.toFrom = std::fabs(off) < 90.0 ? 2.0 : 1.0;
            break;
        }
        case NavaidKind::Ils: {
            // The course is the inbound direction, so an aircraft on it lies at course + 180 from
            // the station. With course 90 and the aircraft at bearing 275, the result is 275 - 270
            // = 5, left of course. Both are true bearings; no variation enters.
            const double offCourse = Wrap180(fromStation - (n.courseDeg + 180.0));
            // Refusing here, rather than receiving without a localizer, lets the search go on to
            // another station on the same frequency.
            if (std::fabs(offCourse) > kLocalizerSectorDeg) return false;
            out.nav = out.localizer = true;
            out.dme = n.dme;
            out.radialErrorDeg = offCourse;
            out.toFrom = 1.0;
            if (n.glideSlopeDeg > 0.0) {
                out.glideSlope = true;
                const double gLat = n.glideSlopeLatitudeDeg.value_or(n.latitudeDeg);
                const double gLon = n.glideSlopeLongitudeDeg.value_or(n.longitudeDeg);
                out.glideSlopeAt = {gLat, gLon, elevationM};
                const double groundM =
                    AngleRad(At(gLat * kRadiansPerDegree, gLon * kRadiansPerDegree), a.unit) * kEarthRadiusM;
                // The elevation angle seen from the transmitter less the path's angle, so positive
                // is above the path: 300 m up at 5000 m is about 3.43 degrees, 0.43 above a 3
                // degree path.
                out.glideSlopeErrorDeg =
                    std::atan2(a.altitudeM - elevationM, groundM) * kDegreesPerRadian - n.glideSlopeDeg;
            }
            break;
        }
        case NavaidKind::Marker:
            return false;
    }
    *r = out;
    return true;
}

// Writes every output on each call, also for an empty reception, so that no value of a lost
// station stays behind.
void Publish(SimVars& vars, const WorldVars& ids, std::int32_t i, const Reception& r) {
    vars.Set(ids.navHasNav, i, r.nav ? 1.0 : 0.0);
    vars.Set(ids.navHasLocalizer, i, r.localizer ? 1.0 : 0.0);
    vars.Set(ids.navHasDme, i, r.dme ? 1.0 : 0.0);
    vars.Set(ids.navHasGlideSlope, i, r.glideSlope ? 1.0 : 0.0);
    vars.Set(ids.navGsFlag, i, r.glideSlope ? 1.0 : 0.0);
    vars.Set(ids.navRadial, i, r.station != nullptr ? r.radialDeg * kRadiansPerDegree : 0.0);
    vars.Set(ids.navRadialError, i, r.radialErrorDeg * kRadiansPerDegree);
    vars.Set(ids.navRelativeBearing, i, r.relativeBearingDeg * kRadiansPerDegree);
    vars.Set(ids.navDme, i, r.dme ? r.dmeNm * kMetresPerNm : 0.0);
    vars.Set(ids.navToFrom, i, r.toFrom);
    // The localizer and glide-slope flags are set only together with a station, so they guard the
    // pointer here and in the next line.
    vars.Set(ids.navLocalizer, i, r.localizer ? r.station->courseDeg * kRadiansPerDegree : 0.0);
    vars.Set(ids.navRawGlideSlope, i, r.glideSlope ? r.station->glideSlopeDeg * kRadiansPerDegree : 0.0);
    vars.Set(ids.navGlideSlopeError, i, r.glideSlopeErrorDeg * kRadiansPerDegree);
    vars.SetLatLonAlt(ids.navGsLatLonAlt, i, r.glideSlopeAt);
    static const std::string kNone;
    const std::string& text = r.station != nullptr ? r.station->ident : kNone;
    if (vars.GetString(ids.navIdent, i) != text) vars.SetString(ids.navIdent, i, text);
}

// The innermost marker whose cone holds the aircraft; 0 for none.
double MarkerState(const std::vector<Navaid>& navaids, const Aircraft& a) {
    // Where cones overlap the highest marker value wins, whatever the order of the list.
    int state = 0;
    const double coneTan = std::tan(kMarkerConeDeg * kRadiansPerDegree);
    for (const Navaid& n : navaids) {
        if (n.kind != NavaidKind::Marker) continue;
        const Unit m = At(n.latitudeDeg * kRadiansPerDegree, n.longitudeDeg * kRadiansPerDegree);
        const double height = a.altitudeM - n.elevationFt * kMetresPerFoot;
        // The cone's radius grows with height: tan 40 is about 0.839, so 300 m above the marker it
        // reaches about 252 m. At or below the marker's elevation nothing is heard.
        if (height > 0.0 && AngleRad(m, a.unit) * kEarthRadiusM <= height * coneTan)
            state = std::max(state, static_cast<int>(n.marker));
    }
    return state;
}

}  // namespace

void UpdateNavRadios(const std::vector<Navaid>& navaids, SimVars& vars, const WorldVars& ids) {
    Aircraft a{vars.Get(ids.latitude),
               vars.Get(ids.longitude),
               vars.Get(ids.altitude),
               vars.Get(ids.heading) * kDegreesPerRadian,
               {}};
    a.unit = At(a.lat, a.lon);
    for (std::int32_t i = 1; i <= 2; ++i) {
        // Both frequencies are compared as whole hundredths of a MHz, since fractions of a MHz are
        // not exact in floating point: 110300000 Hz and 110.3 MHz both become 11030.
        const long tuned = std::lround(vars.Get(ids.navActiveFrequency, i) / 10000.0);
        const double obsDeg = vars.Get(ids.navObs, i) * kDegreesPerRadian;
        Reception r;
        for (const Navaid& n : navaids)
            if (IsRadio(n) && std::lround(n.frequencyMhz * 100.0) == tuned && Receive(n, a, obsDeg, &r))
                break;
        Publish(vars, ids, i, r);
    }
    const double marker = MarkerState(navaids, a);
    vars.Set(ids.markerBeaconState, 0, marker);
    vars.Set(ids.markerSound, 0, marker != 0.0 ? 1.0 : 0.0);
}

}  // namespace simhost
