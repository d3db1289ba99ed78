// The frame of the attitude and heading instruments of both seats: the
// attitude gyro, turn needle and slip ball, the heading system, the HSIs,
// the steering bars, the clocks and the knob bindings.
#include "systems/cockpit/instruments/attitude_heading_system.h"

#include <algorithm>
#include <optional>

#include "systems/cockpit/instruments/instrument_steps.h"
#include "systems/core/config/general_file.h"
#include "systems/core/config/misc_file.h"
#include "systems/core/registry/variable_registry.h"

namespace {

// One standard-rate turn (3 degrees per second) and a little more deflect
// the needle fully; so do 5 degrees of sideslip the ball.
constexpr double kFullTurnRate = 3.82;
constexpr double kFullSlipDegrees = 5.0;

// The first update: the ready-to-fly start shows the aircraft's attitude at
// once; the misc file sets both seats' heading bug and course.
void FirstUpdate(InstrumentState& in, double now) {
    const GeneralFile general = ReadGeneralFile();
    in.clockMode = general.clockMode;
    if (general.readyToFly != 0) {
        in.gyroState = kGyroErected;
        in.displayedPitch = -ReadAVar(avar::PLANE_PITCH_DEGREES, unit::Degrees);
        in.displayedBank = ReadAVar(avar::PLANE_BANK_DEGREES, unit::Degrees);
    }
    if (const std::optional<MiscFile> misc = ReadMiscFile()) {
        for (int seat = 0; seat < 2; ++seat) {
            in.headingBug[seat] = misc->headingBug;
            in.course[seat] = misc->course;
        }
    }
    in.lastUpdateTime = now;
}

void ReadFrameValues(InstrumentState& in) {
    in.pitch = ReadAVar(avar::PLANE_PITCH_DEGREES, unit::Degrees);
    in.bank = ReadAVar(avar::PLANE_BANK_DEGREES, unit::Degrees);
    in.magneticHeading = ReadAVar(avar::PLANE_HEADING_DEGREES_MAGNETIC, unit::Degrees);
    in.trueHeading = ReadAVar(avar::PLANE_HEADING_DEGREES_TRUE, unit::Degrees);
    if (in.previousNegatedPitch == -1.0) in.previousNegatedPitch = -in.pitch;
    if (in.previousBank == -1.0) in.previousBank = in.bank;
    if (in.previousMagneticHeading == -1.0) in.previousMagneticHeading = in.magneticHeading;
    if (in.previousTrueHeading == -1.0) in.previousTrueHeading = in.trueHeading;
}

// The turn needle takes the heading difference unwrapped: passing 360/0
// between two frames deflects it fully for that frame. The first update
// after power-on has no time step and shows no turn.
void TurnAndSlip(InstrumentState& in, double dt) {
    in.turnRate = dt != 0.0 ? (in.trueHeading - in.previousTrueHeading) / dt : 0.0;
    WriteLVar(lvar::ADI_TURN, std::clamp(in.turnRate / kFullTurnRate, -1.0, 1.0));
    in.slip = ReadAVar(avar::INCIDENCE_BETA, unit::Degrees) / kFullSlipDegrees;
    WriteLVar(lvar::ADI_SLIP, std::clamp(in.slip, -1.0, 1.0));
}

void RememberFrameValues(InstrumentState& in) {
    in.previousNegatedPitch = -in.pitch;
    in.previousBank = in.bank;
    in.previousMagneticHeading = in.magneticHeading;
    in.previousTrueHeading = in.trueHeading;
}

}  // namespace

void UpdateAttitudeHeadingSystem(double now) {
    InstrumentState& in = g_instruments;
    if (in.lastUpdateTime == -1.0) FirstUpdate(in, now);
    ReadFrameValues(in);
    UpdateAttitudeGyro(now);
    const double dt = now - in.lastUpdateTime;
    // The gyro's OFF flag stands: it shows until the gyro has erected, not
    // only without power.
    if (AttitudeSystemPowered()) {
        TurnAndSlip(in, dt);
        ShowDirectGyroCompass();
        UpdateHeadingSystem(dt);
        WriteLVar(lvar::HSI_ROSE, in.gyroHeading);
        WriteHsiOutputs();
        UpdateSteeringBars();
    } else {
        WriteLVar(lvar::HSI_DIST_OFF, 1.0);
        WriteLVar(lvar::HSI_DIST_OFF_R, 1.0);
    }
    UpdateCockpitClocks(now);
    RememberFrameValues(in);
    ProcessHeadingKnobBindings(now);
    ProcessCourseKnobBindings(now);
    in.lastUpdateTime = now;
}
