/*
 * Synthesises the control clicks in memory and pairs each with the path it is installed under. The
 * position in the name table is the only input to the synthesis, so moving an entry gives that
 * name another pitch and length. No random or stored state is involved, so the same index gives
 * the same samples on each call. Nothing here writes to disk: the caller receives the encoded
 * bytes.
 */
#include "host/devices/click_sounds.h"

#include <cmath>

#include "host/devices/wav.h"

namespace simhost {

// Keep as many entries as kClickSoundCount: a missing one would be a null pointer, which
// ClickSoundFiles would then append to a string.
const char* const kClickSoundNames[kClickSoundCount] = {
    "switch_metal_small_001_1.wav",
    "switch_metal_small_001_2.wav",
    "switch_metal_small_002.wav",
    "switch_metal_small_003.wav",
    "switch_metal_small_004.wav",
    "switch_metal_small_005_1.wav",
    "switch_metal_small_005_2.wav",
    "switch_metal_small_005_3.wav",
    "switch_metal_small_005_4.wav",
    "switch_metal_large_001.wav",
    "switch_metal_large_002_1.wav",
    "switch_metal_large_002_2.wav",
    "switch_metal_large_003_1.wav",
    "switch_metal_large_003_2.wav",
    "switch_spring_loaded_metal_large_001.wav",
    "switch_spring_loaded_metal_large_001_release.wav",
    "switch_plastic_cover_001_opening.wav",
    "switch_plastic_cover_001_closing.wav",
    "switch_plastic_cover_002_opening.wav",
    "switch_plastic_cover_002_closing.wav",
    "selector_switch_metal_small_001_1.wav",
    "selector_switch_metal_small_001_2.wav",
    "selector_switch_metal_small_001_3.wav",
    "selector_switch_metal_small_001_4.wav",
    "selector_switch_metal_small_002_1.wav",
    "rotary_switch_metal_small_001_1.wav",
    "rotary_switch_metal_small_001_2.wav",
    "button_metal_small_006_press_and_release.wav",
    "button_metal_small_001_press_and_release.wav",
    "button_metal_small_003_press_and_release.wav",
    "button_metal_small_004_press_and_release.wav",
    "button_plastic_small_001_1_press.wav",
    "button_plastic_small_001_2_press.wav",
    "button_plastic_small_002_1_press.wav",
    "button_plastic_small_003_2_press.wav",
    "button_plastic_small_003_2_release.wav",
    "button_plastic_small_004_1_release.wav",
    "button_plastic_small_004_3_release.wav",
    "button_plastic_small_003_1_press_and_release.wav",
    "button_plastic_small_003_2_press_and_release.wav",
    "handle_metal_large_001_pull.wav",
    "handle_metal_spring_loaded_001_pull.wav",
    "handle_metal_spring_loaded_001_retract.wav",
    "switch_spring_loaded_metal_large_001_engaged.wav",
    "switch_spring_loaded_metal_large_001_return.wav",
};

// The index is not checked; ClickSoundFiles passes 0 to 44. Index 44 gives 0.32 s, which is 3528
// samples, at 3440 Hz, still below half the sample rate, above which a tone would fold back to a
// lower pitch.
std::vector<std::uint8_t> ClickSoundWav(int index) {
    constexpr std::uint32_t kRate = 11025;
    constexpr double kPi = 3.14159265358979323846;
    const double seconds = 0.100 + 0.005 * index;
    const double pitchHz = 800.0 + 60.0 * index;
    const std::size_t count = static_cast<std::size_t>(std::lround(seconds * kRate));
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The sine starts at zero and the envelope falls by a factor e every 12 ms. After 100 ms
        // about 3 of the 12000 are left, so even the shortest file ends without an audible cut.
        // The peak stays inside the 16-bit range, so the cast loses nothing.
        samples[i] = static_cast<std::int16_t>(
            std::lround(12000.0 * std::exp(-t / 0.012) * std::sin(2.0 * kPi * pitchHz * t)));
    }
    return EncodeWav(samples, kRate);
}

std::vector<InstalledFile> ClickSoundFiles() {
    std::vector<InstalledFile> files;
    // One index picks both the name and the sound, which keeps them matched.
    for (int i = 0; i < kClickSoundCount; ++i)
        files.push_back({std::string(kClickSoundFolder) + "/" + kClickSoundNames[i], ClickSoundWav(i)});
    return files;
}

}  // namespace simhost
