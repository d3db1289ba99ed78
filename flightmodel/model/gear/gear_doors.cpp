// The gear doors, on the utility hydraulics and both DC buses: with the
// door switch at 1 and the gear handle down they open at 100 % per second,
// otherwise they close at that rate. The door and gear-down animations of
// the legs that have not collapsed follow them.
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {
constexpr int kDoor[kGearLegs] = {kLVarNoseGearDoor, kLVarLeftGearDoor, kLVarRightGearDoor};
constexpr const char* kGearDown[kGearLegs] = {"L_C_GEAR_DOWN", "L_L_GEAR_DOWN", "L_R_GEAR_DOWN"};
}  // namespace

void MoveGearDoors(const GearFrame& f) {
    LandingGearState& g = g_landingGear;
    const double s = CallGetLVarValue(kLVarGearDoorSwitch);
    const bool opening = s == 1.0 && g.doorPosition < 100.0;
    const bool closing = (s == 0.0 || g.gearHandle == 0.0) && g.doorPosition > 0.0;
    if ((opening || closing) && f.utilityPsi >= 800.0 && f.bus2 == 1.0 && f.bus4 == 1.0) {
        g.doorPosition = Clamp(g.doorPosition + (2.0 * s * g.gearHandle - 1.0) * 100.0 * f.dt, 0.0, 100.0);
        for (int i = 0; i < kGearLegs; ++i) {
            if (Leg(i).collapsed == 1.0) continue;
            CallSetLVarValueSys(kDoor[i], g.doorPosition);
            CallSetLVarValue(kGearDown[i], "enum", g.doorPosition);
        }
    }
    CallSetLVarValue("nose_door", "enum", g.doorPosition);
}
