// The first step of every frame: the time step, the time, the pilot's axes
// and the aircraft's weight, attitude, thrust, right gear and brakes, and the
// switch-on of the flight model through L:SIM_ON.
#include <cmath>

#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/helpers/units.h"

namespace {

// Kilograms per pound times the module's gravity constant (not the exact 4.44822).
constexpr double kPoundsToNewtons = 0.4536 * kGravity;

// Raw -16383..16383, stick forward positive; an unbound export counts as -1.
double Axis(sys_export::GetAxisFn get) { return (get ? get() : -1) / -16383.0; }

double A(const char* name, const char* unit) { return CallGetSimVarValue('A', name, unit); }

// Sideslip beyond 90 degrees folds back toward the tail: 100 -> 80, -135 -> -45.
double FoldBeta(double betaDeg) {
    return std::fabs(betaDeg) <= 90.0 ? betaDeg : (180.0 - std::fabs(betaDeg)) * Sign(betaDeg);
}

}  // namespace

void ReadSimState(double dt) {
    SimState& s = g_simState;
    s.zuluTime = CallGetSimVarValue('E', "ZULU TIME", "seconds");
    s.dt = dt;

    // A flight starts with SIM_ON at 0: every step sees 0 in this frame and
    // 1 from the next one on, unless the outside combat add-on holds the aircraft.
    // The first frame after DLLStart holds in the same way whatever SIM_ON
    // says: a module started again in flight or on the take-off roll finds
    // SIM_ON still 1 from before, and must take up the atmosphere and the
    // simulator's motion before it integrates its own.
    s.simOn = CallGetSimVarValue('L', "SIM_ON", "enum");
    if (g_shell.firstFrame) {
        s.simOn = 0.0;
        g_shell.firstFrame = false;
    }
    if (s.simOn == 0.0) {
        const double crashLimbo = CallGetSimVarValue('L', "HXNQE CRASH LIMBO", "bool");
        CallSetLVarValue("SIM_ON", "enum", Clamp(1.0 - crashLimbo, 0.0, 1.0));
    }

    s.elevatorAxis = Axis(g_sysExports.GetElevator);
    s.aileronAxis = Axis(g_sysExports.GetAileron);
    s.rudderAxis = Axis(g_sysExports.GetRudder);

    s.totalWeightKg = A("TOTAL WEIGHT", "kilograms");
    s.gForce = A("G Force", "GForce");
    s.heightAglFt = A("PLANE ALT ABOVE GROUND", "feet");
    s.alphaDeg = A("INCIDENCE ALPHA", "radians") * kRadToDeg;
    s.betaDeg = A("INCIDENCE BETA", "degrees");
    s.pitchDeg = -A("PLANE PITCH DEGREES", "degrees");
    s.bankDeg = -A("PLANE BANK DEGREES", "degrees");
    s.pitchRad = s.pitchDeg * kDegToRad;
    s.bankRad = s.bankDeg * kDegToRad;
    s.thrustLeftN = A("TURB ENG JET THRUST:1", "pounds") * kPoundsToNewtons;
    s.thrustRightN = A("TURB ENG JET THRUST:2", "pounds") * kPoundsToNewtons;
    s.gearRightPosition = A("GEAR RIGHT POSITION", "Percent Over 100");
    s.brakeRight = A("BRAKE RIGHT POSITION", "position");
    s.brakeLeft = A("BRAKE LEFT POSITION", "position");
    s.surfaceCondition = A("SURFACE CONDITION", "enum");

    s.betaFoldedDeg = FoldBeta(s.betaDeg);
    s.betaFoldedRad = s.betaFoldedDeg * kDegToRad;

    // The warning-test switches count only while there is power (previous frame's electrics).
    const double powered = Clamp(g_electrical.acPowerAvailable + g_electrical.batteryOn, 0.0, 1.0);
    s.warnTestFront = powered * CallGetLVarValue(kLVarWarnTest);
    s.warnTestRear = powered * CallGetLVarValue(kLVarWarnTestRear);
}
