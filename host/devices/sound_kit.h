// The gauge sound kit: sounds from WAV files or from WAV images in memory
// (kept as a copy), played from their current position with a loop flag and
// a volume in hundredths of a decibel. Playing advances with the simulation
// clock: the play position moves by the WAV's byte rate, a looping sound
// wraps, a one-shot stops at its end and rewinds. Every call is recorded as
// a "sound" event. A sound is freed when its last reference is released; a
// module holds it by its handle number, which no later sound gets, so a
// released handle stays dead. Sounds made from memory can also be written
// out as WAV files, each named by its handle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/devices/wav.h"
#include "simhost/event_log.h"

namespace simhost {

class SoundKit {
public:
    struct Sound {
        std::int64_t handle;         // 1, 2, ... in creation order; what the module holds
        std::string file;            // "" for a sound made from memory
        std::vector<std::uint8_t> image;  // the WAV image (a copy for sounds from memory)
        WavInfo wav;
        std::int32_t volume = 0;
        bool loop = false;
        bool playing = false;
        std::uint32_t basePosition = 0;  // bytes: where playing started, or the position while stopped
        double playStart = 0.0;          // simulation seconds
        int references = 1;
    };

    SoundKit(EventLog& log, std::function<double()> now, std::function<double()> simSeconds)
        : log_(log), now_(std::move(now)), simSeconds_(std::move(simSeconds)) {}

    // From now on each sound made from memory is also written to
    // folder/<handle>.wav; its "create" event names the file as `wav`,
    // relative to the folder's parent.
    void WriteCreatedSoundsTo(std::filesystem::path folder) { createdFolder_ = std::move(folder); }

    void* OpenFile(const char* nativePath);
    void* CreateFromMemory(const void* wav, std::size_t size);
    bool Play(void* sound, bool loop, std::int32_t volume, bool applyVolume);
    bool SetVolume(void* sound, std::int32_t volume);
    bool IsPlaying(void* sound);
    bool Stop(void* sound);
    std::uint32_t Position(void* sound);
    bool SetPosition(void* sound, std::uint32_t bytes);
    void Release(void* sound);

    // The sounds not yet released, in creation order.
    const std::vector<std::unique_ptr<Sound>>& Sounds() const { return sounds_; }

private:
    Sound* Live(void* handle);
    void* Add(std::unique_ptr<Sound> sound);
    std::uint32_t Current(const Sound& s) const;  // the play position by the clock
    void Settle(Sound& s);                         // ends a one-shot that ran out
    void Record(const Sound& s, const char* action, bool withVolume, const std::string& wav = {});
    // The file written for a sound made from memory; empty when none is
    // wanted or it cannot be written.
    std::string WriteCreated(const Sound& s) const;

    EventLog& log_;
    std::function<double()> now_;
    std::function<double()> simSeconds_;
    std::vector<std::unique_ptr<Sound>> sounds_;
    std::int64_t nextHandle_ = 1;
    std::filesystem::path createdFolder_;
};

}  // namespace simhost
