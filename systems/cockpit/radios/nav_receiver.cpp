// The VOR/ILS receiver, the simulator's NAV 2 radio: tuned from the seat
// that commands it, read every frame into the instruments' outputs, with
// the station's Morse ident every 30 seconds and, on a localizer, the glide
// slope and the marker beacons. Switched off (no power, or the tuning
// seat's volume at 0) it updates nothing and its marker tones fall silent.
#include "systems/cockpit/radios/nav_receiver.h"

#include <cmath>
#include <cstring>

#include "platform/gauge.h"
#include "platform/text.h"
#include "systems/cockpit/radios/bcd.h"
#include "systems/cockpit/radios/morse_ident.h"
#include "systems/cockpit/radios/radio_audio.h"
#include "systems/cockpit/radios/radio_steps.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr std::uint32_t kNav2RadioSet = 65709;
constexpr std::int32_t kNav2 = 2;
// A new ident first sounds 2 seconds after it is heard, then every 30.
constexpr double kIdentInterval = 30.0;
constexpr double kFirstIdentDelay = 2.0;

bool Flag(avar::Index variable) { return text::SaturateInt32(ReadAVar(variable, unit::Bool, kNav2)) != 0; }

// The ident text of NAV 2, cut to what the record holds.
void ReadIdentText(char (&out)[17]) {
    const char* text = nullptr;
    gauge::execute_calculator_code("(A:NAV IDENT:2, String)", nullptr, nullptr, &text);
    std::memset(out, 0, sizeof out);
    if (text != nullptr) std::strncpy(out, text, sizeof out - 1);
}

void SoundIdent(NavReceiverState& nav, double now) {
    char ident[sizeof nav.ident];
    ReadIdentText(ident);
    if (std::strcmp(ident, nav.ident) != 0) {
        std::memcpy(nav.ident, ident, sizeof ident);
        StopAndRelease(nav.identSound);
        CreateMorseSound(nav.ident, &nav.identSound);
        nav.identTime = now - (kIdentInterval - kFirstIdentDelay);
    }
    if (nav.identSound == nullptr) return;
    if (now - nav.identTime > kIdentInterval) {
        soundkit::Play(nav.identSound, false, (nav.toneLevel - 100) * 100);
        nav.identTime = now;
    }
    soundkit::SetVolume(nav.identSound, ToneVolume(nav.toneLevel));
}

}  // namespace

void UpdateNavReceiver(double now) {
    NavReceiverState& nav = g_navReceiver;
    if (nav.identTime == -1.0) {
        LoadNavAudioSettings();
        nav.identTime = now;
    }
    const int seat = TuningSeat(nav.override, nav.commandingSeat);
    if (nav.navVolume[seat] <= 0 || nav.supplyPower == 0.0) {
        SilenceMarkerBeacons(nav);
        return;
    }
    nav.hasNav = Flag(avar::NAV_HAS_NAV) ? 1 : 0;
    nav.hasLocalizer = Flag(avar::NAV_HAS_LOCALIZER) ? 1 : 0;
    nav.hasDme = Flag(avar::NAV_HAS_DME) ? 1 : 0;
    nav.dme = nav.hasDme != 0 ? ReadAVar(avar::NAV_DME, unit::Nmiles, kNav2) : 0.0;
    const float audioKnob = static_cast<float>(ReadLVar(EyeInRearSeat() ? lvar::ILS_VOL_R : lvar::ILS_VOL));
    nav.toneLevel = ToneLevel(audioKnob * static_cast<float>(nav.navVolume[seat]) * 0.01f);
    if (nav.frequencyChanged != 0) {
        nav.frequencyChanged = 0;
        nav.identTime = now - (kIdentInterval - kFirstIdentDelay);
    }
    if (nav.frequency[seat] != nav.lastSentFrequency) {
        nav.lastSentFrequency = nav.frequency[seat];
        gauge::trigger_key_event(kNav2RadioSet, ToBcd(nav.lastSentFrequency));
        nav.frequencyChanged = 1;
    }
    if (nav.hasNav != 0) {
        nav.radial = ReadAVar(avar::NAV_RADIAL, unit::Degrees, kNav2);
        nav.bearing = std::fmod(ReadAVar(avar::NAV_RELATIVE_BEARING_TO_STATION, unit::Degrees, kNav2) +
                                    ReadAVar(avar::PLANE_HEADING_DEGREES_MAGNETIC, unit::Degrees) + 360.0,
                                360.0);
        SoundIdent(nav, now);
    }
    if (nav.hasLocalizer == 0) {
        nav.gsDeviation = 0.0;
        nav.gsAngle = 0.0;
        nav.radialError = 0.0;
        nav.localizerCourse = 0.0;
        nav.gsValid = 0;
        SilenceMarkerBeacons(nav);
        return;
    }
    UpdateGlideSlope(nav);
    UpdateMarkerBeacons(nav, seat);
}
