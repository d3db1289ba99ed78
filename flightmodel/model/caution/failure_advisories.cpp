// The failure texts, in their order: one for each failure the failure
// model has set (and "Instructor Mode ON" each time the texts come on),
// shown once until the texts are switched off. An engine's damage level
// rising shows the damage, a later rise the heavy damage. A flap jammed in
// flight by the over-speed is reported after touchdown, as is a jam from a
// hard landing, with the over-speed text.
#include "flightmodel/model/caution/advisory_parts.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "interface/prx_data_block.h"

namespace {

constexpr int kSeconds = 10;

double Level(int slot) { return g_failureSchedule[slot].level; }
double Applied(int slot) { return g_failureSchedule[slot].applied; }

// The latch counts the rises shown: the first text, then the second.
void EngineDamage(int latch, double rise, const char* damaged, const char* heavilyDamaged) {
    double& count = g_advisories.latches[latch];
    if (!(rise > 0.0) || count >= 2.0) return;
    ShowAdvisory(count == 0.0 ? damaged : heavilyDamaged, kSeconds);
    count += 1.0;
}

}  // namespace

void SendFailureAdvisories() {
    const FailureEffects& fx = g_failureEffects;
    const LandingGearState& g = g_landingGear;
    AdvisoryOnce(1, true, "Instructor Mode ON", 5);
    AdvisoryOnce(2, Level(kPrxLg) > 0.0, "Landing gear failure", kSeconds);
    AdvisoryOnce(3, fx.leftNozzleFailed > 0.0, "Left Variable Exhaust Nozzle failure", kSeconds);
    AdvisoryOnce(4, fx.rightNozzleFailed > 0.0, "Right Variable Exhaust Nozzle failure", kSeconds);
    AdvisoryOnce(5, fx.leftOilFailed > 0.0, "Left oil system failure...check Oil Pressure", kSeconds);
    AdvisoryOnce(6, fx.rightOilFailed > 0.0, "Right oil system failure...check Oil Pressure", kSeconds);
    AdvisoryOnce(7, fx.utilityHydFailed > 0.0,
                 "Utility Hydraulic System failure...check UTILITY HYD Pressure", kSeconds);
    AdvisoryOnce(8, fx.flightControlHydFailed > 0.0,
                 "FLT Controls Hydraulic System failure...check FLT CONT HYD Pressure", kSeconds);
    EngineDamage(9, g_engines[0].damageRise, "Left engine damaged...check EED",
                 "Left engine heavily damaged...high risk of engine fire...shutdown recommended");
    EngineDamage(11, g_engines[1].damageRise, "Right engine damaged...check EED",
                 "Right engine heavily damaged...high risk of engine fire...shutdown recommended");
    AdvisoryOnce(13, g.leftWheelOverheated > 0.0, "Left wheel overheated...fuse plugs melted", kSeconds);
    AdvisoryOnce(14, g.rightWheelOverheated > 0.0, "Right wheel overheated...fuse plugs melted", kSeconds);
    AdvisoryOnce(15, g.noseWheelOverheated > 0.0, "Nose wheel overheated...tire blown", kSeconds);
    AdvisoryOnce(16, fx.wheelBrakeFailure > 0.0, "Wheel brakes failure", kSeconds);
    AdvisoryOnce(17, Level(kPrxSas) > 0.0, "Y-CAS failure", kSeconds);
    AdvisoryOnce(18, fx.leftAileronFailed > 0.0, "Left Aileron failure...check roll control", kSeconds);
    AdvisoryOnce(19, fx.rightAileronFailed > 0.0, "Right Aileron failure...check roll control", kSeconds);
    AdvisoryOnce(20, Applied(kPrxHtail) > 0.0,
                 fx.flapSlabInterconnectFailed > 0.0 ? "Flap-Slab interconnect fail"
                                                     : "Stabilator failure...check pitch control",
                 kSeconds);
    AdvisoryOnce(22, Applied(kPrxRud) > 0.0, "Rudder failure...check yaw control", kSeconds);
    AdvisoryOnce(23, Level(kPrxAb) > 0.0, "Speedbrake failure", kSeconds);
    AdvisoryOnce(24, (fx.leftFlapJammed > 0.0 || fx.rightFlapJammed > 0.0) && g_simState.onGround > 0.0,
                 "Flaps over-speed....flaps jammed...split-flap asymmetry", kSeconds);
    AdvisoryOnce(25, Level(kPrxFlp) > 0.0, "Flaps failure", kSeconds);
    AdvisoryOnce(26, fx.leftGeneratorFailed > 0.0, "Left Generator failure", kSeconds);
    AdvisoryOnce(27, fx.rightGeneratorFailed > 0.0, "Right Generator failure", kSeconds);
    AdvisoryOnce(28, fx.batteryFailed > 0.0, "Battery failure", kSeconds);
    AdvisoryOnce(29, fx.acCrossoverFailed > 0.0, "AC crossover failure...check Generators", kSeconds);
    AdvisoryOnce(30, fx.leftEssentialDcBusFailed > 0.0,
                 "Left Essential DC BUS failure...check Emergency Procedures", kSeconds);
    AdvisoryOnce(31, fx.rightEssentialDcBusFailed > 0.0,
                 "Right Essential DC BUS failure...check Emergency Procedures", kSeconds);
    AdvisoryOnce(32, fx.birdStrikeDone > 0.0, "Birdstrike!!...check engines...check flight controls",
                 kSeconds);
}
