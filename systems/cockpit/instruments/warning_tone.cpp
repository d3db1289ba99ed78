// The landing-gear warning tone: a looping sound while the gear is not down
// at low speed, low altitude and reduced engine speed, until the silence
// button or the condition's end. It keeps running silently while the eye is
// outside the cockpit view or the simulation is paused.
#include "systems/cockpit/instruments/warning_tone.h"

#include <algorithm>

#include "systems/cockpit/instruments/instrument_records.h"
#include "systems/core/config/audio_config.h"
#include "systems/core/config/config_folder.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr const char* kToneFile = "SimObjects\\Airplanes\\ZT_ZR5_B\\sound\\Systems\\250Hz5Hz.wav";
constexpr std::int32_t kSounding = 0;
constexpr std::int32_t kIdle = 2;
constexpr std::int32_t kSilent = -10000;
// The attenuation range of the volume setting, as for the flight model's sounds.
constexpr double kSettingRange = 4000.0;
constexpr double kGearDownPercent = 100.0;
constexpr double kMaxAirspeedKt = 210.0;
constexpr double kMaxAltitudeFt = 10000.0;
constexpr double kReducedRpmPercent = 96.0;

// The kit refuses a sound that is not (or no longer) in its list.
void StopTrackedSound(soundkit::Sound* sound) { soundkit::Stop(sound); }
bool IsTrackedSoundPlaying(soundkit::Sound* sound) { return soundkit::IsPlaying(sound); }

// The setting ("WCA" of audio.cfg, percent) lowers the tone as the ambient
// setting lowers the flight model's sounds: full at 100, 40 dB down at 0.
void LoadWarningTone(WarningToneState& tone) {
    tone.sound = soundkit::OpenWav(kToneFile, 0);
    const double attenuation = AmbientAttenuation(ReadWarningTonePercent(ConfigFilePath(kAudioFileName)));
    tone.volume =
        static_cast<float>(std::clamp(-kSettingRange * attenuation, static_cast<double>(kSilent), 0.0));
}

// Airspeed, altitude and engine speeds come from the flight model: without
// it the condition never holds.
bool GearWarningCondition() {
    const PrxDataBlock* block = PrxData();
    if (block == nullptr) return false;
    return ReadAVar(avar::GEAR_CENTER_POSITION, unit::Percent) < kGearDownPercent &&
           block->calibratedAirspeedKt <= kMaxAirspeedKt && block->altitudeFt <= kMaxAltitudeFt &&
           block->engineRpm[0] < kReducedRpmPercent && block->engineRpm[1] < kReducedRpmPercent;
}

void EvaluateWarningTone(WarningToneState& tone) {
    const bool powered = tone.power != 0.0;
    if (powered && GearWarningCondition()) {
        tone.toneState = kSounding;
    } else {
        if (tone.toneState == kSounding) tone.toneState = kIdle;
        tone.silenced = 0;
    }
    if (tone.toneState == kSounding && tone.silenced == 0 && powered) {
        const SharedStateBlock* shared = g_lifeCycle.sharedState;
        const bool heard = shared != nullptr && shared->paused == 0 && shared->eyeInCockpit != 0;
        const std::int32_t volume = heard ? static_cast<std::int32_t>(tone.volume) : kSilent;
        if (!IsTrackedSoundPlaying(tone.sound))
            soundkit::Play(tone.sound, true, volume);
        else
            soundkit::SetVolume(tone.sound, volume);
    } else if (IsTrackedSoundPlaying(tone.sound)) {
        StopTrackedSound(tone.sound);
    }
}

}  // namespace

void UpdateWarningTone(double now) {
    WarningToneState& tone = g_warningTone;
    if (tone.initTime == -1.0) {
        LoadWarningTone(tone);
        tone.initTime = now;
    }
    EvaluateWarningTone(tone);
}

void SilenceWarningToneForPause(bool paused) {
    soundkit::Sound* sound = g_warningTone.sound;
    if (paused && IsTrackedSoundPlaying(sound)) soundkit::SetVolume(sound, kSilent);
}

// The state starts afresh, so that the next module start loads the tone
// again and never plays the released one.
void ReleaseWarningTone() {
    WarningToneState& tone = g_warningTone;
    if (tone.sound != nullptr && IsTrackedSoundPlaying(tone.sound)) {
        StopTrackedSound(tone.sound);
        soundkit::SetPosition(tone.sound, 0);
    }
    soundkit::Release(tone.sound);
    tone = WarningToneState{};
}
