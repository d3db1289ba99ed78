// The UHF radio panels. Each action steps one field within its limits,
// clicks when the field changed, re-derives what the change means for the
// simulator and writes the field's L:var; a press that a limit held still
// re-derives and writes.
#include "systems/cockpit/radios/uhf_panel.h"

#include <algorithm>
#include <limits>

#include "platform/gauge.h"
#include "systems/cockpit/radios/radio_steps.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr int kFrequencySlot[2] = {90, 129};
constexpr int kChannelSlot[2] = {91, 130};
constexpr int kFunctionSlot[2] = {92, 131};
constexpr int kModeSlot[2] = {93, 132};
constexpr int kSquelchSlot[2] = {94, 133};
constexpr int kComTransferSlot = 54;
constexpr std::uint32_t kReceiveAllSet = 66466;

int Seat(int seat) { return seat == 0 ? 0 : 1; }

// With power and the radio in the given mode, the mode's frequency counts
// as sent, and goes out while the seat holds the radio (guard needs no band).
void Resend(UhfRadioState& radio, std::int32_t mode) {
    if (!(radio.supplyPower > 0.0) || radio.mode != mode) return;
    const std::int64_t khz = UhfModeFrequency(radio);
    radio.lastSentKhz = static_cast<std::int32_t>(khz);
    if (radio.active != 0 && (mode == 2 || PassesUhfBandTest(khz))) SendUhfFrequency(khz);
}

std::int64_t Mod(std::int64_t a, std::int64_t m) {
    const std::int64_t r = a % m;
    return r < 0 ? r + m : r;
}

// The digit of `modulus / 10` turned by `step` within its place, the other digits kept.
std::int64_t TurnDigit(std::int64_t f, std::int64_t modulus, std::int64_t step) {
    return f - Mod(f, modulus) + Mod(f + step, modulus);
}

void SetManual(int s, std::int64_t khz) {
    UhfRadioState& radio = g_uhfRadio[s];
    const std::int32_t before = radio.manualKhz;
    radio.manualKhz = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        khz, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    if (radio.manualKhz != before) PlayControlSound(kFrequencySlot[s]);
    Resend(radio, 0);
    WriteLVar(SeatVariable(s, lvar::UHFCOMFREQ, lvar::UHFCOMFREQ_R), radio.manualKhz);
}

void TurnManualDigit(int seat, std::int64_t modulus, std::int64_t step) {
    const int s = Seat(seat);
    SetManual(s, TurnDigit(g_uhfRadio[s].manualKhz, modulus, step));
}

// One step of a field within 0..high, a click when it changed, then what
// the change means for the simulator, then the field's L:var (the field
// plus `shown`: the channel shows 1 to 20).
template <typename Rederive>
void StepField(int s, std::int32_t UhfRadioState::*field, std::int32_t step, std::int32_t high,
               const int (&slot)[2], Rederive rederive, lvar::Index variable, lvar::Index variableRear,
               std::int32_t shown = 0) {
    UhfRadioState& radio = g_uhfRadio[s];
    std::int32_t& value = radio.*field;
    const std::int32_t before = value;
    value = std::clamp(value + step, 0, high);
    if (value != before) PlayControlSound(slot[s]);
    rederive(radio);
    WriteLVar(SeatVariable(s, variable, variableRear), value + shown);
}

void StepMode(int seat, std::int32_t step) {
    StepField(
        Seat(seat), &UhfRadioState::mode, step, 2, kModeSlot, [](UhfRadioState& r) { Resend(r, r.mode); },
        lvar::UHFCOM_MODE, lvar::UHFCOM_MODE_R);
}

void StepChannel(int seat, std::int32_t step) {
    StepField(
        Seat(seat), &UhfRadioState::channel, step, 19, kChannelSlot, [](UhfRadioState& r) { Resend(r, 1); },
        lvar::UHFCOMCHAN, lvar::UHFCOMCHAN_R, 1);
}

