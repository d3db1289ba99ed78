// The three legs as the parts see them, and what the parts share.
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"

// Gathers one leg's values from the landing-gear and failure records into a bundle of references,
// so the gear steps can loop over nose, left and right with the same code. The bundle copies no
// values: a write through it, even through a const GearLeg, changes the global record and is seen
// by the next step. The remaining functions answer small questions from the shared records and
// change nothing.
GearLeg Leg(int leg) {
    LandingGearState& g = g_landingGear;
    FailureEffects& fx = g_failureEffects;
    switch (leg) {
        case 0:
            // The initializers bind by position, so their order must match the members of GearLeg;
            // two swapped doubles would still compile.
            return {g.nosePosition,
                    g.noseKeyframe,
                    g.noseLockPercent,
                    g.noseCapturedPosition,
                    g.noseFreeFall,
                    g.previousFreeFallAcceleration[0],
                    g.noseWheelOverheated,
                    g.noseOverheatThreshold,
                    g.noseGearCollapsed,
                    g.noseCollapseSinkRate,
                    g.noseRoughDamage,
                    g.noseRoughThreshold,
                    fx.noseGearJammed,
                    fx.noseGearJamPosition,
                    fx.noseGearHeld,
                    fx.noseGearHeldPosition,
                    243};
        case 1:
            return {g.leftPosition,
                    g.leftKeyframe,
                    g.leftLockPercent,
                    g.leftCapturedPosition,
                    g.leftFreeFall,
                    g.previousFreeFallAcceleration[1],
                    g.leftWheelOverheated,
                    g.leftOverheatThreshold,
                    g.leftGearCollapsed,
                    g.leftCollapseSinkRate,
                    g.leftRoughDamage,
                    g.leftRoughThreshold,
                    fx.leftGearJammed,
                    fx.leftGearJamPosition,
                    fx.leftGearHeld,
                    fx.leftGearHeldPosition,
                    244};
        // Any index other than 0 or 1 lands here, so an out-of-range leg silently becomes the
        // right one.
        default:
            return {g.rightPosition,
                    g.rightKeyframe,
                    g.rightLockPercent,
                    g.rightCapturedPosition,
                    g.rightFreeFall,
                    g.previousFreeFallAcceleration[2],
                    g.rightWheelOverheated,
                    g.rightOverheatThreshold,
                    g.rightGearCollapsed,
                    g.rightCollapseSinkRate,
                    g.rightRoughDamage,
                    g.rightRoughThreshold,
                    fx.rightGearJammed,
                    fx.rightGearJamPosition,
                    fx.rightGearHeld,
                    fx.rightGearHeldPosition,
                    245};
    }
}

bool AnyGearLegCollapsed() {
    const LandingGearState& g = g_landingGear;
    return g.noseGearCollapsed == 1.0 || g.leftGearCollapsed == 1.0 || g.rightGearCollapsed == 1.0;
}

// Metres per second times 3.6 gives km/h, and a knot is 1.852 km/h: 100 m/s is 360 km/h, about
// 194.4 kt.
double GroundSpeedKt() { return g_airData.groundSpeedMps * 3.6 / 1.852; }

// Asking does not clear the count, so repeated calls agree until secondsElapsed itself changes.
bool NewSecond() { return g_failureModel.secondsElapsed > 0.0; }
