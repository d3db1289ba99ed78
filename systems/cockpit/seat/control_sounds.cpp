// Making and releasing the click sounds of the CockpitSoundTable.
#include "systems/cockpit/seat/control_sounds.h"

#include <string>

#include "platform/win.h"
#include "systems/core/lifecycle/lifecycle_records.h"

CockpitSoundTable g_cockpitSounds{};

namespace {

constexpr double kMetresPerFoot = 0.3048;

// The simulator builds whose "sim1.dll" minor version is 4 take the flag
// off; an unreadable version is taken as one of them.
bool SoundVersionFlag() {
    std::uint32_t most = 0;
    std::uint32_t least = 0;
    if (!win::GetFileVersion(u"sim1.dll", &most, &least)) return false;
    // The minor version is the low word of the first value, so 0x000A0004 masks to 4 and gives
    // false, while 0x000A0005 gives true.
    return (most & 0xFFFFu) != 4;
}

}  // namespace

void CreateControlSounds() {
    CockpitSoundTable& t = g_cockpitSounds;
    const bool versionFlag = SoundVersionFlag();
    pdk::IServiceProvider* provider = g_lifeCycle.pdkProvider;
    // The tests run left to right, so a null provider is never queried.
    if (provider == nullptr ||
        !platform::Succeeded(provider->QueryService(pdk::kSoundServiceId, pdk::kSoundServiceIid,
                                                    reinterpret_cast<void**>(&t.service))) ||
        t.service == nullptr) {
        // Clears whatever a failed query left here, because ReleaseControlSounds calls Release on
        // any service that is not null.
        t.service = nullptr;
        return;
    }
    char16_t directory[win::MAX_PATH];
    const std::uint32_t length = win::GetCurrentDirectory(win::MAX_PATH, directory);
    // Zero means the call failed, and a length of MAX_PATH or more means the buffer was too small.
    // The service stays held without sounds until ReleaseControlSounds.
    if (length == 0 || length >= win::MAX_PATH) return;

    for (int slot = 0; slot < kControlSoundSlots; ++slot) {
        const ControlSoundSlot& row = kControlSoundSlotTable[slot];
        const std::u16string path =
            std::u16string(directory) + u"\\" + kControlSoundFolder + kControlSoundFileNames[row.file];
        pdk::ISound* sound = nullptr;
        t.service->CreateSound(path.c_str(), 1, 1, false, versionFlag, false, &sound);
        t.sound[slot] = sound;
        // A sound that could not be made leaves its slot null, which PlayControlSound skips, and
        // the other slots are still tried.
        if (sound == nullptr) continue;
        for (int which = 0; which < 3; ++which) sound->SetRange(which, kClickSoundRange);
        double* ft = t.positionFt[slot];
        // Metres become feet, so 0.6096 gives 2.0. The copy is kept because PlayControlSound sets
        // the offset again at every click.
        ft[0] = row.x / kMetresPerFoot;
        ft[1] = row.y / kMetresPerFoot;
        ft[2] = row.z / kMetresPerFoot;
        sound->SetOffset(ft[0], ft[1], ft[2]);
    }
}

void ReleaseControlSounds() {
    CockpitSoundTable& t = g_cockpitSounds;
    for (pdk::ISound*& sound : t.sound) {
        if (sound == nullptr) continue;
        // The loop variable is a reference to the table's pointer, so clearing it empties the slot
        // and a second call releases nothing twice.
        sound->Release();
        sound = nullptr;
    }
    // The next module start acquires the service again.
    if (t.service != nullptr) {
        t.service->Release();
        t.service = nullptr;
    }
}
