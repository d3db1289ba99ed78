// Pitch: the stabilator/flap interconnect, the stick shaped by load factor
// and offset by the pitch trim, the take-off trim and its lights, the trim
// itself, and the stabilator deflection from the stick and the interconnect.
#include <algorithm>
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/controls/flight_control_parts.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"

namespace {

constexpr double kMinStabDeg = -17.0;  // trailing edge up, nose up
constexpr double kMaxStabDeg = 8.0;
constexpr double kTakeOffTrim = 0.558415;
constexpr double kTakeOffTrimBand = 0.007;
constexpr double kTakeOffTrimRate = 0.25;
constexpr int kTakeOffTrimLightFront = 44;
constexpr int kTakeOffTrimLightRear = 45;

// The stabilator the flaps call for to hold the pitching moment they add,
// kept while the interconnect has failed.
void UpdateInterconnect(double cmFactor) {
    if (g_failureEffects.flapSlabInterconnectFailed == 1.0) return;
    const FlightControlOutputs& o = g_flightControls;
    double& interconnect = g_fcsState.interconnectDeg;
    const double s = Clamp(std::fabs(o.stabilatorDeg), 10.0, 17.0);
    const double k = -0.020109 - (s - 17.0) * 9.399999999999983e-05;
    const double flaps = o.leftFlapDeg + o.rightFlapDeg;
    const double a = Clamp(flaps / 2.0, 22.5, 45.0);
    if (std::fabs(k) <= 0.0001) {
        interconnect = 0.0;
        return;
    }
    interconnect = -((flaps * ((a - 45.0) * 1.2795555555555546e-05 + 0.0069031) * 0.5) *
                         (g_massProperties.cgFraction - 0.25) +
                     flaps * 0.0021885 * 0.5) /
                   k * cmFactor;
}

// The trim moves the stick's neutral point: -1 and +1 stay the stops.
double StickForeAft(double e, double trim) {
    if (e < 0.0) return (trim + 1.0) * Clamp(e, -1.0, 0.0) + trim;
    return (1.0 - trim) * (std::min(e, 1.0) - 1.0) + 1.0;
}

// Full authority within g1 of 1 g, falling linearly to 0.35 at +g2 and -g2.
double ShapeByLoadFactor(double e) {
    const double g1 = 0.1 - (Clamp(g_airData.keasKt, 200.0, 700.0) - 700.0) * 0.0013;
    const double g2 =
        (Clamp(g_airData.planeAltitudeFt, 0.0, 36000.0) - 36000.0) * 8.333333333333333e-05 + 14.0;
    const double n = g_flightControls.normalLoadFactor;
    if (n < 1.0 - g1) return e * (0.65 / (1.0 - g1 + g2) * (Clamp(n, -g2, 1.0 - g1) - (1.0 - g1)) + 1.0);
    if (n > 1.0 + g1) return e * (0.35 - 0.65 / (g2 - 1.0 - g1) * (Clamp(n, 1.0 + g1, g2) - g2));
    return e;
}

double StickWithTrim(double e, double command, double trim) {
    if (e < 0.0) return (trim + 1.0) * Clamp(command, -1.0, 0.0) + trim;
    return (Clamp(command, 0.0, 1.0) - 1.0) * (1.0 - trim) + 1.0;
}

// The take-off-trim lights show once the trim has reached its setting.
void ShowTakeOffTrim(double button) {
    if (button == 1.0 && g_fcsState.toTrimReached == 1.0 && g_electrical.acPowerAvailable == 1.0) {
        CallSetLVarValue("TOTRIM", "bool", 1.0);
        CallSetLightValue(kTakeOffTrimLightFront, static_cast<float>(g_cautionPanel.cautionBrightnessFront));
        CallSetLightValue(kTakeOffTrimLightRear, static_cast<float>(g_cautionPanel.cautionBrightnessRear));
    } else {
        CallSetLightValue(kTakeOffTrimLightFront, 0.0f);
        CallSetLightValue(kTakeOffTrimLightRear, 0.0f);
        CallSetLVarValue("TOTRIM", "bool", 0.0);
    }
}

// 0.1 at 0, 1.0 at 0.5, 4.5 at 1.
double PitchTrimSpeed(double x) {
    if (x > 0.5) return (std::min(x, 1.0) - 1.0) * 7.0 + 4.5;
    return (Clamp(x, 0.0, 0.5) - 0.5) * 1.8 + 1.0;
}

// The trim speeds up over the first 1.5 s of running and slows with Mach.
// The increment is per frame, not per second.
void RunPitchTrim(const FcsFrame& f, double button) {
    const SimState& s = g_simState;
    FlightControlState& c = g_fcsState;
    double& trim = g_flightControls.pitchTrim;

    const double x = g_prxData.trimSlider[0];
    double rate = PitchTrimSpeed(x) * 0.05 * ReadFcsInput(kInputPitchTrim) * f.bus[1];
    CallSetLVarValue("ptrim_mul", "enum", x);
    if (button == 1.0 && s.onGround == 1.0 && f.bus[1] == 1.0) {
        if (std::fabs(trim - kTakeOffTrim) <= kTakeOffTrimBand) {
            c.toTrimReached = 1.0;
        } else {
            rate = trim < kTakeOffTrim ? kTakeOffTrimRate : -kTakeOffTrimRate;
            c.toTrimReached = 0.0;
        }
    }

    if (rate != 0.0 && c.trimHolding == 0.0) c.trimHoldStart = s.zuluTime;
    c.trimHolding = rate != 0.0 ? 1.0 : 0.0;
    double hold = Clamp(s.zuluTime - c.trimHoldStart, 0.0, 1.5);
    if (rate == 0.0 || hold < 0.1) hold = 0.1;

    const double m = Clamp(g_airData.mach, 0.7, 1.2);
    const double r = (0.2 - (m - 1.2) * 1.6) * ((hold - 1.5) * 0.05 + 0.1);
    trim = Clamp(trim + rate / 2.5 * (r + 7.0 * r / 9.0 * trim), 0.0, 1.0);
}

// +8 at full forward stick, -17 at full aft.
double StickStabilatorDeg(double st) {
    const double st2 = st * st;
    const double st3 = st2 * st;
    if (st < 0.0) return Clamp(5.25 * st2 + 1.0208 * st3 - 3.7708 * st, 0.0, kMaxStabDeg);
    return Clamp(2.9449 * st2 - 13.619 * st3 - 6.3527 * st, kMinStabDeg, 0.0);
}

void MoveStabilator(const FcsFrame& f, double st) {
    FlightControlOutputs& o = g_flightControls;
    const FailureEffects& fx = g_failureEffects;
    const FailureSchedule& htail = g_failureSchedule[kPrxHtail];
    const double interconnect = g_fcsState.interconnectDeg;

    const double stick = StickStabilatorDeg(st);
    CallSetLVarValue("deout", "enum", o.stabilatorDeg);
    const double total = stick + interconnect;
    double deflection = Clamp(total, kMinStabDeg, kMaxStabDeg) * f.hydBoth;
    if (htail.applied == 1.0) {
        deflection = total * f.hydBoth + fx.stabilatorOffsetDeg;
        if (htail.level == 2.0 && fx.stabilatorJamPosition != 0.0) deflection = fx.stabilatorJamPosition;
    }
    o.stabilatorDeg = Clamp(deflection, kMinStabDeg, kMaxStabDeg);
    CallSetLVarValue("de_flaps_out", "number", interconnect);
}

}  // namespace

void ControlPitch(FcsFrame& f) {
    const SimState& s = g_simState;
    const double e = s.elevatorAxis;
    const double trim = g_flightControls.pitchTrim;  // as the frame found it

    UpdateInterconnect(f.cmFactor);
    f.stickForeAft = StickForeAft(e, trim);
    const double st = StickWithTrim(e, ShapeByLoadFactor(e), trim);

    const double button = CallGetLVarValue(kLVarToTrim) * s.onGround;
    ShowTakeOffTrim(button);
    RunPitchTrim(f, button);
    MoveStabilator(f, st);
}
