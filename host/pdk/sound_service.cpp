/*
 * Makes sounds from WAV files and models their playback by time alone: Play notes the simulation
 * clock, and QueryPlaying compares the time passed with the file's length. Record keeps a sound's
 * own counts and capped call list, while creation, play and release also go to the run's event
 * log. The service owns each sound through its vector, and a sound's Release asks the service to
 * delete it when the module's last reference goes. Sounds refer back to the service and its
 * context, so both must outlive them.
 */
#include "host/pdk/sound_service.h"

#include <algorithm>
#include <cstring>

#include "host/devices/wav.h"
#include "host/ui/text16.h"

namespace simhost::pdkhost {

pdk::Result PositionalSound::QueryInterface(const pdk::Guid&, void** object) {
    if (object != nullptr) *object = nullptr;
    return platform::kNoInterface;
}

void PositionalSound::Record(const char* action, double a, double b, double c) {
    // Counting goes on after the list is full: with 300 calls of "query" alone, the count is 300
    // and the list holds 256. A new action name must also go into kActions, or it is listed but
    // not counted.
    for (std::size_t k = 0; k < std::size(kActions); ++k)
        if (std::strcmp(kActions[k], action) == 0) ++counts_[k];
    if (calls_.size() < kMaxSoundCalls) calls_.push_back({ctx_.now(), action, a, b, c});
}

void PositionalSound::Log(const char* action, bool withPosition) {
    Event e{ctx_.now(),
            "sound",
            {{"file", file_}, {"action", std::string(action)}, {"slot", static_cast<std::int64_t>(slot_)}}};
    if (withPosition) e.fields.emplace_back("position", std::vector<double>{offset_[0], offset_[1], offset_[2]});
    ctx_.log->Add(std::move(e));
}

std::uint32_t PositionalSound::Release() {
    // Drop returns 1 both for a fall from 2 to 1 and for a release too many, so the count before
    // it is needed to tell them apart. Only the fall from 2 to 1 frees the sound.
    const std::uint32_t before = refs_.Count();
    const std::uint32_t after = refs_.Drop();
    if (after == 1 && before == 2) {
        Log("release");
        service_.Free(this);  // this sound is gone now
    }
    // The object is already destroyed if Free ran, so only locals may be used from here on.
    return after;
}

pdk::Result PositionalSound::QueryPlaying() {
    Record("query");
    // The flag is cleared only when someone asks. A 3 second sound started at 10 still plays at
    // 12.9 and has ended at 13.
    if (playing_ && ctx_.simSeconds() - playStart_ >= seconds_) playing_ = false;
    return playing_ ? platform::kOk : 1;
}

pdk::Result PositionalSound::Play() {
    Record("play");
    Log("play", true);
    playing_ = true;
    // Playing again while the sound runs starts its duration anew.
    playStart_ = ctx_.simSeconds();
    return platform::kOk;
}

pdk::Result PositionalSound::Reset() {
    Record("reset");
    playing_ = false;
    return platform::kOk;
}

pdk::Result PositionalSound::SetRange(int which, float value) {
    // Checked before Record, so a bad index is neither counted nor stored; ranges_ has three
    // entries.
    if (which < 0 || which > 2) return platform::kInvalidArg;
    Record("range", which, value);
    ranges_[which] = value;
    return platform::kOk;
}

// World position and orientation are only recorded. The position in the play event comes from
// SetOffset.
pdk::Result PositionalSound::SetWorldPosition(double longitudeRad, double altitudeFt, double latitudeRad) {
    Record("world_position", longitudeRad, altitudeFt, latitudeRad);
    return platform::kOk;
}

pdk::Result PositionalSound::SetOrientation(double pitchRad, double bankRad, double headingRad) {
    Record("orientation", pitchRad, bankRad, headingRad);
    return platform::kOk;
}

pdk::Result PositionalSound::SetOffset(double xFt, double yFt, double zFt) {
    Record("offset", xFt, yFt, zFt);
    offset_[0] = xFt;
    offset_[1] = yFt;
    offset_[2] = zFt;
    return platform::kOk;
}

std::size_t PositionalSound::Count(const std::string& action) const {
    for (std::size_t k = 0; k < std::size(kActions); ++k)
        if (action == kActions[k]) return counts_[k];
    return 0;
}

pdk::Result SoundService::QueryInterface(const pdk::Guid& iid, void** object) {
    if (object == nullptr) return platform::kInvalidArg;
    *object = nullptr;
    if (iid != pdk::kSoundServiceIid) return platform::kNoInterface;
    AddRef();
    *object = static_cast<pdk::ISoundService*>(this);
    return platform::kOk;
}

pdk::Result SoundService::CreateSound(const char16_t* path, std::int32_t, std::int32_t, bool, bool versionFlag, bool,
                                      pdk::ISound** sound) {
    if (sound == nullptr) return platform::kInvalidArg;
    *sound = nullptr;
    // Kept before the file is tried, so it tells of the last attempt even if that fails.
    lastVersionFlag_ = versionFlag;
    const std::string file = ctx_.resolve(ToUtf8(path));
    std::vector<std::uint8_t> bytes;
    WavInfo wav;
    if (path == nullptr || !ReadFileBytes(file, &bytes) || !ParseWav(bytes.data(), bytes.size(), &wav)) {
        ++failed_;
        return platform::kFail;
    }
    // Each sound has its own allocation, so the pointer given to the module stays valid when the
    // vector grows. A failed creation uses up no slot number.
    sounds_.push_back(std::make_unique<PositionalSound>(*this, ctx_, nextSlot_++, file, wav.Seconds()));
    PositionalSound* s = sounds_.back().get();
    // Raises the count from the service's 1 to 2, the value from which Release detects the
    // module's last drop.
    s->AddRef();  // the creator's reference
    ctx_.log->Add({ctx_.now(),
                   "sound",
                   {{"file", file}, {"action", std::string("create")}, {"slot", static_cast<std::int64_t>(s->Slot())}}});
    *sound = s;
    return platform::kOk;
}

void SoundService::Free(const PositionalSound* sound) {
    // Destroys the sound in the middle of its own Release call.
    std::erase_if(sounds_, [sound](const auto& s) { return s.get() == sound; });
}

std::size_t SoundService::Unreleased() const {
    // A count of 1 is the service's own reference, so only higher ones are held by a module.
    return static_cast<std::size_t>(std::count_if(sounds_.begin(), sounds_.end(),
                                                  [](const auto& s) { return s->Refs().Count() > 1; }));
}

}  // namespace simhost::pdkhost
