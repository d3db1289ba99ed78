// Each seat's HSI from its navigation source: the VOR/ILS receiver (NAV and
// NAV approach) or the TACAN: distance, course deviation, TO/FROM, bearing
// pointer and, from an ILS, the glide-slope deviation.
#include <algorithm>
#include <cmath>

#include "systems/cockpit/instruments/instrument_steps.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

// Each full scale is the deviation in degrees that gives an output of 1.0 or -1.0; Clamp1 holds
// larger deviations there. The VOR value also serves the TACAN.
constexpr double kLocalizerFullScale = 3.0;   // degrees
constexpr double kVorFullScale = 12.0;        // degrees
constexpr double kGlideSlopeFullScale = 0.6;  // degrees

enum ToFrom : std::int32_t { kNoToFrom = 0, kTo = 1, kFrom = 2 };

double Clamp1(double v) { return std::clamp(v, -1.0, 1.0); }

// The wrap keeps the comparison right across north: bearing 350 with course 10 differs by 340,
// wrapped to -20, so the result is TO. Exactly 90 degrees still counts as TO.
std::int32_t ToFromIndication(double bearingToStation, double course) {
    return std::fabs(Wrap180(bearingToStation - course)) > 90.0 ? kFrom : kTo;
}

// Without a measured distance the window shows its flag and the distance
// keeps its last value.
void ShowDistance(InstrumentState& in, int seat, bool valid, double nm) {
    in.distanceOff[seat] = valid ? 0 : 1;
    if (valid) in.distance[seat] = nm;
}

// Leaves distance and glide slope alone; the callers set those themselves.
void NoStation(InstrumentState& in, int seat) {
    in.bearingPointer[seat] = 0.0;
    in.courseDeviation[seat] = 0.0;
    in.toFrom[seat] = kNoToFrom;
}

void NavSeat(InstrumentState& in, int seat) {
    const NavReceiverState& nav = g_navReceiver;
    // Distance has its own validity flag and is handled before the early return, so it still shows
    // when there is no navigation signal.
    ShowDistance(in, seat, nav.hasDme != 0, nav.dme);
    if (nav.hasNav == 0) {
        NoStation(in, seat);
        in.glideSlopeDeviation[seat] = 0.0;
        return;
    }
    if (nav.hasLocalizer != 0) {
        // On a localizer the receiver's own error is used and the seat's course has no effect: an
        // error of 1.5 degrees gives 0.5.
        in.courseDeviation[seat] = Clamp1(nav.radialError / kLocalizerFullScale);
    } else {
        // Radial 100 with course 274 gives sin(-354 degrees), a deviation of 6 degrees and an
        // output of 0.5.
        in.courseDeviation[seat] = Clamp1(RadialDeviation(nav.radial, in.course[seat]) / kVorFullScale);
        in.toFrom[seat] = ToFromIndication(nav.bearing, in.course[seat]);
    }
    in.bearingPointer[seat] = nav.bearing;
    if (nav.gsValid != 0) in.glideSlopeDeviation[seat] = Clamp1(nav.gsDeviation / kGlideSlopeFullScale);
}

void TacanSeat(InstrumentState& in, int seat) {
    const TacanState& tacan = g_tacan;
    ShowDistance(in, seat, tacan.dmeValid != 0, tacan.dme);
    if (tacan.received != 0) {
        in.courseDeviation[seat] = Clamp1(RadialDeviation(tacan.radial, in.course[seat]) / kVorFullScale);
        in.toFrom[seat] = ToFromIndication(tacan.bearing, in.course[seat]);
        in.bearingPointer[seat] = tacan.bearing;
    } else {
        NoStation(in, seat);
    }
    // Clears a value the NAV source may have left before the seat changed to TACAN.
    in.glideSlopeDeviation[seat] = 0.0;
}

}  // namespace

// Both seats read the same receivers but apply their own source and course, so their indications
// can differ. The glide-slope deviation stays in the record; no variable is written for it here.
void WriteHsiOutputs() {
    InstrumentState& in = g_instruments;
    for (int seat = 0; seat < 2; ++seat) {
        switch (in.navSource[seat]) {
            case kSourceNav:
            case kSourceNavApproach:
                NavSeat(in, seat);
                break;
            case kSourceTacan:
                TacanSeat(in, seat);
                break;
            default:
                break;  // no source: nothing changes
        }
        WriteLVar(SeatVariable(seat, lvar::HSI_CDI, lvar::HSI_CDI_R), in.courseDeviation[seat]);
        WriteLVar(SeatVariable(seat, lvar::HSI_DIST, lvar::HSI_DIST_R), in.distance[seat]);
        WriteLVar(SeatVariable(seat, lvar::HSI_DIST_OFF, lvar::HSI_DIST_OFF_R),
                  in.distanceOff[seat] != 0 ? 1.0 : 0.0);
        WriteLVar(SeatVariable(seat, lvar::HSI_PT1, lvar::HSI_PT1_R), in.bearingPointer[seat]);
        WriteLVar(SeatVariable(seat, lvar::HSI_TOFROM, lvar::HSI_TOFROM_R), in.toFrom[seat]);
    }
}
