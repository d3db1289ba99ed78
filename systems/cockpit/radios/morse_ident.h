// Station idents as Morse-code tones: 1350 Hz, 16-bit stereo at 44100
// frames per second, in units of 0.1 s (4410 frames), handed to the gauge
// sound kit as a WAV image in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/soundkit.h"

inline constexpr std::uint32_t kMorseUnitFrames = 4410;

// Appends one unit of tone (on = 1) or silence (on = 0): left and right sample of each frame.
void MorseTone(std::vector<std::int16_t>& samples, int on);
// Appends the whole ident: dots of 1 unit and dashes of 3, each followed by
// 1 unit of silence, 2 more units after each character and 4 after the
// last. Letters of either case and digits have codes; any other character
// adds only its gap.
void MorseEncode(std::vector<std::int16_t>& samples, const char* ident);
// Builds the ident's WAV image and stores the kit's handle in out (null
// when the kit refuses it).
void CreateMorseSound(const char* ident, soundkit::Sound** out);
