// Pilot advisories: short texts on the screen that tell the pilot what has
// just failed or is about to, each shown once until its cause returns
// after a while or the texts are switched on again. The texts are off, and
// every latch is cleared, while the pilot has switched them off (the
// instructor mode, L:TEXT), while the simulation is not running, in the
// first 10 s after an air start and while a landing-gear leg is collapsed.
#include "flightmodel/model/caution/advisory_parts.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

// An unbound GetSimVarValue reads L:TEXT as -1234.5678: on.
bool TextsOff(double textSwitch) {
    const SimState& s = g_simState;
    const LandingGearState& g = g_landingGear;
    const double runTime = g_advisories.simRunTime;
    return s.simOn == 0.0 || textSwitch == 0.0 || (s.onGround == 0.0 && runTime > 0.0 && runTime < 10.0) ||
           g.noseGearCollapsed == 1.0 || g.leftGearCollapsed == 1.0 || g.rightGearCollapsed == 1.0;
}

void ClearLatches() {
    AdvisoryState& a = g_advisories;
    for (double& latch : a.latches) latch = 0.0;
    a.airborneTime = a.configTime = a.canopyRearmTime = 0.0;
}

}  // namespace

void AdvisoryFrame() {
    AdvisoryState& a = g_advisories;
    const SimState& s = g_simState;
    const double textSwitch = CallGetSimVarValue('L', "TEXT", "bool");
    a.simRunTime = Clamp((s.simOn == 0.0 ? 0.0 : a.simRunTime) + s.dt, 0.0, 20.0);
    if (TextsOff(textSwitch)) {
        ClearLatches();
        return;
    }
    SendFailureAdvisories();
    if (g_failureOptions.realisticEnginesOn == 1.0) SendEngineAdvisories();
    a.airborneTime = s.onGround == 0.0 ? Clamp(a.airborneTime + s.dt, 0.0, 60.0) : 0.0;
    SendFlightAdvisories();
}
