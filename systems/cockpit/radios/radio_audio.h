// What the radios' tones share: the level a volume knob and its audio-panel
// knob give, the kit volume that level plays at, and the release of a sound.
#pragma once

#include <cstdint>

#include "platform/soundkit.h"

// trunc(powf(product, 0.3) x 25.13) in single precision, product being the
// panel volume times the audio-panel knob, scaled so that 100 gives 100;
// 0 for a product that is not positive, and never above 100.
std::int32_t ToneLevel(float product);
// The kit volume of a level in hundredths of a decibel, (level - 100) x
// 100, while the simulation runs and the user's eye is in the cockpit
// view; -20000 (silent) otherwise.
std::int32_t ToneVolume(std::int32_t level);
// A sound that plays is stopped and rewound.
void StopIfPlaying(soundkit::Sound* sound);
// Stops, rewinds and releases the sound, and clears the handle.
void StopAndRelease(soundkit::Sound*& sound);
