// The landing gear on top of the simulator's own: the handles and legs, the
// leg animation and the down-and-locked indications of both cockpits, legs
// held where they are without hydraulic or electrical power, the emergency
// extension by gravity, the gear doors, the wheel brakes with their wear,
// the runway's condition and flat tyres, the gear-handle warning light, the
// gear-down and canopy lights, and the landing-gear failures of the failure
// model. Between them run the ground-contact damage models: overheated
// wheels and flat tyres, legs that collapse or break, the nose gear's
// vibration, sparks, and what hard and belly landings do. The step runs
// after the health factors and before the sound.
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"

void LandingGearFrame() {
    const GearFrame f = ReadGearInputs();
    AnimateGearLegs();
    ReleaseGearJams(f);
    WriteGearIndications();
    if (f.reset) {
        ResetGearDamage();
    } else {
        RunWheelOverheat();
        RunGearCollapse();
        RunRoughGround();
    }
    ApplyCollapseDrag();
    WriteHeldAndCollapsedLegs();
    CaptureLegPositions(f);
    HoldLegsWithoutPower(f);
    CallSetLVarValue("HYD_UTILITY", "enum", f.utilityPsi);
    ArmGearSystem(f);
    RunFreeFall(f);
    WriteWheelBrakes(f);
    RunNoseVibration();
    WriteGearSparks();
    RunHardLanding(f);
    MoveGearDoors(f);
    WriteGearCockpitOutputs(f);
}
