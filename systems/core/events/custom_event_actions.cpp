/*
 * Carries out cockpit clicks by changing shared records, cockpit variables and simulator data, or
 * by sending key events, mostly with a control sound. Nothing is remembered here: latches, arming
 * times, override flags and clock offsets live in global records that outlast the call. A seat or
 * side of 0 means the front seat or engine 1, and 1 the rear seat or engine 2.
 */
#include "systems/core/events/custom_event_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "interface/sys_exports.h"
#include "platform/gauge.h"
#include "platform/simconnect.h"
#include "platform/text.h"
#include "systems/cockpit/instruments/instrument_records.h"
#include "systems/cockpit/radios/nav_panel.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/connection/connection_records.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/events/event_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace custom_event {
namespace {

constexpr std::uint32_t kGearToggleKey = 65570;
constexpr std::uint32_t kEmergencyGearKey = 66726;
// A second click within this time of the arming one works an engine flag on the ground.
constexpr double kDoubleClickSeconds = 1.0;
constexpr double kAltimeterMinInHg = 28.0;
constexpr double kAltimeterMaxInHg = 32.0;
constexpr int kCompassLight = 47;

// The frame's clock; while it is not bound, the time of the last frame.
double SimulationNow() {
    const simfn::GetElapsedSimTimeSecFn clock = g_lifeCycle.simulator.GetElapsedSimTimeSec;
    return clock != nullptr ? clock() : g_frame.lastFrameTime;
}

void Flip(std::int32_t& flag) { flag = flag == 0 ? 1 : 0; }

void StepAltimeterSetting(int seat, int direction) {
    const lvar::Index variable = seat == 0 ? lvar::ALT_BARO : lvar::ALT_BARO_R;
    // Counting in whole hundredths keeps rounding errors from adding up over many clicks: a stored
    // 29.919999 counts as 2992, and one step down gives 29.91.
    const double hundredths = text::SaturateInt32(std::round(ReadLVar(variable) * 100.0));
    // A down step at 28.00 would give 27.99 and is held at 28.00; up steps stop at 32.00 in the
    // same way.
    const double setting = direction < 0 ? std::max((hundredths - 1.0) * 0.01, kAltimeterMinInHg)
                                         : std::min((hundredths + 1.0) * 0.01, kAltimeterMaxInHg);
    WriteLVar(variable, setting);
    // The simulator receives the same limited value as the cockpit variable, as one double.
    simconnect::SetDataOnSimObject(g_lifeCycle.simConnect, seat == 0 ? scid::kDefFrontAltimeter : scid::kDefRearAltimeter,
                                   simconnect::OBJECT_ID_USER, 0, 0, sizeof setting, &setting);
}

// The override flag is one switch shared by the three radios of the rear cockpit.
void SetComNavOverride(std::uint8_t on) {
    g_uhfRadio[1].override = on;
    g_navReceiver.override = on;
    g_tacan.override = on;
}

}  // namespace

void EngineFlagClick(int side) {
    CustomEventLatches& latches = g_customEventLatches;
    std::int32_t& flag = side == 0 ? latches.engineFlag7 : latches.engineFlag8;
    double& armTime = side == 0 ? latches.engineArmTime7 : latches.engineArmTime8;
    if (ReadAVar(avar::SIM_ON_GROUND, unit::Bool) == 0.0) {
        Flip(flag);
        return;
    }
    const double now = SimulationNow();
    // The flip keeps the arming time. Ground clicks at 10.0, 10.4 and 10.8 s arm, flip and flip
    // back; one at 11.2 s is past the second and arms again.
    if (now - armTime < kDoubleClickSeconds) {
        Flip(flag);
    } else {
        armTime = now;
    }
}

// The latch is set, not counted, so several clicks before CustomInput reads it act as one.
void OneShotButton5() {
    g_customEventLatches.latch5 = 1;
    PlayControlSound(46);
    PlayControlSound(116);
}

void OneShotButton6() {
    g_customEventLatches.latch6 = 1;
    PlayControlSound(47);
    PlayControlSound(117);
}

void OneShotButton10() {
    g_customEventLatches.latch10 = 1;
    PlayControlSound(60);
    PlayControlSound(121);
}

void ToggleButton9() {
    // Unlike the one-shot buttons this flips, so a second click before the latch is read takes the
    // first one back.
    Flip(g_customEventLatches.latch9);
    PlayControlSound(62);
}

void GearWarningSilence() {
    g_customEventLatches.latch11 = 1;
    // The tone is marked silenced only in state 0, so a press at another time cannot mute a later
    // warning. The latch is set either way.
    if (g_warningTone.toneState == 0) g_warningTone.silenced = 1;
    PlayControlSound(58);
}

void EmergencyGearHandle() { gauge::trigger_key_event(kEmergencyGearKey, 0); }
void GearLever() { gauge::trigger_key_event(kGearToggleKey, 0); }

void AltimeterSettingDown(int seat) { StepAltimeterSetting(seat, -1); }
void AltimeterSettingUp(int seat) { StepAltimeterSetting(seat, 1); }

void MagneticCompassLight() {
    // The value is cut to an integer first, so 0.5 still counts as off and the click switches the
    // light on.
    const float on = text::SaturateInt32(ReadLVar(lvar::MAG_COMP_LT)) == 0 ? 1.0f : 0.0f;
    WriteLVar(lvar::MAG_COMP_LT, on);
    SetLightValue(kCompassLight, on);
    PlayControlSound(67);
}

void NavTransferSwitch() {
    NavTransferToggle();
    g_tacan.commandingSeat = g_tacan.commandingSeat == 0 ? 1 : 0;
}

void ComNavOverrideSwitch() {
    // The NAV receiver's flag decides for all three radios, which therefore agree after each
    // click.
    const std::uint8_t on = g_navReceiver.override == 0 ? 1 : 0;
    SetComNavOverride(on);
    WriteLVar(lvar::COMNAV_ORIDE, on);
    PlayControlSound(118);
}

// The guard row 0x110da takes this as its extra action; it touches only the three flags, with no
// variable or sound.
void ClearComNavOverride() { SetComNavOverride(0); }

// A counter of minutes; it stops at the ends of its range instead of overflowing.
void ClockOffsetDown(int seat) {
    std::int32_t& offset = g_instruments.clockOffsetMinutes[seat];
    if (offset > INT32_MIN) --offset;
}

void ClockOffsetUp(int seat) {
    std::int32_t& offset = g_instruments.clockOffsetMinutes[seat];
    if (offset < INT32_MAX) ++offset;
}

// Both seats' cards click the same two slots.
void UhfChannelCardToggle(int seat) {
    const lvar::Index card = seat == 0 ? lvar::UHFCOM_CHCARD : lvar::UHFCOM_CHCARD_R;
    const bool shown = text::SaturateInt32(ReadLVar(card)) == 0;
    WriteLVar(card, shown ? 1.0 : 0.0);
    PlayControlSound(shown ? 96 : 95);
}

void TacanTestButton(int seat, bool release) {
    // Both press and release must arrive here, or the lamp button stays held.
    g_tacan.lampButton[seat] = release ? 0 : 1;
    if (!release) PlayControlSound(seat == 0 ? 101 : 140);
}

}  // namespace custom_event
