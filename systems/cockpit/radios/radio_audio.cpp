/*
 * Turns a volume product into a 0 to 100 level and that level into a kit volume, muted according
 * to the shared pause and view state, and stops sounds so that they are left rewound.
 */
#include "systems/cockpit/radios/radio_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

constexpr std::int32_t kMuted = -20000;
constexpr std::int32_t kFullLevel = 100;

}  // namespace

std::int32_t ToneLevel(float product) {
    // Written as a negated test so that a NaN also gives 0.
    if (!(product > 0.0f)) return 0;
    // A product of 50 gives 81.
    return std::min(text::SaturateInt32(powf(product, 0.3f) * 25.13f), kFullLevel);
}

std::int32_t ToneVolume(std::int32_t level) {
    const SharedStateBlock* shared = g_lifeCycle.sharedState;
    const bool heard = shared != nullptr && shared->paused == 0 && shared->eyeInCockpit != 0;
    return heard ? (level - kFullLevel) * 100 : kMuted;
}

void StopIfPlaying(soundkit::Sound* sound) {
    if (sound == nullptr || !soundkit::IsPlaying(sound)) return;
    soundkit::Stop(sound);
    soundkit::SetPosition(sound, 0);
}

void StopAndRelease(soundkit::Sound*& sound) {
    if (sound == nullptr) return;
    if (soundkit::IsPlaying(sound)) soundkit::Stop(sound);
    soundkit::SetPosition(sound, 0);
    sound = soundkit::Release(sound);
}
