// The caution lights, the same on both seats' panels (the rear light 20
// above the front one): each shows its condition, or the seat's warning
// test, at the seat's caution brightness. The fire lights of the two engines
// show at full brightness on the DC and the engine's essential DC bus, or
// the warning test. Each light's condition is its caution term, which the
// master caution counts in the next frame.
#include "flightmodel/model/caution/caution_parts.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"

namespace {

constexpr int kRearPanel = 20;
// The rows of the panel, also their caution terms and front lights.
enum CautionRow : int {
    kLeftGenerator,
    kRightGenerator,
    kUtilityHydraulic,
    kFlightHydraulic,
    kLeftFuelPress,
    kRightFuelPress,
    kEngineAntiIce,
    kOxygen,
    kFuelLow,
    kTransformerRectifier,  // lights only in the test
};
constexpr int kFireTerm[2] = {10, 11};
constexpr int kFireLight[2] = {11, 12};

// A boost pump that does not deliver to its running engine, with the fuel
// on and the crossfeed closed.
double FuelPressure(int i) {
    const FuelSystemState& fuel = g_fuel;
    return fuel.crossfeed == 0.0 && g_engines[i].runFlag == 1.0 && fuel.fuelShutoff[i] == 1.0
               ? 1.0 - fuel.boostPump[i]
               : 0.0;
}

double Condition(CautionRow row) {
    const ElectricalOutputs& el = g_electrical;
    const double* bus = g_prxData.busPower;
    switch (row) {
        case kLeftGenerator:
            return 1.0 - el.leftGeneratorOn;
        case kRightGenerator:
            return 1.0 - el.rightGeneratorOn;
        case kUtilityHydraulic:
            return g_engineModel.utilityLowPressure;
        case kFlightHydraulic:
            return g_engineModel.flightControlLowPressure;
        case kLeftFuelPress:
            return FuelPressure(0);
        case kRightFuelPress:
            return FuelPressure(1);
        case kEngineAntiIce:
            return CallGetLVarValue(kLVarEngAntiIce) * el.acPowerAvailable > 0.0 ? 1.0 : 0.0;
        case kOxygen: {
            const ElectricalOxygenState& o = g_electricalOxygen;
            return o.oxygenReadFactor * o.oxygenQuantity < 1.0 ? 1.0 : 0.0;
        }
        case kFuelLow:
            return g_fuel.lowFuel[0] == 1.0 || g_fuel.lowFuel[1] == 1.0 ? bus[1] * bus[3] : 0.0;
        case kTransformerRectifier:
            return 0.0;
    }
    return 0.0;
}

void Row(CautionRow row) {
    const CautionPanelState& panel = g_cautionPanel;
    const SimState& s = g_simState;
    const double c = Condition(row);
    g_cautionPanel.cautionTerms[row] = c;
    CallSetLightValue(
        row, static_cast<float>(Clamp(c + s.warnTestFront, 0.0, 1.0) * panel.cautionBrightnessFront));
    CallSetLightValue(row + kRearPanel,
                      static_cast<float>(Clamp(c + s.warnTestRear, 0.0, 1.0) * panel.cautionBrightnessRear));
}

}  // namespace

void WriteCautionLights() {
    constexpr CautionRow kOrder[] = {
        kLeftGenerator,  kRightGenerator, kUtilityHydraulic, kFlightHydraulic,      kLeftFuelPress,
        kRightFuelPress, kEngineAntiIce,  kFuelLow,          kTransformerRectifier, kOxygen};
    for (CautionRow row : kOrder) Row(row);
}

// The left engine's fire light hangs on the left essential DC bus, the
// right one's on the right essential DC bus.
void WriteFireLights() {
    const SimState& s = g_simState;
    const double* bus = g_prxData.busPower;
    for (int i = 0; i < 2; ++i) {
        const double power = bus[2] * bus[3 + i];
        const bool fire = g_engines[i].engineFire > 0.0;
        g_cautionPanel.cautionTerms[kFireTerm[i]] = fire ? bus[3 + i] : 0.0;
        const double front = fire ? power : Clamp(s.warnTestFront, 0.0, 1.0) * power;
        const double rear = fire ? power : Clamp(s.warnTestRear, 0.0, 1.0) * power;
        CallSetLightValue(kFireLight[i], static_cast<float>(front));
        CallSetLightValue(kFireLight[i] + kRearPanel, static_cast<float>(rear));
    }
}
