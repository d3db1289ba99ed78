// The emergency extension: pulling the emergency handle takes the normal
// hydraulic gear system out of use until the gear handle is next raised
// with the utility system above 800 psi, and in the air lets every free leg
// fall from where it was captured at 0.05 of its travel per second per g,
// until it is fully down.
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

void ArmGearSystem(const GearFrame& f) {
    LandingGearState& g = g_landingGear;
    if (f.emergencyChange > 0.0) g.gearSystemArmed = 0.0;
    if (g.gearSystemArmed == 0.0 && f.gearHandleChange < 0.0 && f.utilityPsi > 800.0) g.gearSystemArmed = 1.0;
}

void RunFreeFall(const GearFrame& f) {
    const SimState& s = g_simState;
    if (s.onGround != 0.0 || f.emergency != 1.0) return;
    const double a = Clamp(s.gForce, -1.0, 2.0) * 0.05;
    for (int i = 0; i < kGearLegs; ++i) {
        GearLeg leg = Leg(i);
        if (leg.collapsed == 1.0 || leg.held == 1.0) continue;
        leg.freeFall =
            leg.position < 1.0
                ? Clamp(leg.capturedPosition + (a + leg.previousFreeFallAcceleration) * 0.5 * f.dt, 0.0, 1.0)
                : leg.capturedPosition;
        leg.previousFreeFallAcceleration = a;
        leg.capturedPosition = leg.freeFall;
        CallSetSimVarsSC(leg.positionDefinition, leg.freeFall);
    }
}
