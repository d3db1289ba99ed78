// Each seat's ADI steering bars: bank steering towards the heading bug, or
// towards an intercept heading of the selected course from the TACAN or the
// VOR/ILS receiver; pitch steering down the glide slope on a NAV approach.
// A steering value of 2.0 parks the bar out of view.
#include <algorithm>
#include <cmath>

#include "systems/cockpit/instruments/instrument_steps.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr double kParked = 2.0;
constexpr double kInterceptGain = 4.0;    // degrees of heading per degree of deviation
constexpr double kInterceptAngle = 45.0;  // degrees, beyond the deviation limit
constexpr double kVorLimit = 10.0;        // degrees of deviation
constexpr double kLocalizerLimit = 2.5;
constexpr double kBankLimit = 35.0;  // degrees
constexpr double kApproachBankLimit = 15.0;
constexpr double kCourseSteeringGain = 6.0;  // degrees of bank per degree of heading error
constexpr double kHeadingSteeringGain = 2.1;
constexpr double kGlideSlopeGain = 2.0;
constexpr double kGlideSlopeFullScale = 2.5;  // degrees of flight-path error

double Clamp1(double v) { return std::clamp(v, -1.0, 1.0); }

// The heading that intercepts the course from a deviation e within limit L.
double Intercept(double course, double e, double limit) {
    if (std::fabs(e) <= limit) return Modulo360(course + kInterceptGain * e);
    return Modulo360(e > limit ? course + kInterceptAngle : course - kInterceptAngle);
}

// The intercept flown the other way round, when the normal one lies more
// than 90 degrees off the gyro heading.
double ReverseIntercept(double course, double e, double limit) {
    const double reverse = course - 180.0;
    if (std::fabs(e) <= limit) return Modulo360(reverse - kInterceptGain * e);
    return Modulo360(-e > limit ? reverse + kInterceptAngle : reverse - kInterceptAngle);
}

double InterceptWithReverseSensing(double course, double e, double gyroHeading) {
    const double h = Intercept(course, e, kVorLimit);
    if (std::fabs(Wrap180(h - gyroHeading)) > 90.0) return ReverseIntercept(course, e, kVorLimit);
    return h;
}

double BankSteering(const InstrumentState& in, double heading, double gain, double limit) {
    const double bank = std::clamp(Wrap180(heading - in.gyroHeading) * gain, -limit, limit);
    return Clamp1((in.displayedBank + bank) / limit);
}

// The flight-path angle against the glide slope, from the seat's deviation.
double GlideSlopeSteering(const InstrumentState& in, int seat) {
    const NavReceiverState& nav = g_navReceiver;
    const double flightPath = std::atan2(ReadAVar(avar::VELOCITY_WORLD_Y, unit::MetersPerSecond),
                                         ReadAVar(avar::GROUND_VELOCITY, unit::MetersPerSecond)) *
                              kDegreesPerRadian;
    return Clamp1((in.glideSlopeDeviation[seat] * kGlideSlopeGain + nav.gsAngle + flightPath) /
                  kGlideSlopeFullScale);
}

void TacanSteering(InstrumentState& in, int seat) {
    const TacanState& tacan = g_tacan;
    if (tacan.received != 0) {
        const double e = RadialDeviation(tacan.radial, in.course[seat]);
        const double h = InterceptWithReverseSensing(in.course[seat], e, in.gyroHeading);
        in.bankSteering[seat] = BankSteering(in, h, kCourseSteeringGain, kBankLimit);
    } else {
        in.bankSteering[seat] = kParked;
    }
    in.pitchSteering[seat] = kParked;
}

void NavSteering(InstrumentState& in, int seat) {
    const NavReceiverState& nav = g_navReceiver;
    const bool approach = in.navSource[seat] == kSourceNavApproach;
    if (nav.hasNav != 0) {
        const double limit = approach ? kApproachBankLimit : kBankLimit;
        const double course = in.course[seat];
        const double h =
            nav.hasLocalizer != 0
                ? Intercept(course, nav.radialError, kLocalizerLimit)
                : InterceptWithReverseSensing(course, RadialDeviation(nav.radial, course), in.gyroHeading);
        in.bankSteering[seat] = BankSteering(in, h, kCourseSteeringGain, limit);
    } else {
        in.bankSteering[seat] = kParked;
    }
    in.pitchSteering[seat] = approach && nav.gsValid != 0 ? GlideSlopeSteering(in, seat) : kParked;
}

}  // namespace

void UpdateSteeringBars() {
    InstrumentState& in = g_instruments;
    for (int seat = 0; seat < 2; ++seat) {
        if (in.steeringMode[seat] != 0) {
            // Heading steering; the pitch bar keeps its value.
            in.bankSteering[seat] = BankSteering(in, in.headingBug[seat], kHeadingSteeringGain, kBankLimit);
        } else if (in.navSource[seat] == kSourceTacan) {
            TacanSteering(in, seat);
        } else if (in.navSource[seat] == kSourceNav || in.navSource[seat] == kSourceNavApproach) {
            NavSteering(in, seat);
        }
        const int source = in.navSource[seat];
        WriteLVar(SeatVariable(seat, lvar::ADI_PSTEER, lvar::ADI_PSTEER_R), in.pitchSteering[seat]);
        WriteLVar(SeatVariable(seat, lvar::ADI_BSTEER, lvar::ADI_BSTEER_R), in.bankSteering[seat]);
        WriteLVar(SeatVariable(seat, lvar::ADI_GS, lvar::ADI_GS_R), in.glideSlopeDeviation[seat]);
        WriteLVar(SeatVariable(seat, lvar::ADI_CRS_WARN, lvar::ADI_CRS_WARN_R),
                  in.bankSteering[seat] == kParked ? 1.0 : 0.0);
        WriteLVar(SeatVariable(seat, lvar::ADI_GS_WARN, lvar::ADI_GS_WARN_R),
                  source <= 0 || g_navReceiver.gsValid == 0 ? 1.0 : 0.0);
    }
}
