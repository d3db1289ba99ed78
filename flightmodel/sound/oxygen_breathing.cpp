// The pilot's breathing through the oxygen mask, heard inside with the
// oxygen on and the battery on: normal breathing (channel 34), louder with
// the airspeed and above 1.5 g; under more than 4 g for 2 s it crossfades
// within half a second into the loaded breathing (35); above 7 g the pilot
// strains (35), and after 2 s the high-load breathing (36) takes over
// within half a second.
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/sound/sound_channels.h"
#include "flightmodel/sound/sound_parts.h"
#include "flightmodel/sound/sound_records.h"

namespace {

constexpr double kCrossfadeMaxS = 3.0;

void Breathing(double normal, double loaded, double high) {
    SetChannelPlay(34, normal);
    SetChannelPlay(35, loaded);
    SetChannelPlay(36, high);
}

}  // namespace

void OxygenBreathing(const SoundTerms& t) {
    SoundState& s = g_soundState;
    const double a = t.attenuationOffset;
    const double o = CallGetLVarValue(kLVarOxyOn) * g_electrical.batteryOn;
    const double k = InterpolateLinear(g_airData.keasKt, 0.0, 400.0, -1700.0, -1100.0);
    const double n = std::fabs(g_flightControls.normalLoadFactor);
    const double b = InterpolateLinear(n, 1.5, 3.5, 0.0, 200.0);
    if (!(t.inside == 1.0 && o == 1.0)) {
        Breathing(kSoundStop, kSoundStop, kSoundStop);
        SetChannelVolume(34, kSilence - a);
        SetChannelVolume(35, kSilence - a);
        SetChannelVolume(36, kSilence - a);
        s.timeAbove7gS = 0.0;
        s.breathingCrossfadeS = 0.0;
        return;
    }
    const double dt = g_simState.dt;
    if (n <= 3.5) {
        Breathing(kSoundPlay, kSoundStop, kSoundStop);
        SetChannelVolume(34, b + k - a);
        SetChannelVolume(35, kSilence - a);
        SetChannelVolume(36, kSilence - a);
        s.breathingCrossfadeS = 0.0;
        s.timeAbove7gS = 0.0;
    } else if (n <= 7.0) {
        double& fade = s.breathingCrossfadeS;
        fade = Clamp(n > 4.0 ? fade + dt : fade - dt, 0.0, kCrossfadeMaxS);
        Breathing(kSoundPlay, kSoundPlay, kSoundStop);
        SetChannelVolume(34, InterpolateLinear(fade, 2.0, 2.5, b + k, -4000.0) - a);
        SetChannelVolume(
            35, InterpolateLinear(fade, 2.0, 2.5, -4000.0, InterpolateLinear(n, 3.5, 5.5, k, 0.0)) - a);
        SetChannelVolume(36, kSilence - a);
        s.timeAbove7gS = 0.0;
    } else {
        double& h = s.timeAbove7gS;
        h += dt;
        Breathing(kSoundStop, kSoundPlay, kSoundPlay);
        if (h > 2.0) {
            SetChannelVolume(34, kSilence - a);
            SetChannelVolume(35, InterpolateLinear(h, 2.0, 2.5, 0.0, -10000.0) - a);
            SetChannelVolume(36, InterpolateLinear(h, 2.0, 2.5, -10000.0, 0.0) - a);
        } else {
            SetChannelVolume(36, kSilence - a);
            SetChannelVolume(35, 0.0 - a);
            SetChannelVolume(34, kSilence - a);
        }
        s.breathingCrossfadeS = 0.0;
    }
}
