// The effects of airframe and landing-gear failures.
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "platform/crt.h"

// Both damage offsets of the rolling and yawing moments alike, up to
// 0.0005 (low) or 0.001 (high) either way.
void ApplyAirframeEffects(double level) {
    Reseed();
    const int v = crt::rand() % 101;
    const double offset = (v - 50) * (level == 1.0 ? 1.0 : 2.0) * 0.00001;
    g_failureEffects.airframeDamageOffset1 = offset;
    g_failureEffects.airframeDamageOffset2 = offset;
}

// Low: the nose-wheel steering fails (even odds) or one leg jams where it
// stands. High: one leg is held where it stands, or the wheel brakes fail
// with a severity of 1 to 100.
void ApplyLandingGearEffects(double level) {
    FailureEffects& fx = g_failureEffects;
    const LandingGearState& gear = g_landingGear;
    if (level == 1.0) {
        const int k = crt::rand() % 6 + 1;
        if (k <= 3) {
            fx.noseWheelSteeringFailed = 1.0;
        } else if (k == 4) {
            fx.leftGearJammed = 1.0;
            fx.leftGearJamPosition = gear.leftPosition;
        } else if (k == 5) {
            fx.noseGearJammed = 1.0;
            fx.noseGearJamPosition = gear.nosePosition;
        } else {
            fx.rightGearJammed = 1.0;
            fx.rightGearJamPosition = gear.rightPosition;
        }
        return;
    }
    const int k = crt::rand() % 5;
    if (k == 0) {
        fx.noseGearHeld = 1.0;
        fx.noseGearHeldPosition = gear.nosePosition;
    } else if (k == 1) {
        fx.leftGearHeld = 1.0;
        fx.leftGearHeldPosition = gear.leftPosition;
    } else if (k == 2) {
        fx.rightGearHeld = 1.0;
        fx.rightGearHeldPosition = gear.rightPosition;
    } else {
        fx.wheelBrakeFailure = crt::rand() % 100 + 1;
    }
}
