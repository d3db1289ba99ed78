// The landing-gear sounds' law groups: each wheel's touchdown, the impact
// of a collapsing leg and the scraping of whatever drags along the ground.
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/sound/sound_channels.h"
#include "flightmodel/sound/sound_parts.h"
#include "flightmodel/sound/sound_records.h"
#include "platform/crt.h"

namespace {

enum Wheel { kNose, kLeft, kRight };

constexpr double kSpinUpRpm = 700.0;  // in one frame: the wheel met the runway
constexpr double kSinkingMps = 2.0;   // the main wheels need the aircraft sinking
constexpr double kScrapingMps = 0.5;
constexpr double kLegDownEnough = 0.4;  // a leg less extended than this lets the airframe drag

// A wheel sounds once per touchdown, unless its tyre has failed.
bool TouchesDown(int wheel, double increase, double failed, bool sinking) {
    double& latch = g_soundState.touchdownLatch[wheel];
    if (!(increase > kSpinUpRpm && sinking && latch == 0.0 && failed == 0.0)) return false;
    latch = 1.0;
    return true;
}

bool Scraping() {
    const LandingGearState& g = g_landingGear;
    return g_simState.onGround == 1.0 && std::fabs(g_airData.groundSpeedMps) > kScrapingMps &&
           (g.noseGearCollapsed == 1.0 || g.leftGearCollapsed == 1.0 || g.rightGearCollapsed == 1.0 ||
            g.nosePosition < kLegDownEnough || g.leftPosition < kLegDownEnough ||
            g.rightPosition < kLegDownEnough);
}

}  // namespace

void TouchdownSounds(const SoundTerms& t) {
    SoundState& s = g_soundState;
    const LandingGearState& g = g_landingGear;
    const double speed[3] = {CallGetSimVarValue('A', "CENTER WHEEL RPM", "rpm"),
                             CallGetSimVarValue('A', "LEFT WHEEL RPM", "rpm"),
                             CallGetSimVarValue('A', "RIGHT WHEEL RPM", "rpm")};
    double increase[3];
    for (int w = 0; w < 3; ++w) {
        increase[w] = speed[w] - s.previousWheelRpm[w];
        s.previousWheelRpm[w] = speed[w];
    }
    const double a = t.attenuationOffset;
    const bool sinking = g_airData.verticalRelWindMps > kSinkingMps;
    if (TouchesDown(kLeft, increase[kLeft], g.leftWheelOverheated, sinking)) {
        SetChannelPlay(9, kSoundStart);
        SetChannelVolume(9, 0.0 - a);
    }
    if (TouchesDown(kRight, increase[kRight], g.rightWheelOverheated, sinking)) {
        SetChannelPlay(10, kSoundStart);
        SetChannelVolume(10, 0.0 - a);
    }
    // The nose wheel comes down after the mains, whatever the airflow.
    if (TouchesDown(kNose, increase[kNose], g.noseWheelOverheated, true)) {
        SetChannelPlay(11, kSoundStart);
        SetChannelVolume(11, -1500.0 - a);
    }
    const double onGround = g_simState.onGround;
    if (onGround - s.previousOnGround < 0.0)
        for (double& latch : s.touchdownLatch) latch = 0.0;
    s.previousOnGround = onGround;
}

// One of two impact variants at random for each leg that collapsed this
// frame, the nose leg 10 dB quieter; two legs in one frame draw twice.
void GearCollapseImpact(const SoundTerms& t) {
    SoundState& s = g_soundState;
    const LandingGearState& g = g_landingGear;
    struct Leg {
        int index;
        double collapsed, volume;
    };
    const Leg legs[3] = {{kLeft, g.leftGearCollapsed, 0.0},
                         {kRight, g.rightGearCollapsed, 0.0},
                         {kNose, g.noseGearCollapsed, -1000.0}};
    double change[3];
    for (int k = 0; k < 3; ++k) {
        change[k] = legs[k].collapsed - s.previousCollapsed[legs[k].index];
        s.previousCollapsed[legs[k].index] = legs[k].collapsed;
    }
    for (int k = 0; k < 3; ++k) {
        if (!(change[k] > 0.0)) continue;
        const int channel = crt::rand() % 2 == 0 ? 12 : 13;
        SetChannelPlay(channel, kSoundStart);
        SetChannelVolume(channel, legs[k].volume - t.attenuationOffset);
    }
}

// Channel 15 adds the sound of a paved surface; on other ground its volume
// is still written and a channel 15 already playing goes on.
void ScrapingSounds(const SoundTerms& t) {
    if (!Scraping()) {
        SetChannelPlay(14, kSoundStop);
        SetChannelPlay(15, kSoundStop);
        return;
    }
    SetChannelPlay(14, kSoundPlay);
    if (g_landingGear.unpavedSurface == 0.0) SetChannelPlay(15, kSoundPlay);
    const double v = std::fabs(g_airData.groundSpeedMps);
    const double a = t.attenuationOffset;
    if (t.inside == 1.0) {
        const double volume = InterpolateLinear(v, 0.5, 7.0, -10000.0, 0.0) - a;
        SetChannelVolume(14, volume);
        SetChannelVolume(15, volume);
    } else {
        SetChannelVolume(14, -4000.0 - a);
        SetChannelVolume(15, InterpolateLinear(v, 0.5, 7.0, -10000.0, -1000.0) - a);
    }
}
