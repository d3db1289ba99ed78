// The VOR/ILS receiver's load: the tuned frequency from the settings file,
// the start volumes of a ready-to-fly start, the marker-beacon sounds and
// the panels' L:vars.
#include "platform/soundkit.h"
#include "systems/cockpit/radios/navrad_file.h"
#include "systems/cockpit/radios/radio_audio.h"
#include "systems/cockpit/radios/radio_steps.h"
#include "systems/core/config/general_file.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr std::int32_t kStartVolume = 50;
// The simulator's own marker-beacon sounds, relative to its folder.
constexpr const char* kOuterMarkerFile = "Sound\\OUTERMK.wav";
constexpr const char* kMiddleMarkerFile = "Sound\\MIDDMK.wav";
constexpr const char* kInnerMarkerFile = "Sound\\INNERMK.wav";

// Releases the earlier sound before its handle is overwritten, so a repeated load does not lose
// it.
void OpenMarkerSound(soundkit::Sound*& sound, const char* file) {
    StopAndRelease(sound);
    sound = soundkit::OpenWav(file, 1);
}

}  // namespace

// UpdateNavReceiver calls this while identTime is still -1, before it reads the volumes and
// frequencies set here.
void LoadNavAudioSettings() {
    NavReceiverState& nav = g_navReceiver;
    const bool readyToFly = ReadGeneralFile().readyToFly != 0;
    // Without the file or its frequency entry, both seats keep the frequencies they had.
    if (const std::optional<NavradFile> file = ReadNavradFile(); file && file->navFrequency) {
        nav.frequency[0] = *file->navFrequency;
        // Both seats start on the same frequency. Nothing is tuned here: UpdateNavReceiver sends
        // it once it differs from the last one sent.
        nav.frequency[1] = nav.frequency[0];
    }
    // UpdateNavReceiver treats a volume of 0 as switched off, so these values let a powered
    // receiver work without a knob being touched.
    if (readyToFly) {
        for (int s = 0; s < 2; ++s) {
            nav.navVolume[s] = kStartVolume;
            nav.markerVolume[s] = kStartVolume;
        }
        nav.toneLevel = ToneLevel(static_cast<float>(kStartVolume));
    }
    OpenMarkerSound(nav.outerSound, kOuterMarkerFile);
    OpenMarkerSound(nav.middleSound, kMiddleMarkerFile);
    OpenMarkerSound(nav.innerSound, kInnerMarkerFile);
    // These audio knobs are set at every load, ready to fly or not. They scale the panel volumes:
    // 50 and 50 give a level of 25 before ToneLevel.
    for (lvar::Index v : {lvar::ILS_VOL, lvar::ILS_VOL_R, lvar::MKR_VOL, lvar::MKR_VOL_R})
        WriteLVar(v, kStartVolume);
    // Written last, so the L:vars carry the values settled above.
    WriteLVar(lvar::NAV_ILS_VOL, nav.navVolume[0]);
    WriteLVar(lvar::NAV_ILS_VOL_R, nav.navVolume[1]);
    WriteLVar(lvar::NAV_MB_VOL, nav.markerVolume[0]);
    WriteLVar(lvar::NAV_MB_VOL_R, nav.markerVolume[1]);
    WriteLVar(lvar::NAV_FREQ, nav.frequency[0]);
    WriteLVar(lvar::NAV_FREQ_R, nav.frequency[1]);
}
