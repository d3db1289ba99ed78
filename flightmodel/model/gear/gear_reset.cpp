// While the simulation is off or the partner add-on holds the aircraft, the
// gear's damage is undone: the brake-failure flags, the legs the failure
// model holds, the emergency extension, and the tyres, collapses, rough-field
// breakage and fire of the ground-contact models, whose random thresholds go
// back to 100. The jam count, the captured and free-fall positions, the
// doors, the brakes' wear, the hydraulic damage and the vibration survive it.
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"

void ResetGearDamage() {
    LandingGearState& g = g_landingGear;
    CallSetLVarValue("LEFT_BRAKE_FAIL", "enum", 0.0);
    CallSetLVarValue("RIGHT_BRAKE_FAIL", "enum", 0.0);
    g.gearSystemArmed = 1.0;
    for (int i = 0; i < kGearLegs; ++i) {
        GearLeg leg = Leg(i);
        leg.heldPosition = 0.0;
        leg.collapsed = 0.0;
        leg.roughDamage = 0.0;
        leg.wheelOverheated = 0.0;
        leg.overheatThreshold = 100.0;
        leg.roughThreshold = 100.0;
    }
    g.leftEngineImpactDraw = g.rightEngineImpactDraw = g.hydraulicImpactDraw = 100.0;
    g.leftEngineImpactExtra = g.rightEngineImpactExtra = 0.0;
    g.gearFire = 0.0;
}
