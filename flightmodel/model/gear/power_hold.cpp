// Without hydraulic and electrical power the legs cannot move: while the
// utility system gives 800 psi and both DC buses are powered (and the
// emergency handle is in) each leg's position is captured every frame; once
// the power is gone a retracted leg (below 0.1) is held at its captured
// position, whatever the handle says. Pulling the emergency handle captures
// the legs where they are, for the free fall to start from.
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"

namespace {

constexpr double kPoweredFromPsi = 800.0;

bool Powered(const GearFrame& f) { return f.utilityPsi >= kPoweredFromPsi && f.bus2 == 1.0 && f.bus4 == 1.0; }
bool Unpowered(const GearFrame& f) {
    return f.utilityPsi < kPoweredFromPsi || f.bus2 == 0.0 || f.bus4 == 0.0;
}

}  // namespace

void CaptureLegPositions(const GearFrame& f) {
    if (!((Powered(f) && f.emergency == 0.0) || f.emergencyChange > 0.0)) return;
    for (int i = 0; i < kGearLegs; ++i) {
        GearLeg leg = Leg(i);
        leg.capturedPosition = leg.position;
    }
}

void HoldLegsWithoutPower(const GearFrame& f) {
    if (f.emergency != 0.0 || !Unpowered(f)) return;
    for (int i = 0; i < kGearLegs; ++i) {
        const GearLeg leg = Leg(i);
        if (leg.collapsed != 1.0 && leg.held != 1.0 && leg.position < 0.1)
            CallSetSimVarsSC(leg.positionDefinition, leg.capturedPosition);
    }
}
