/*
 * Models playback by arithmetic: a sound's position is worked out from the simulation clock
 * whenever it is needed, and changes go to the event log. Opening a file and creating from memory
 * both end in Add, which hands out the handle; later calls look the sound up by it and do nothing
 * once it is gone. Most of them first settle a one-shot that has run out, then read or rebase the
 * position. simSeconds_ moves positions, while now_ only stamps events.
 */
#include "host/devices/sound_kit.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "host/world/vars/ascii.h"

namespace simhost {

constexpr std::int32_t kSilent = -10000;

// The handle is compared as a number and never dereferenced, so a stale or null one finds nothing:
// numbering starts at 1.
SoundKit::Sound* SoundKit::Live(void* handle) {
    for (const auto& s : sounds_)
        if (s->handle == static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(handle))) return s.get();
    return nullptr;
}

void* SoundKit::Add(std::unique_ptr<Sound> sound) {
    sound->handle = nextHandle_++;
    // The handle has to be set by now, because it names the written file and goes into the event.
    Record(*sound, "create", false, WriteCreated(*sound));
    sounds_.push_back(std::move(sound));
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(sounds_.back()->handle));
}

void SoundKit::Record(const Sound& s, const char* action, bool withVolume, const std::string& wav) {
    Event e{now_(),
            "sound",
            {{"file", s.file.empty() ? std::string("(memory)") : s.file},
             {"action", std::string(action)},
             {"handle", s.handle},
             {"position", std::int64_t{s.basePosition}}}};
    if (withVolume) e.fields.emplace_back("volume", std::int64_t{s.volume});
    if (!wav.empty()) e.fields.emplace_back("wav", wav);
    log_.Add(std::move(e));
}

std::string SoundKit::WriteCreated(const Sound& s) const {
    if (createdFolder_.empty() || !s.file.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(createdFolder_, ec);
    const std::string name = std::to_string(s.handle) + ".wav";
    std::ofstream out(createdFolder_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(s.image.data()), static_cast<std::streamsize>(s.image.size()));
    // A folder that could not be made shows up here as a failed stream, which is why ec is not
    // looked at.
    if (!out) return {};
    return (createdFolder_.filename() / name).generic_string();
}

std::uint32_t SoundKit::Current(const Sound& s) const {
    if (!s.playing) return s.basePosition;
    const double elapsed = std::max(0.0, simSeconds_() - s.playStart);
    // Only whole blocks count. At 22050 bytes a second and 2-byte blocks, 0.5001 s gives 11027.2
    // bytes, so 5513 blocks or 11026 bytes.
    const double blocks = std::floor(elapsed * s.wav.byteRate / s.wav.blockAlign);
    const double played = s.basePosition + blocks * s.wav.blockAlign;
    // A loop of 22050 bytes that has played 30000 stands at 7950. The floor of 1.0 keeps an empty
    // data chunk from making fmod return NaN.
    if (s.loop) return static_cast<std::uint32_t>(std::fmod(played, std::max<double>(s.wav.dataSize, 1.0)));
    // A one-shot stays pinned at dataSize, the value by which Settle knows that it has ended.
    return played >= s.wav.dataSize ? s.wav.dataSize : static_cast<std::uint32_t>(played);
}

void SoundKit::Settle(Sound& s) {
    if (!s.playing) return;
    const std::uint32_t position = Current(s);
    if (!s.loop && position >= s.wav.dataSize) {
        s.playing = false;
        s.basePosition = 0;  // a one-shot that ran out rewinds
    }
}

void* SoundKit::OpenFile(const char* nativePath) {
    if (nativePath == nullptr) return nullptr;
    for (const auto& s : sounds_) {
        if (!s->file.empty() && EqualsNoCase(s->file, nativePath)) {
            // Opening the same path again, in any letter case, shares one sound and one handle, so
            // each successful open needs its own Release.
            ++s->references;
            return reinterpret_cast<void*>(static_cast<std::uintptr_t>(s->handle));
        }
    }
    auto s = std::make_unique<Sound>();
    if (!ReadFileBytes(nativePath, &s->image) || !ParseWav(s->image.data(), s->image.size(), &s->wav)) return nullptr;
    s->file = nativePath;
    return Add(std::move(s));
}

void* SoundKit::CreateFromMemory(const void* wav, std::size_t size) {
    if (wav == nullptr || size == 0) return nullptr;
    auto s = std::make_unique<Sound>();
    const auto* bytes = static_cast<const std::uint8_t*>(wav);
    s->image.assign(bytes, bytes + size);
    if (!ParseWav(s->image.data(), s->image.size(), &s->wav)) return nullptr;
    return Add(std::move(s));
}

bool SoundKit::Play(void* sound, bool loop, std::int32_t volume, bool applyVolume) {
    Sound* s = Live(sound);
    if (s == nullptr) return false;
    Settle(*s);
    // The position reached so far is kept before playStart moves; without this, Play on a running
    // sound would jump back to its old base.
    s->basePosition = Current(*s);
    // A volume out of range is ignored here and the old one stays, whereas SetVolume clamps it.
    if (applyVolume && volume >= kSilent && volume <= 0) s->volume = volume;
    s->loop = loop;
    s->playing = true;
    s->playStart = simSeconds_();
    // A position set to the very end would finish at once, so playing starts over from 0.
    if (s->basePosition >= s->wav.dataSize) s->basePosition = 0;
    Record(*s, "play", true);
    return true;
}

bool SoundKit::SetVolume(void* sound, std::int32_t volume) {
    Sound* s = Live(sound);
    if (s == nullptr) return false;
    // A volume set again to what it is changes nothing a listener hears:
    // only a change is recorded (a receiver sets its ident's every frame).
    const std::int32_t clamped = std::clamp(volume, kSilent, 0);
    if (clamped == s->volume) return true;
    s->volume = clamped;
    Record(*s, "volume", true);
    return true;
}

bool SoundKit::IsPlaying(void* sound) {
    Sound* s = Live(sound);
    if (s == nullptr) return false;
    Settle(*s);
    return s->playing;
}

bool SoundKit::Stop(void* sound) {
    Sound* s = Live(sound);
    if (s == nullptr) return false;
    // Settling first makes a one-shot that already ran out stop at 0 instead of at its end.
    Settle(*s);
    s->basePosition = Current(*s);
    s->playing = false;
    Record(*s, "stop", false);
    return true;
}

std::uint32_t SoundKit::Position(void* sound) {
    Sound* s = Live(sound);
    if (s == nullptr) return 0;
    Settle(*s);
    return Current(*s);
}

bool SoundKit::SetPosition(void* sound, std::uint32_t bytes) {
    Sound* s = Live(sound);
    if (s == nullptr) return false;
    Settle(*s);
    s->basePosition = std::min(bytes, s->wav.dataSize);
    // Restarting the clock lets a playing sound carry on from the new position, without adding the
    // time played before.
    s->playStart = simSeconds_();
    Record(*s, "position", false);
    return true;
}

void SoundKit::Release(void* sound) {
    Sound* s = Live(sound);
    if (s == nullptr || --s->references > 0) return;
    s->playing = false;
    // The event reads the sound, so it must be recorded before the erase below frees it.
    Record(*s, "release", false);
    std::erase_if(sounds_, [s](const auto& live) { return live.get() == s; });
}

}  // namespace simhost
