// The sound model's step of the flight-model frame.
#pragma once

// 9: the sound channels' play commands, volumes and pans.
void SoundEventFrame();
