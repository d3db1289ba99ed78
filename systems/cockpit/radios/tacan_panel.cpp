// The TACAN control heads. Every action writes its L:var at every press;
// the knobs click when their value changed, the band switch always. A new
// channel or band takes effect in the receiver's next frame.
#include "systems/cockpit/radios/tacan_panel.h"

#include "systems/cockpit/radios/radio_steps.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr int kTensSlot[2] = {97, 136};
constexpr int kUnitsSlot[2] = {98, 137};
constexpr int kBandSlot[2] = {99, 138};
constexpr int kModeSlot[2] = {100, 139};
constexpr std::int64_t kFirstChannel = 1;
constexpr std::int64_t kLastChannel = 126;

// Folds every non-zero seat to 1, so the result is a valid index into the two-element arrays.
int Seat(int seat) { return seat == 0 ? 0 : 1; }

// Stores and clicks only on a real change. The L:var is written from the stored value, so a
// refused step puts the panel's variable back to the channel in force.
void SetChannel(int s, std::int64_t channel, const int (&slot)[2]) {
    std::int32_t& current = g_tacan.channel[s];
    if (channel != current) {
        current = static_cast<std::int32_t>(channel);
        PlayControlSound(slot[s]);
    }
    WriteLVar(SeatVariable(s, lvar::TCN_CHAN, lvar::TCN_CHAN_R), current);
}

void StepTens(int seat, std::int64_t step) {
    const int s = Seat(seat);
    const std::int64_t stepped = g_tacan.channel[s] + step;
    // Only the limit in the direction of turning is tested. From 116 a step up gives 126 and from
    // 120 it is refused; from 5 a step down is refused, while 129, which the units knob can
    // produce, may still go down to 119.
    const bool allowed = step < 0 ? stepped >= kFirstChannel : stepped <= kLastChannel;
    SetChannel(s, allowed ? stepped : g_tacan.channel[s], kTensSlot);
}

// The units digit turns within its decade, without regard to the upper
// limit: from 120 one step down gives 129.
void StepUnits(int seat, std::int64_t step) {
    const int s = Seat(seat);
    const std::int64_t channel = g_tacan.channel[s];
    // The test looks at the channel before the step, so 1 refuses down and 126 or more refuses up.
    const bool allowed = step < 0 ? channel > kFirstChannel : channel < kLastChannel;
    std::int64_t turned = channel;
    if (allowed) {
        const std::int64_t tens = channel / 10;
        // The added 10 keeps the dividend from going negative, since % would keep the sign: 30
        // stepped down takes (0 - 1 + 10) % 10 = 9 and gives 39, and 39 stepped up returns to 30.
        const std::int64_t units = (channel - tens * 10 + step + 10) % 10;
        turned = tens * 10 + units;
    }
    SetChannel(s, turned, kUnitsSlot);
}

void StepMode(int seat, std::int32_t step) {
    const int s = Seat(seat);
    std::int32_t& mode = g_tacan.mode[s];
    const std::int32_t before = mode;
    // The selector stops at 0 and 4 without wrapping, and a press against a stop makes no click.
    if ((step < 0 && mode > 0) || (step > 0 && mode < 4)) mode += step;
    if (mode != before) PlayControlSound(kModeSlot[s]);
    WriteLVar(SeatVariable(s, lvar::TCN_PWR, lvar::TCN_PWR_R), mode);
}

void StepVolume(int seat, float step) {
    const int s = Seat(seat);
    // The helper tests the limit before it adds, so the knob ends exactly on 0 or 100 only because
    // volumes and steps are multiples of 5.
    StepVolumeKnob(g_tacan.volume[s], step, SeatVariable(s, lvar::TCN_VOL, lvar::TCN_VOL_R));
}

}  // namespace

void TacanChannelTensDown(int seat) { StepTens(seat, -10); }
void TacanChannelTensUp(int seat) { StepTens(seat, 10); }
void TacanChannelUnitsDown(int seat) { StepUnits(seat, -1); }
void TacanChannelUnitsUp(int seat) { StepUnits(seat, 1); }

void TacanToggleBand(int seat) {
    const int s = Seat(seat);
    std::int32_t& band = g_tacan.band[s];
    // Any non-zero band counts as Y and goes to X.
    band = band != 0 ? 0 : 1;
    PlayControlSound(kBandSlot[s]);
    WriteLVar(SeatVariable(s, lvar::TCN_BAND, lvar::TCN_BAND_R), band);
}

void TacanVolumeDown(int seat) { StepVolume(seat, -5.0f); }
void TacanVolumeUp(int seat) { StepVolume(seat, 5.0f); }
void TacanModeDown(int seat) { StepMode(seat, -1); }
void TacanModeUp(int seat) { StepMode(seat, 1); }
