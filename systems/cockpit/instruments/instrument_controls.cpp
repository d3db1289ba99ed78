// The switches, buttons and knobs of the flight instruments. Stepped
// controls write their named variable also when a limit held them.
#include "systems/cockpit/instruments/instrument_controls.h"

#include <cmath>

#include "platform/text.h"
#include "systems/cockpit/instruments/instrument_steps.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/registry/variable_registry.h"

namespace {

// The slots are the numbers handed to PlayControlSound; the two-element arrays are indexed by
// seat, front first.
constexpr int kCompassSwitchSlot = 45;
constexpr int kFastErectPressSlot = 51;
constexpr int kFastErectReleaseSlot = 52;
constexpr int kSteerModeSlot[2] = {63, 123};
constexpr int kNavModeSlot[2] = {64, 124};
constexpr int kClockTimerSlot[2] = {61, 122};
constexpr int kGuardOpenSlot = 10;
constexpr int kGuardCloseSlot = 11;
constexpr int kFlightDirectorSwitchSlot = 12;
constexpr double kMaxPitchTrim = 10.0;

// A dial step: one degree up, or 359 (one degree down); the dial runs 1 to
// 360, so a result of 0 shows 360.
double StepDial(double value, double step) {
    // Stepping down adds 359 instead of subtracting 1, so the sum never goes negative: 1 + 359
    // gives 0, shown as 360, and 360 + 359 gives 359.
    const double stepped = std::fmod(value + step, 360.0);
    return stepped == 0.0 ? 360.0 : stepped;
}

// Only the sign of direction counts, and the switch stays within -1 to 1. The light is updated
// after the step because ShowDirectGyroCompass reads the new position from the record.
void StepCompassSwitch(int direction) {
    std::int32_t& compassSwitch = g_instruments.compassSwitch;
    const std::int32_t before = compassSwitch;
    if (direction > 0 && compassSwitch < 1) ++compassSwitch;
    if (direction < 0 && compassSwitch > -1) --compassSwitch;
    // Switched up, the light comes on at once; switched down, it goes out in
    // the next powered frame.
    if (direction > 0) ShowDirectGyroCompass();
    WriteLVar(lvar::COMPASS_SW, compassSwitch);
    if (compassSwitch != before) PlayControlSound(kCompassSwitchSlot);
}

// The source values are ordered TACAN 0, NAV 1, NAV approach 2, and the selector stops at both
// ends without a sound. WriteHsiOutputs picks the receiver from this value.
void StepNavSource(int seat, int direction) {
    std::int32_t& source = g_instruments.navSource[seat];
    const std::int32_t before = source;
    if (direction > 0 && source < kSourceNavApproach) ++source;
    if (direction < 0 && source > kSourceTacan) --source;
    WriteLVar(SeatVariable(seat, lvar::NAV_MODE, lvar::NAV_MODE_R), source);
    if (source != before) PlayControlSound(kNavModeSlot[seat]);
}

// The limit is tested before the step is added, so the range holds exactly only for steps that
// land on it, as the callers' 1.0 does starting from 0. A step of 1.0 from 9.5 would reach 10.5.
void StepPitchTrim(int seat, double step) {
    double& trim = g_instruments.pitchTrim[seat];
    if (step > 0.0 && trim < kMaxPitchTrim) trim += step;
    if (step < 0.0 && trim > -kMaxPitchTrim) trim += step;
    WriteLVar(SeatVariable(seat, lvar::ADI_PTRIM, lvar::ADI_PTRIM_R), trim);
}

// The simulator's course keys change the same value and can leave it at 0; from there a step up
// gives 1 and a step down 359.
void StepCourse(int seat, double step) {
    double& course = g_instruments.course[seat];
    course = StepDial(course, step);
    WriteLVar(SeatVariable(seat, lvar::HSI_CRS, lvar::HSI_CRS_R), course);
}

void StepHeadingBug(int seat, double step) {
    double& bug = g_instruments.headingBug[seat];
    bug = StepDial(bug, step);
    WriteLVar(SeatVariable(seat, lvar::HSI_HDG, lvar::HSI_HDG_R), bug);
}

}  // namespace

// The release flag is ignored, so each call moves the switch one position.
void CompassSwitchUp(bool) { StepCompassSwitch(1); }
void CompassSwitchDown(bool) { StepCompassSwitch(-1); }

// Fast erect lasts only while the button is held: the press call sets it and the release call
// clears it.
void AdiFastErectButton(bool release) {
    g_instruments.fastErect = release ? 0 : 1;
    WriteLVar(lvar::ADI_FAST_ERECT, g_instruments.fastErect);
    PlayControlSound(release ? kFastErectReleaseSlot : kFastErectPressSlot);
}

void SteerModeToggle(int seat) {
    std::uint8_t& mode = g_instruments.steeringMode[seat];
    mode = mode != 0 ? 0 : 1;
    WriteLVar(SeatVariable(seat, lvar::STEER_MODE, lvar::STEER_MODE_R), mode);
    PlayControlSound(kSteerModeSlot[seat]);
}

void NavModeSelectorUp(int seat) { StepNavSource(seat, 1); }
void NavModeSelectorDown(int seat) { StepNavSource(seat, -1); }
void AdiPitchTrimUp(int seat) { StepPitchTrim(seat, 1.0); }
void AdiPitchTrimDown(int seat) { StepPitchTrim(seat, -1.0); }
void HsiCourseUp(int seat) { StepCourse(seat, 1.0); }
void HsiCourseDown(int seat) { StepCourse(seat, 359.0); }
void HsiHeadingUp(int seat) { StepHeadingBug(seat, 1.0); }
void HsiHeadingDown(int seat) { StepHeadingBug(seat, 359.0); }

// The clock's update turns the reset request (3) back into 0.
void ClockTimerButton(int seat) {
    // Presses lead from 0 (reset) to 1 (running), 2 (stopped) and 3 (reset request). RunTimer acts
    // on the state in the clocks' update; in state 2 it changes nothing, so the hand keeps its
    // reading.
    ++g_instruments.timerState[seat];
    PlayControlSound(kClockTimerSlot[seat]);
}

// The switch toggles also with its guard closed.
void FlightDirectorSwitchToggle() {
    std::uint8_t& on = g_instruments.attitudeSystemOn;
    on = on != 0 ? 0 : 1;
    // The variable is inverted against the record: 0.0 means the switch is on, 1.0 off.
    WriteLVar(lvar::FLT_DIR_SW, on != 0 ? 0.0 : 1.0);
    PlayControlSound(kFlightDirectorSwitchSlot);
}

// Closing the guard forces the switch on.
void FlightDirectorGuardToggle() {
    // The guard has no field in the record; its named variable is the only state, read here before
    // it is toggled.
    const bool open = text::SaturateInt32(ReadLVar(lvar::FLT_DIR_G)) != 0;
    WriteLVar(lvar::FLT_DIR_G, open ? 0.0 : 1.0);
    // Opening the guard leaves the switch as it was.
    if (!open) {
        PlayControlSound(kGuardOpenSlot);
        return;
    }
    PlayControlSound(kGuardCloseSlot);
    // Set whatever the switch position was, so the switch sound plays even if it was already on.
    g_instruments.attitudeSystemOn = 1;
    WriteLVar(lvar::FLT_DIR_SW, 0.0);
    PlayControlSound(kFlightDirectorSwitchSlot);
}
