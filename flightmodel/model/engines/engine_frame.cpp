// The engines: two afterburning turbojets modelled on top of the
// simulator's own turbine engines. The simulator spins its engines from the
// throttle and mixture this step sends; this step turns that speed into the
// aircraft's engine speed and computes thrust, fuel flow, exhaust
// temperature, nozzles, oil and hydraulic pressures from its own tables,
// then drives the fuel system, the start logic, the malfunctions and the
// engine gauges and caution panel. It runs after the sampling and before
// the dynamics, which take its thrust.
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/helpers/first_order_lag.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/helpers/units.h"

namespace {

// From the previous frame's air data: the deviation of the ambient
// temperature from the standard atmosphere (its lapse stops at 11000 m) and
// of the total air temperature from 15 C.
EngineFrameValues FrameValues() {
    const AirDataState& a = g_airData;
    const double altitudeM = a.planeAltitudeFt * kMetresPerFoot;
    return {g_simState.dt, a.ambientTempK - (288.15 - 0.0065 * Clamp(altitudeM, 0.0, 11000.0)),
            a.ramAirTempC - 15.0};
}

}  // namespace

double EngineLag(double& previousInput, double previousOutput, double input, double tau, double dt) {
    if (dt == 0.0 || !std::isfinite(input)) return previousOutput;
    LagState lag{previousInput, previousOutput};
    const double output = RunLag(lag, input, tau, dt);
    previousInput = input;
    return output;
}

void EngineFrame() {
    const EngineFrameValues f = FrameValues();
    ReadRunFlags();
    CheckColdAndDarkStart(f);
    ResetAtFlightStart(f);
    DrawOilPressureOffsets();
    ReadCombustion();
    RunCombustionTimers(f);
    ReadEngineSimVars();
    ReadTankQuantities(f);
    ApplyFuelLoad(f);
    ReadFuelAndStartSwitches(f);
    SetPowerLevers();
    RunOilLoss(f);
    SetOilPressures();
    RunEngineSpeed(f);
    RunIntakeQuality(f);
    RunWindmilling(f);
    RunExhaustGasTemperature(f);
    RunHydraulics(f);
    RunAntiIce();
    RunExhaustNozzles(f);
    RunBearingDamageEffects(f);
    RunGroundAirStart(f);
    RunStartSequence(f);
    RunLightOff(f);
    RunFlooding(f);
    RunThrustAndFuelFlow(f);
    DrawFuelFromTanks(f);
    RunStallsAndFlameOuts(f);
    RunFlameOuts(f);
    SyncSimulatorCombustion(f);
    RunFuelFeedLines(f);
    RunDamageEventsAndFire(f);
    WriteEngineOutputs();
    WriteStarterIndications();
    WriteEngineGauges();
    RunLowFuelTimers(f);
    RunCautionPanel(f);
}
