// The engine, fuel and hydraulic gauges, each scaled by the power that
// feeds it so that an unpowered gauge reads 0: the speed and temperature
// gauges run on either generator or the DC bus; the left side's oil,
// fuel-flow and quantity gauges on the left AC bus; the right side's on the
// right AC bus, or the DC bus while a start button is pressed; both fuel
// flows also need the left essential DC bus, the left one the DC bus too;
// the nozzle needles run on the DC bus. The nozzle positions of the 3-D
// model are unpowered. The indicated engine speeds go to the systems
// module. On the battery alone, holding the oxygen gauge test switch shows
// the right side's and the quantity gauges without their buses.
#include <cmath>

#include "flightmodel/model/caution/caution_parts.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"

namespace {

// The right-side gauges' power.
double RightSidePower() {
    const double* bus = g_prxData.busPower;
    const double* button = g_engineStart.startButton;
    return Clamp(bus[1] + button[0] * bus[2] + button[1] * bus[2], 0.0, 1.0);
}

}  // namespace

void WriteEngineGauges() {
    const double* bus = g_prxData.busPower;
    const ElectricalOutputs& el = g_electrical;
    const EngineState& left = g_engines[0];
    const EngineState& right = g_engines[1];
    const double p = Clamp(el.leftGeneratorOn + bus[2] + el.rightGeneratorOn, 0.0, 1.0);
    const double q = RightSidePower();
    const double rpm[2] = {left.engineSpeed * p, right.engineSpeed * p};
    CallSetLVarValueSys(kLVarLeftRpm, rpm[0]);
    CallSetLVarValueSys(kLVarRightRpm, rpm[1]);
    CallSetLVarValueSys(kLVarLeftEgt, left.egtC * p);
    CallSetLVarValueSys(kLVarRightEgt, right.egtC * p);
    CallSetLVarValueSys(kLVarLeftOilPress, left.oilPressurePsi * bus[0]);
    CallSetLVarValueSys(kLVarRightOilPress, right.oilPressurePsi * q);
    CallSetLVarValueSys(kLVarLeftFuelFlow, left.fuelFlowPph * bus[2] * bus[0] * bus[3]);
    CallSetLVarValueSys(kLVarRightFuelFlow, right.fuelFlowPph * q * bus[3]);
    CallSetLVarValueSys(kLVarLeftNozzle, left.nozzlePosition);
    CallSetLVarValueSys(kLVarRightNozzle, right.nozzlePosition);
    CallSetLVarValueSys(kLVarLeftNozzleNeedle, left.nozzlePosition * bus[2]);
    CallSetLVarValueSys(kLVarRightNozzleNeedle, right.nozzlePosition * bus[2]);
    if (bus[0] > 0.0)
        CallSetLVarValueSys(kLVarUtilityHydraulics, Clamp(left.hydraulicPressurePsi, 0.0, 4000.0));
    if (q > 0.0) CallSetLVarValueSys(kLVarFlightHydraulics, Clamp(right.hydraulicPressurePsi, 0.0, 4000.0));
    CallSetLVarValueSys(kLVarLeftFuelQty, g_fuel.tankPounds[0] * bus[0]);
    CallSetLVarValueSys(kLVarRightFuelQty, g_fuel.tankPounds[1] * q);
    for (int i = 0; i < 2; ++i) g_prxData.engineRpm[i] = rpm[i];
}

void WriteBatteryTestGauges() {
    const ElectricalOutputs& el = g_electrical;
    if (!(el.batteryOn > 0.0 && std::fabs(CallGetLVarValue(kLVarOxyTest)) > 0.0 &&
          el.acPowerAvailable == 0.0))
        return;
    CallSetLVarValueSys(kLVarRightOilPress, g_engines[1].oilPressurePsi);
    CallSetLVarValueSys(kLVarRightFuelFlow, g_engines[1].fuelFlowPph);
    CallSetLVarValueSys(kLVarLeftFuelQty, g_fuel.tankPounds[0]);
    CallSetLVarValueSys(kLVarRightFuelQty, g_fuel.tankPounds[1]);
}
