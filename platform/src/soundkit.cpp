// The gauge sound kit over the host's sounds. Each sound handed out is a
// record of ours: a file opened again under the same path (without regard
// to case) shares its record, and the host's sound is released with the
// last user. A sound that is not (or no longer) ours is refused.
#include "platform/soundkit.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ascii.h"
#include "platform/files.h"
#include "platform/host_services.h"
#include "services.h"

namespace soundkit {

struct Sound {
    void* hostSound;
    std::string key;  // lower-case native path; empty for a sound from memory
    std::uint32_t users;
};

namespace {

using platform::HostServices;
using platform::detail::CallHostOr;

constexpr std::int32_t kSilent = -10000;

std::mutex g_mutex;
std::vector<std::unique_ptr<Sound>> g_sounds;

Sound* Add(void* hostSound, std::string key) {
    g_sounds.push_back(std::make_unique<Sound>(Sound{hostSound, std::move(key), 1}));
    return g_sounds.back().get();
}

// The host's sound behind one of our records, or null.
void* HostSound(Sound* sound) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    const auto it =
        std::find_if(g_sounds.begin(), g_sounds.end(), [sound](const auto& s) { return s.get() == sound; });
    return it == g_sounds.end() ? nullptr : (*it)->hostSound;
}

}  // namespace

Sound* OpenWav(const char* path, int /*flags*/) {
    if (path == nullptr || platform::detail::Services() == nullptr) return nullptr;
    const std::string native = files::NativePath(path);
    const std::string key = platform::detail::ToLowerAscii(native);
    const std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& sound : g_sounds) {
        if (!key.empty() && sound->key == key) {
            ++sound->users;
            return sound.get();
        }
    }
    void* hostSound = CallHostOr<&HostServices::sound_open_file>(static_cast<void*>(nullptr), native.c_str());
    return hostSound != nullptr ? Add(hostSound, key) : nullptr;
}

Sound* CreateFromMemory(const void* wav, std::size_t size) {
    if (wav == nullptr || size == 0) return nullptr;
    void* hostSound = CallHostOr<&HostServices::sound_create_memory>(static_cast<void*>(nullptr), wav, size);
    if (hostSound == nullptr) return nullptr;
    const std::lock_guard<std::mutex> lock(g_mutex);
    return Add(hostSound, {});
}

bool Play(Sound* sound, bool loop, std::int32_t volume) {
    void* hostSound = HostSound(sound);
    const bool applyVolume = volume >= kSilent && volume <= 0;
    return hostSound != nullptr &&
           CallHostOr<&HostServices::sound_play>(false, hostSound, loop, volume, applyVolume);
}

bool SetVolume(Sound* sound, std::int32_t volume) {
    void* hostSound = HostSound(sound);
    return hostSound != nullptr &&
           CallHostOr<&HostServices::sound_set_volume>(false, hostSound, std::max(volume, kSilent));
}

bool IsPlaying(Sound* sound) {
    void* hostSound = HostSound(sound);
    return hostSound != nullptr && CallHostOr<&HostServices::sound_is_playing>(false, hostSound);
}

bool Stop(Sound* sound) {
    void* hostSound = HostSound(sound);
    return hostSound != nullptr && CallHostOr<&HostServices::sound_stop>(false, hostSound);
}

std::uint32_t GetPosition(Sound* sound) {
    void* hostSound = HostSound(sound);
    return hostSound != nullptr ? CallHostOr<&HostServices::sound_get_position>(std::uint32_t{0}, hostSound)
                                : 0;
}

bool SetPosition(Sound* sound, std::uint32_t bytes) {
    void* hostSound = HostSound(sound);
    return hostSound != nullptr && CallHostOr<&HostServices::sound_set_position>(false, hostSound, bytes);
}

Sound* Release(Sound* sound) {
    void* released = nullptr;
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        const auto it = std::find_if(g_sounds.begin(), g_sounds.end(),
                                     [sound](const auto& s) { return s.get() == sound; });
        if (it == g_sounds.end()) return nullptr;
        if (--(*it)->users == 0) {
            released = (*it)->hostSound;
            g_sounds.erase(it);
        }
    }
    if (released != nullptr) platform::detail::CallHostVoid<&HostServices::sound_release>(released);
    return nullptr;
}

}  // namespace soundkit
