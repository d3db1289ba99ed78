// The NAV control panels and the NAV transfer switch. Volume knobs write
// their L:var at every press and do not click; the frequency knobs click
// when the frequency changed and always turn their knob-position counter.
// The tuning range is 108.00 to 117.95 MHz: a step that would leave it is
// refused.
#include "systems/cockpit/radios/nav_panel.h"

#include "platform/text.h"
#include "systems/cockpit/radios/radio_steps.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr int kMarkerTestSlot[2] = {102, 141};
constexpr int kMhzKnobSlot[2] = {103, 142};
constexpr int kKhzKnobSlot[2] = {104, 143};
constexpr int kNavTransferSlot = 55;
constexpr std::int64_t kLowestFrequency = 10800;   // 108.00 MHz in 10 kHz units
constexpr std::int64_t kHighestFrequency = 11795;  // 117.95 MHz

int Seat(int seat) { return seat == 0 ? 0 : 1; }

// The knob's position counter 0..9, as the L:var holds it, one step round.
void TurnKnob(lvar::Index knob, std::int64_t step) {
    const std::int64_t turned = (text::SaturateInt32(ReadLVar(knob)) + step) % 10;
    WriteLVar(knob, static_cast<double>(turned < 0 ? turned + 10 : turned));
}

void StepFrequency(int seat, std::int64_t step, const int (&slot)[2], lvar::Index knob,
                   lvar::Index knobRear) {
    const int s = Seat(seat);
    std::uint32_t& frequency = g_navReceiver.frequency[s];
    const std::int64_t stepped = static_cast<std::int64_t>(frequency) + step;
    const bool allowed = step < 0 ? stepped >= kLowestFrequency : stepped <= kHighestFrequency;
    if (allowed) {
        frequency = static_cast<std::uint32_t>(stepped);
        PlayControlSound(slot[s]);
    }
    WriteLVar(SeatVariable(s, lvar::NAV_FREQ, lvar::NAV_FREQ_R), frequency);
    TurnKnob(SeatVariable(s, knob, knobRear), step < 0 ? 9 : 1);
}

void StepNavVolume(int seat, std::int32_t step) {
    const int s = Seat(seat);
    StepVolumeKnob(g_navReceiver.navVolume[s], step, SeatVariable(s, lvar::NAV_ILS_VOL, lvar::NAV_ILS_VOL_R));
}

void StepMarkerVolume(int seat, std::int32_t step) {
    const int s = Seat(seat);
    StepVolumeKnob(g_navReceiver.markerVolume[s], step,
                   SeatVariable(s, lvar::NAV_MB_VOL, lvar::NAV_MB_VOL_R));
}

}  // namespace

void NavAudioVolumeDown(int seat) { StepNavVolume(seat, -5); }
void NavAudioVolumeUp(int seat) { StepNavVolume(seat, 5); }
void MarkerVolumeDown(int seat) { StepMarkerVolume(seat, -5); }
void MarkerVolumeUp(int seat) { StepMarkerVolume(seat, 5); }

void NavFreqMhzDown(int seat) {
    StepFrequency(seat, -100, kMhzKnobSlot, lvar::NAV_FREQ_KN100, lvar::NAV_FREQ_KN100_R);
}
void NavFreqMhzUp(int seat) {
    StepFrequency(seat, 100, kMhzKnobSlot, lvar::NAV_FREQ_KN100, lvar::NAV_FREQ_KN100_R);
}
void NavFreqKhzDown(int seat) {
    StepFrequency(seat, -5, kKhzKnobSlot, lvar::NAV_FREQ_KN5, lvar::NAV_FREQ_KN5_R);
}
void NavFreqKhzUp(int seat) {
    StepFrequency(seat, 5, kKhzKnobSlot, lvar::NAV_FREQ_KN5, lvar::NAV_FREQ_KN5_R);
}

// Every call toggles, the release of the click too.
void NavMarkerTestToggle(int seat, bool) {
    const int s = Seat(seat);
    std::uint8_t& test = g_markerTest[s];
    test = test != 0 ? 0 : 1;
    PlayControlSound(kMarkerTestSlot[s]);
    WriteLVar(SeatVariable(s, lvar::NAV_MB_TEST, lvar::NAV_MB_TEST_R), test);
}

void NavTransferToggle() {
    std::int32_t& seat = g_navReceiver.commandingSeat;
    seat = seat != 0 ? 0 : 1;
    WriteLVar(lvar::NAVXFER_SW, seat);
    PlayControlSound(kNavTransferSlot);
}
