// The flight-control system: stick, pedals, switches and levers to surface
// deflections for the aerodynamics and the simulator's animation. It runs
// after the dynamics and reads the electrics and air data of the previous
// frame.
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/controls/flight_control_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"
#include "interface/sentinels.h"

namespace {

constexpr double kStartWindowS = 6.0;

// 0 at 600 psi or less, 1 from 1800 psi on.
double HydraulicFactor(double psi) { return (Clamp(psi, 600.0, 1800.0) - 1800.0) / 1200.0 + 1.0; }

// The timer counts running simulation; a new flight starts the trims at 0
// and the speed brake closed, or open after a cold-and-dark start.
void RunStartTimer(const FcsFrame& f) {
    const SimState& s = g_simState;
    FlightControlState& c = g_fcsState;
    c.fcsStartTimer = Clamp((s.simOn == 0.0 ? 0.0 : c.fcsStartTimer) + s.dt, 0.0, 10.0);
    if (s.simOn == 0.0) {
        c.toTrimReached = 0.0;
        g_flightControls.pitchTrim = 0.0;
        c.aileronTrim = 0.0;
        g_flightControls.speedBrakeDeg = f.coldStart == 1.0 ? 45.0 : 0.0;
    }
}

}  // namespace

double ReadFcsInput(FcsInput id) { return CallCustomInput(id, sentinel::kCustomInputReadOnly); }

void FlightControlFrame() {
    FcsFrame f{};
    f.dt = g_simState.dt;
    for (int i = 0; i < 5; ++i) f.bus[i] = g_prxData.busPower[i];
    f.coldStart = g_engineStart.coldStartFlightControls;

    RunStartTimer(f);
    const double timer = g_fcsState.fcsStartTimer;
    f.startWindow = timer > 0.0 && timer < kStartWindowS && g_prxData.initMode == 0.0;

    RunGMeter();
    const double utilityPsi = g_engines[0].hydraulicPressurePsi;
    f.hydBoth = HydraulicFactor(utilityPsi + g_engines[1].hydraulicPressurePsi);
    f.hydUtility = HydraulicFactor(utilityPsi);

    SteerNoseWheel(f);
    DriveFlaps(f);
    ControlPitch(f);
    ControlAilerons(f);
    ControlRudder(f);
    DriveSpeedBrake(f);
    WriteFlightControlOutputs(f);
}
