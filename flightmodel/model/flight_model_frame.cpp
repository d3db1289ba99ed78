// The third step: the dynamics. It samples the simulator's own motion in
// body axes and, while the flight model holds (not switched on yet, a frame
// with no time, the outside combat add-on holding the aircraft, or an
// airborne-start request pending), takes that motion as the body state, so
// the write-back returns it unchanged. The aerodynamics and the integration
// are not in yet: otherwise the body state keeps its value.
#include "flightmodel/model/frame_steps.h"
#include "flightmodel/model/model_records.h"
#include "flightmodel/model/sys_calls.h"
#include "interface/prx_data_block.h"

namespace {

constexpr double kDegToRad = 0.017453292519943295;

double A(const char* name, const char* unit) { return CallGetSimVarValue('A', name, unit); }

// The simulator's body axes are x right, y up, z forward; ours x forward, y right, z down.
void SampleMotion() {
    FlightDynamicsState& d = g_dynamics;
    d.crashLimbo = CallGetSimVarValue('L', "HXNQE CRASH LIMBO", "bool");
    g_simState.onGround = A("SIM ON GROUND", "bool");

    d.uSampled = A("VELOCITY BODY Z", "meter per second");
    d.vSampled = A("VELOCITY BODY X", "meter per second");
    d.wSampled = -A("VELOCITY BODY Y", "meter per second");
    d.axSampled = A("ACCELERATION BODY Z", "meter per second squared");
    d.aySampled = A("ACCELERATION BODY X", "meter per second squared");
    d.azSampled = -A("ACCELERATION BODY Y", "meter per second squared");
    d.rollRateDeg = -A("ROTATION VELOCITY BODY Z", "degrees per second");
    d.pitchRateDeg = -A("ROTATION VELOCITY BODY X", "degrees per second");
    d.yawRateDeg = A("ROTATION VELOCITY BODY Y", "degrees per second");
    d.pSampled = d.rollRateDeg * kDegToRad;
    d.qSampled = d.pitchRateDeg * kDegToRad;
    d.rSampled = d.yawRateDeg * kDegToRad;
    d.rollAccSampled = -A("ROTATION ACCELERATION BODY Z", "radians per second");
    d.pitchAccSampled = -A("ROTATION ACCELERATION BODY X", "radians per second");
    d.yawAccSampled = A("ROTATION ACCELERATION BODY Y", "radians per second");
}

}  // namespace

void FlightModelFrame(double dt) {
    SampleMotion();
    FlightDynamicsState& d = g_dynamics;
    if (g_simState.simOn == 0.0 || dt == 0.0 || d.crashLimbo == 1.0 || g_prxData.initMode > 0.0) {
        g_bodyState = {d.uSampled, d.vSampled, d.wSampled, d.pSampled, d.qSampled, d.rSampled};
        d.substep = g_bodyState;
    }
}
