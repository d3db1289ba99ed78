// Electrical and oxygen systems. The battery, the two engine-driven
// generators and the ground electrical cart are mixed into the eight bus
// power values that every powered consumer of both modules reads; there is
// no lag in the electrical system, so a generator whose engine runs down
// drops off the buses at once. The liquid-oxygen converter feeds the
// regulators of both seats; its quantity and pressure gauges need power and
// run down to 0 while the test switch is held up.
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"
#include "platform/crt.h"

namespace {

constexpr int kMasterBatteryDefinition = 279;                // ELECTRICAL MASTER BATTERY
constexpr int kGeneratorActiveDefinition = 271;              // GENERAL ENG GENERATOR ACTIVE, engines 1 and 2
constexpr double kGeneratorCutInPercent = 43.0;              // engine speed, plus each generator's own delay
constexpr double kLitersPerRegulatorSecond = 1.0 / 14400.0;  // 0.25 l per hour
constexpr double kGaugeRatePerSecond = 0.5;                  // a gauge runs its full range in 2 s

// The cockpit switches this step reads every frame; each reads -1 while
// GetLVarValue is unbound.
struct Switches {
    double leftGenerator;
    double rightGenerator;
    double masterBattery;
};

// The first frame of a flight on the ground: with either fuel shutoff switch
// open the aircraft starts with both generators and the simulator's battery
// on, with both closed all three off. The battery is not read back here.
void StartOfFlight() {
    ElectricalOutputs& e = g_electrical;
    const bool fuelOpen =
        CallGetLVarValue(kLVarLeftFuelCut) > 0.0 || CallGetLVarValue(kLVarRightFuelCut) > 0.0;
    const double on = fuelOpen ? 1.0 : 0.0;
    e.leftGeneratorOn = on;
    e.rightGeneratorOn = on;
    CallSetVelAccSC(kMasterBatteryDefinition, on);
    CallSetEngineVarSC(kGeneratorActiveDefinition, 1, e.leftGeneratorOn);
    CallSetEngineVarSC(kGeneratorActiveDefinition, 2, e.rightGeneratorOn);
}

// A generator is on line while its switch is on, its engine runs faster than
// the cut-in speed plus the generator's delay and neither the engine's drive
// nor the generator itself has failed.
double Generator(double generatorSwitch, int engine, double driveFailed, double generatorFailed) {
    const double cutIn = g_electricalOxygen.generatorDelay[engine] + kGeneratorCutInPercent;
    const bool online = generatorSwitch == 1.0 && g_engines[engine].engineSpeed > cutIn &&
                        driveFailed == 0.0 && generatorFailed == 0.0;
    return online ? 1.0 : 0.0;
}

void Sources(const Switches& sw) {
    ElectricalOxygenState& s = g_electricalOxygen;
    ElectricalOutputs& e = g_electrical;
    const FailureEffects& fx = g_failureEffects;
    const bool onGround = g_simState.onGround == 1.0;

    // Each delay is drawn once; a draw of 0 is drawn again in the next frame.
    for (double& delay : s.generatorDelay)
        if (delay == 0.0) delay = (crt::rand() % 500) / 100.0;

    // The ground cart switches the simulator's battery on whatever the switch says.
    const bool batteryRequested =
        s.groundPowerOn == 1.0 || (sw.masterBattery == 1.0 && fx.batteryFailed == 0.0);
    CallSetVelAccSC(kMasterBatteryDefinition, batteryRequested ? 1.0 : 0.0);

    // Read back as a flag: the unbound sentinel or a garbled value counts as
    // off. The simulator may take a frame to show a cart-powered switch.
    e.batteryOn = CallGetSimVarValue('A', "ELECTRICAL MASTER BATTERY", "bool") == 1.0 ? 1.0 : 0.0;
    if (e.batteryOn == 0.0 && s.groundPowerOn == 1.0 && onGround) e.batteryOn = 1.0;

    e.leftGeneratorOn = Generator(sw.leftGenerator, 0, fx.leftEngineDriveFailed, fx.leftGeneratorFailed);
    e.rightGeneratorOn = Generator(sw.rightGenerator, 1, fx.rightEngineDriveFailed, fx.rightGeneratorFailed);
}

// The buses in the order of the data block: left AC, right AC, DC, left and
// right essential DC, DC again, left and right generator. The cart feeds the
// left side; the crossover lets each AC side feed the other.
void BusPower() {
    const ElectricalOutputs& e = g_electrical;
    const FailureEffects& fx = g_failureEffects;
    const double groundPower = g_electricalOxygen.groundPowerOn;
    const double L = e.leftGeneratorOn + groundPower;
    const double R = e.rightGeneratorOn;
    const double X = Clamp(1.0 - fx.acCrossoverFailed, 0.0, 1.0);
    const double B = e.batteryOn;
    double* bus = g_prxData.busPower;
    bus[0] = Clamp(L + X * R, 0.0, 1.0);
    bus[1] = Clamp(R + X * L, 0.0, 1.0);
    bus[2] = Clamp(L + X * R + B, 0.0, 1.0);
    bus[3] = Clamp(1.0 - fx.leftEssentialDcBusFailed, 0.0, 1.0) * bus[2];
    bus[4] = Clamp(1.0 - fx.rightEssentialDcBusFailed, 0.0, 1.0) * Clamp(R + X * L + B, 0.0, 1.0);
    bus[5] = bus[2];
    bus[6] = e.leftGeneratorOn;
    bus[7] = e.rightGeneratorOn;

    g_electrical.acPowerAvailable =
        Clamp(e.leftGeneratorOn + e.rightGeneratorOn + g_simState.onGround * groundPower, 0.0, 1.0);
}

// The converter is filled (2..8 liters) whenever it stands empty in a running
// flight; each regulator that is on draws from it while the battery is on.
void OxygenQuantity(double dt) {
    ElectricalOxygenState& s = g_electricalOxygen;
    const double batteryOn = g_electrical.batteryOn;
    if (CallGetSimVarValue('L', "SIM_ON", "enum") == 1.0 && s.oxygenQuantity == 0.0)
        s.oxygenQuantity = crt::rand() % 7 + 2;
    const double regulators = CallGetLVarValue(kLVarOxyOn) + CallGetLVarValue(kLVarOxyOnRear);
    if (regulators * batteryOn > 0.0) {
        const double k = Clamp(regulators, 0.0, 2.0);
        s.oxygenQuantity =
            Clamp(s.oxygenQuantity - k * kLitersPerRegulatorSecond * batteryOn * dt, 0.0, 10.0);
    }
}

// The test switch held up runs both gauges down; the gauges have power from
// the AC side, or on the battery alone while the switch is held down (an
// unbound switch reads -1, down).
void OxygenGauges(double dt) {
    ElectricalOxygenState& s = g_electricalOxygen;
    const double test = CallGetLVarValue(kLVarOxyTest);
    const double step = kGaugeRatePerSecond * dt;
    s.oxygenReadFactor = Clamp(s.oxygenReadFactor + (test > 0.0 ? -step : step), 0.0, 1.0);
    const bool powered = (g_electrical.batteryOn > 0.0 && test < 0.0) || g_electrical.acPowerAvailable > 0.0;
    s.oxygenGaugePower = Clamp(s.oxygenGaugePower + (powered ? step : -step), 0.0, 1.0);
}

// 120 psi from 6 liters up, falling linearly to 0 at 0 liters.
double OxygenPressurePsi(double liters) { return (Clamp(liters, 0.0, 6.0) - 6.0) * 20.0 + 120.0; }

void WriteOxygenGauges(double pressurePsi) {
    const ElectricalOxygenState& s = g_electricalOxygen;
    const double off = 1.0 - g_electrical.acPowerAvailable;
    const double quantity = s.oxygenGaugePower * s.oxygenQuantity * s.oxygenReadFactor;
    const double pressure = s.oxygenGaugePower * pressurePsi * s.oxygenReadFactor;
    CallSetLVarValueSys(kLVarLoxQtyOff, off);
    CallSetLVarValueSys(kLVarLoxQty, quantity);
    CallSetLVarValueSys(kLVarOxyPress, pressure);
    CallSetLVarValueSys(kLVarLoxQtyOffRear, off);
    CallSetLVarValueSys(kLVarLoxQtyRear, quantity);
    CallSetLVarValueSys(kLVarOxyPressRear, pressure);
    CallSetLVarValue("oxy_qty", "enum", s.oxygenGaugePower * s.oxygenQuantity);
    CallSetLVarValue("oxy_press", "enum", s.oxygenGaugePower * pressurePsi);
    CallSetLVarValue("oxy_read_factor", "enum", s.oxygenReadFactor);
}

}  // namespace

void ElectricalOxygenFrame() {
    const double dt = g_simState.dt;
    g_electricalOxygen.groundPowerOn = CallGetLVarValue(kLVarGroundPowerCart);
    const Switches sw{CallGetLVarValue(kLVarLeftGen), CallGetLVarValue(kLVarRightGen),
                      CallGetLVarValue(kLVarMstBattery)};

    // An airborne first frame leaves the sources as they were.
    if (g_simState.simOn == 0.0) {
        if (g_simState.onGround == 1.0) StartOfFlight();
    } else {
        Sources(sw);
    }
    BusPower();

    OxygenQuantity(dt);
    const double pressurePsi = OxygenPressurePsi(g_electricalOxygen.oxygenQuantity);
    OxygenGauges(dt);
    WriteOxygenGauges(pressurePsi);
}