// Leaving position 2 switches receive-all off, reaching it switches it on.
void StepFunction(int seat, std::int32_t step) {
    const auto receiveAll = [step](UhfRadioState& r) {
        if (r.active == 0 || !(r.supplyPower > 0.0)) return;
        const bool guard = r.functionSelector == 2;
        if (step < 0 && !guard) gauge::trigger_key_event(kReceiveAllSet, 0);
        if (step > 0 && guard) gauge::trigger_key_event(kReceiveAllSet, 1);
    };
    StepField(Seat(seat), &UhfRadioState::functionSelector, step, 3, kFunctionSlot, receiveAll,
              lvar::UHFCOM_PWR, lvar::UHFCOM_PWR_R);
}

void StepVolume(int seat, std::int32_t step) {
    const int s = Seat(seat);
    StepVolumeKnob(g_uhfRadio[s].volume, step, SeatVariable(s, lvar::UHFCOM_VOL, lvar::UHFCOM_VOL_R));
}

}  // namespace

void UhfFreqHundredsDown(int seat) {
    const int s = Seat(seat);
    const std::int64_t f = g_uhfRadio[s].manualKhz;
    SetManual(s, f - 100000 > 100000 ? f - 100000 : f);
}

void UhfFreqHundredsUp(int seat) {
    const int s = Seat(seat);
    const std::int64_t f = g_uhfRadio[s].manualKhz;
    SetManual(s, f + 100000 < 999975 ? f + 100000 : f);
}

void UhfFreqTensDown(int seat) { TurnManualDigit(seat, 100000, 90000); }
void UhfFreqTensUp(int seat) { TurnManualDigit(seat, 100000, 10000); }
void UhfFreqUnitsDown(int seat) { TurnManualDigit(seat, 10000, 9000); }
void UhfFreqUnitsUp(int seat) { TurnManualDigit(seat, 10000, 1000); }
void UhfFreqTenthsDown(int seat) { TurnManualDigit(seat, 1000, 900); }
void UhfFreqTenthsUp(int seat) { TurnManualDigit(seat, 1000, 100); }
void UhfFreqStepDown(int seat) { TurnManualDigit(seat, 100, 75); }
void UhfFreqStepUp(int seat) { TurnManualDigit(seat, 100, 25); }
void UhfChannelDown(int seat) { StepChannel(seat, -1); }
void UhfChannelUp(int seat) { StepChannel(seat, 1); }
void UhfFunctionDown(int seat) { StepFunction(seat, -1); }
void UhfFunctionUp(int seat) { StepFunction(seat, 1); }
void UhfModeDown(int seat) { StepMode(seat, -1); }
void UhfModeUp(int seat) { StepMode(seat, 1); }
void UhfVolumeDown(int seat) { StepVolume(seat, -5); }
void UhfVolumeUp(int seat) { StepVolume(seat, 5); }

void UhfSquelchToggle(int seat) {
    const int s = Seat(seat);
    UhfRadioState& radio = g_uhfRadio[s];
    radio.squelch = radio.squelch != 0 ? 0 : 1;
    PlayControlSound(kSquelchSlot[s]);
    WriteLVar(SeatVariable(s, lvar::UHFCOM_SQUELCH, lvar::UHFCOM_SQUELCH_R), radio.squelch);
}

// The stored preset lives in memory only.
void UhfPresetStore(int seat) {
    UhfRadioState& radio = g_uhfRadio[Seat(seat)];
    if (radio.mode != 1 || !(radio.supplyPower > 0.0) || !PassesUhfBandTest(radio.manualKhz)) return;
    radio.presetKhz[radio.channel] = static_cast<std::uint32_t>(radio.manualKhz);
    radio.lastSentKhz = radio.manualKhz;
    if (radio.active != 0) SendUhfFrequency(radio.manualKhz);
}

void ComTransferToggle() {
    UhfRadioState& front = g_uhfRadio[0];
    front.hasCom = front.hasCom != 0 ? 0 : 1;
    g_uhfRadio[1].hasCom = front.hasCom != 0 ? 0 : 1;
    PlayControlSound(kComTransferSlot);
    WriteLVar(lvar::COMXFER_SW, front.hasCom != 0 ? 0.0 : 1.0);
}
