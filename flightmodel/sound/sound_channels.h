// The sound channels that the aircraft's sound gauge plays: channel n (1 to
// 41) has a volume variable XMLSNDn_VOL in hundredths of a decibel, 0 full,
// -10000 silent.
#pragma once

// -10000 to the volume variable of every channel, in ascending order.
void SilenceAllChannels();
