// How a UHF radio hands its frequency to the simulator's COM radio.
#include "platform/gauge.h"
#include "systems/cockpit/radios/radio_steps.h"

namespace {

constexpr std::uint32_t kComRadioSetHz = 67361;

}  // namespace

bool PassesUhfBandTest(std::int64_t khz) {
    return (khz >= 118000 && khz <= 136975) || (khz >= 225000 && khz <= 399975);
}

void SendUhfFrequency(std::int64_t khz) {
    // The event value is in hertz: 399975 kHz goes out as 399975000, which fits 32 bits. Band
    // limits are left to the callers.
    gauge::trigger_key_event(kComRadioSetHz, static_cast<std::uint32_t>(khz * 1000));
}

std::int64_t UhfModeFrequency(const UhfRadioState& radio) {
    switch (radio.mode) {
        case 0:
            return radio.manualKhz;
        case 1:
            // The index relies on loading and stepping to keep the zero-based channel within the
            // presets.
            return radio.presetKhz[radio.channel];
        default:
            return kGuardKhz;
    }
}
