// The marker beacons: the tone of the beacon overhead loops at the marker
// volume of the tuning seat's panel, and the marker lights blink in step
// with its keying, read from the tone's play position: the outer marker's
// dashes, the middle marker's dot and dash, the inner marker's dots.
#include "platform/soundkit.h"
#include "platform/text.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/radios/radio_audio.h"
#include "systems/cockpit/radios/radio_steps.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr int kFrontMarkerLight = 43;
constexpr int kRearMarkerLight = 46;
enum Beacon : std::int32_t { kOuter = 1, kMiddle = 2, kInner = 3 };

// The front light goes through its rule (it also lights the rear one's
// brightness); the rear light is set directly.
void SetMarkerLights(bool on) {
    const float value = on ? 1.0f : 0.0f;
    float& front = g_lightTable.values[kFrontMarkerLight];
    if (front != value) {
        front = value;
        UpdateLight(kFrontMarkerLight);
    }
    SetLightDirectly(kRearMarkerLight, value);
}

// Whether the keying is on at a play position (bytes).
bool Keyed(std::int32_t beacon, std::uint32_t position) {
    switch (beacon) {
        case kOuter:
            return position % 11025 <= 8379;
        case kMiddle: {
            const std::uint32_t p = position % 14000;
            return p < 6946 || (p >= 9261 && p < 11687);
        }
        default:
            return position % 3748 < 1875;
    }
}

// A marker volume of 1 or more is heard at its level; 0 is silent.
std::int32_t MarkerLevel(const NavReceiverState& nav, int seat) {
    if (nav.markerVolume[seat] < 1) return 0;
    const float knob = static_cast<float>(ReadLVar(EyeInRearSeat() ? lvar::MKR_VOL_R : lvar::MKR_VOL));
    return ToneLevel(knob * static_cast<float>(nav.markerVolume[seat]) * 0.01f);
}

void Sound(NavReceiverState& nav, int seat, std::int32_t beacon, soundkit::Sound* sound) {
    if (sound == nullptr) {
        SetMarkerLights(false);  // a beacon without its sound does not blink
        return;
    }
    nav.toneLevel = MarkerLevel(nav, seat);
    if (!soundkit::IsPlaying(sound)) soundkit::Play(sound, true, (nav.toneLevel - 100) * 100);
    soundkit::SetVolume(sound, ToneVolume(nav.toneLevel));
    SetMarkerLights(Keyed(beacon, soundkit::GetPosition(sound)));
}

}  // namespace

void UpdateMarkerBeacons(NavReceiverState& nav, int seat) {
    const std::int32_t beacon = text::SaturateInt32(ReadAVar(avar::MARKER_BEACON_STATE, unit::Enum));
    soundkit::Sound* const sounds[3] = {nav.outerSound, nav.middleSound, nav.innerSound};
    if (beacon >= kOuter && beacon <= kInner)
        Sound(nav, seat, beacon, sounds[beacon - 1]);
    else
        SetMarkerLights(false);
    for (std::int32_t b = kOuter; b <= kInner; ++b)
        if (b != beacon) StopIfPlaying(sounds[b - 1]);
}

void SilenceMarkerBeacons(NavReceiverState& nav) {
    StopIfPlaying(nav.outerSound);
    StopIfPlaying(nav.middleSound);
    StopIfPlaying(nav.innerSound);
    SetMarkerLights(false);
}
