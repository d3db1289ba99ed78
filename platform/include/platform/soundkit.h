// The gauge sound kit: sounds from WAV files or from WAV data in memory,
// played from the start with a loop flag and a volume in hundredths of a
// decibel (0 full, -10000 silent).
#pragma once

#include <cstddef>
#include <cstdint>

namespace soundkit {

struct Sound;  // owned by the simulator's sound kit

// Opens a WAV file (Windows path, relative to the current directory); a file
// already opened under the same path (compared without regard to case) is
// reused. Null when it cannot be read.
Sound* OpenWav(const char* path, int flags);
// A sound from a WAV image in memory; the kit keeps its own copy. Null on failure.
Sound* CreateFromMemory(const void* wav, std::size_t size);
// Plays from the current position; the volume is applied only within -10000..0.
bool Play(Sound* sound, bool loop, std::int32_t volume);
// Volumes below -10000 are taken as -10000.
bool SetVolume(Sound* sound, std::int32_t volume);
bool IsPlaying(Sound* sound);
bool Stop(Sound* sound);
std::uint32_t GetPosition(Sound* sound);  // bytes of sample data played
bool SetPosition(Sound* sound, std::uint32_t bytes);
// Releases the sound; returns null for the caller to store.
Sound* Release(Sound* sound);

}  // namespace soundkit
