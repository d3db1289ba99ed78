// The sound channels that the aircraft's sound gauge plays: channel n (1 to
// 41) has a play variable XMLSNDn (1 start, 2 play, 3 stop), a volume
// variable XMLSNDn_VOL in hundredths of a decibel (0 full, -10000 silent)
// and, for nine of them, a pan variable XMLSNDn_PAN (-10000 full left,
// 10000 full right). Each is written as a double with unit "enum".
#pragma once

#include "interface/sentinels.h"

constexpr int kSoundChannels = 41;

// The play commands.
constexpr double kSoundStart = 1.0;  // a one-shot from its beginning
constexpr double kSoundPlay = 2.0;   // written in every frame while it lasts
constexpr double kSoundStop = 3.0;

constexpr double kSilence = sentinel::kSilentVolume;

// channel is 1..41.
void SetChannelPlay(int channel, double command);
void SetChannelVolume(int channel, double volume);
void SetChannelPan(int channel, double pan);
// The play variable as the gauge has it now, written earlier in this frame or not.
double ReadChannelPlay(int channel);

// -10000 to the volume variable of every channel, in ascending order.
void SilenceAllChannels();
