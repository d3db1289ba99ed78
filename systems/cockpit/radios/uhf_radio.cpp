// The UHF radio of each seat: loaded on its first update, then kept in
// step with the simulator's COM radio and its receive-all switch while it
// is powered, switched on and the seat holds the radio.
#include "systems/cockpit/radios/uhf_radio.h"

#include "platform/gauge.h"
#include "platform/text.h"
#include "systems/cockpit/radios/comtcas_file.h"
#include "systems/cockpit/radios/radio_steps.h"
#include "systems/core/config/general_file.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr std::uint32_t kComStandbyGuard = 67362;
constexpr std::uint32_t kComInit = 66463;
constexpr std::uint32_t kReceiveAllSet = 66466;
constexpr std::int64_t kFallbackKhz = 122800;
constexpr std::int32_t kStartVolume = 50;

// A channel outside the 20 presets is refused, so that it never indexes
// past them; the current channel stays.
void ApplyFile(UhfRadioState& radio, const ComtcasFile& file) {
    for (int i = 0; i < file.presetCount; ++i) radio.presetKhz[i] = file.presetKhz[i];
    if (file.manualKhz) radio.manualKhz = static_cast<std::int32_t>(*file.manualKhz);
    if (file.channel && *file.channel < static_cast<std::uint32_t>(kUhfPresets))
        radio.channel = static_cast<std::int32_t>(*file.channel);
}

bool IsActive(const UhfRadioState& radio) {
    if (radio.seat == 0) return radio.hasCom != 0 && g_uhfRadio[1].override == 0;
    return radio.hasCom != 0 || radio.override != 0;
}

// The mode's frequency goes out when it changed and lies in a band; guard always does.
void KeepFrequency(UhfRadioState& radio) {
    const std::int64_t khz = UhfModeFrequency(radio);
    if (static_cast<std::int32_t>(khz) == radio.lastSentKhz) return;
    radio.lastSentKhz = static_cast<std::int32_t>(khz);
    if (radio.mode == 2 || PassesUhfBandTest(khz)) SendUhfFrequency(khz);
}

// Receive-all is on with the function selector at 2 only.
void KeepReceiveAll(const UhfRadioState& radio) {
    const bool on = text::SaturateInt32(ReadAVar(avar::COM_RECIEVE_ALL, unit::Bool)) != 0;
    if (radio.functionSelector != 2 && on) gauge::trigger_key_event(kReceiveAllSet, 0);
    if (radio.functionSelector == 2 && !on) gauge::trigger_key_event(kReceiveAllSet, 1);
}

}  // namespace

void LoadUhfRadio(UhfRadioState& radio) {
    const int seat = static_cast<int>(radio.seat);
    const bool readyToFly = ReadGeneralFile().readyToFly != 0;
    if (const std::optional<ComtcasFile> file = ReadComtcasFile()) ApplyFile(radio, *file);
    WriteLVar(SeatVariable(seat, lvar::UHFCOMFREQ, lvar::UHFCOMFREQ_R), radio.manualKhz);
    WriteLVar(SeatVariable(seat, lvar::UHFCOMCHAN, lvar::UHFCOMCHAN_R), radio.channel + 1);
    radio.functionSelector = readyToFly ? 1 : 0;
    radio.squelch = readyToFly ? 1 : 0;
    WriteLVar(SeatVariable(seat, lvar::UHFCOM_PWR, lvar::UHFCOM_PWR_R), radio.functionSelector);
    WriteLVar(SeatVariable(seat, lvar::UHFCOM_SQUELCH, lvar::UHFCOM_SQUELCH_R), radio.squelch);
    radio.lastSentKhz = radio.manualKhz;
    if (radio.hasCom != 0) {
        if (PassesUhfBandTest(radio.manualKhz))
            SendUhfFrequency(radio.manualKhz);
        else
            SendUhfFrequency(kFallbackKhz);
    }
    gauge::trigger_key_event(kComStandbyGuard, static_cast<std::uint32_t>(kGuardKhz * 1000));
    gauge::trigger_key_event(kComInit, 0);
    radio.volume = kStartVolume;
    WriteLVar(SeatVariable(seat, lvar::UHFCOM_VOL, lvar::UHFCOM_VOL_R), kStartVolume);
    for (lvar::Index v : {lvar::INTER_VOL, lvar::COMM_VOL, lvar::INTER_VOL_R, lvar::COMM_VOL_R})
        WriteLVar(v, kStartVolume);
}

void UpdateUhfRadio(UhfRadioState& radio, double now) {
    if (radio.initTime == -1.0) {
        LoadUhfRadio(radio);
        radio.initTime = now;
    }
    radio.active = IsActive(radio) ? 1 : 0;
    if (!(radio.supplyPower > 0.0) || radio.functionSelector < 1 || radio.active == 0) return;
    KeepFrequency(radio);
    KeepReceiveAll(radio);
}
