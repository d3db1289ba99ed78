// What the gear step reads first: both handles and how they moved since the
// previous frame, the latch of the gear-warning silence button, the surface
// under the wheels, the three legs and their animation keyframes.
#include <initializer_list>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"
#include "interface/prx_data_block.h"
#include "interface/sentinels.h"

namespace {

constexpr int kSilenceLatch = 11;  // CustomInput id

double A(const char* name, const char* unit) { return CallGetSimVarValue('A', name, unit); }

// Concrete, asphalt, oil treated, steel mats, bituminous, brick, macadam and tarmac.
bool Paved(double surfaceType) {
    for (double code : {0.0, 4.0, 15.0, 16.0, 17.0, 18.0, 19.0, 23.0})
        if (surfaceType == code) return true;
    return false;
}

}  // namespace

GearFrame ReadGearInputs() {
    LandingGearState& g = g_landingGear;
    GearFrame f{};
    f.dt = g_simState.dt;
    f.emergency = CallGetLVarValue(kLVarEmergencyGear);
    f.emergencyChange = f.emergency - g.previousEmergencyHandle;
    g.previousEmergencyHandle = f.emergency;
    g.gearHandle = A("GEAR HANDLE POSITION", "bool");
    f.gearHandleChange = g.gearHandle - g.previousGearHandle;
    g.previousGearHandle = g.gearHandle;
    f.silenceLatch = CallCustomInput(kSilenceLatch, sentinel::kCustomInputReadOnly);
    f.surfaceType = A("SURFACE TYPE", "enum");
    g.unpavedSurface = Paved(f.surfaceType) ? 0.0 : 1.0;

    g.nosePosition = A("GEAR CENTER POSITION", "Percent Over 100");
    g.leftPosition = A("GEAR LEFT POSITION", "Percent Over 100");
    g.rightPosition = A("GEAR RIGHT POSITION", "Percent Over 100");
    g.noseKeyframe = A("GEAR ANIMATION POSITION:0", "keyframe");
    g.leftKeyframe = A("GEAR ANIMATION POSITION:1", "keyframe");
    g.rightKeyframe = A("GEAR ANIMATION POSITION:2", "keyframe");

    f.utilityPsi = g_engines[0].hydraulicPressurePsi;
    f.bus2 = g_prxData.busPower[2];
    f.bus4 = g_prxData.busPower[4];
    f.pedal[0] = CallGetBrakes(0);
    f.pedal[1] = CallGetBrakes(1);
    f.reset = g_simState.simOn == 0.0 || g_dynamics.crashLimbo == 1.0;
    return f;
}
