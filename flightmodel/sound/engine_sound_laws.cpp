// The engine sounds' law groups: ignition, afterburner, shutdown, the
// engines heard through an open canopy, the ground units and air starter,
// flameout and the thrust outputs for the sound gauge.
#include <cmath>
#include <initializer_list>

#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/sound/sound_channels.h"
#include "flightmodel/sound/sound_parts.h"
#include "flightmodel/sound/sound_records.h"
#include "interface/sentinels.h"

namespace {

constexpr int kAirStarter = 12;                 // CustomInput: above 0 while the air starter runs
constexpr double kNewtonsPerPound = 4.4480016;  // 0.4536 kg x 9.806 m/s2

// From 0 with the canopy at the listener closed to 100 at 75 % open and
// more, on a parabola with its vertex at 75 %.
double CanopyOpening(const SoundTerms& t) {
    return InterpolateQuadratic(-t.canopyAtListener, -75.0, 0.0, 100.0, 0.0);
}

// The one-shot of an engine that stopped burning: its cockpit channel and its outside one.
void ShutdownStart(int i, int cockpitChannel, int outsideChannel) {
    const double combustion = g_engines[i].combustion;
    const double change = combustion - g_soundState.previousCombustion[i];
    g_soundState.previousCombustion[i] = combustion;
    if (change < 0.0) {
        SetChannelPlay(cockpitChannel, kSoundStart);
        SetChannelPlay(outsideChannel, kSoundStart);
    }
}

}  // namespace

void EngineIgnitionSound(const SoundTerms& t) {
    if (g_engineStartUnits[0].ignition == 1.0 || g_engineStartUnits[1].ignition == 1.0) {
        SetChannelPlay(5, kSoundPlay);
        SetChannelVolume(5, (t.inside == 0.0 ? -4000.0 : -1500.0) - t.attenuationOffset);
    } else {
        SetChannelPlay(5, kSoundStop);
    }
}

// Outside, the afterburner carries a hundred times as far as the other sounds.
void AfterburnerSound(const SoundTerms& t) {
    if (g_engines[0].afterburnerStage > 0.0 || g_engines[1].afterburnerStage > 0.0) {
        SetChannelPlay(31, kSoundPlay);
        const double outside = Clamp(-std::fabs(0.00125 * t.distanceM * t.distanceM), -10000.0, 0.0);
        SetChannelVolume(31, (t.inside == 0.0 ? outside : -2800.0) - t.attenuationOffset);
    } else {
        SetChannelPlay(31, kSoundStop);
    }
}

// The pans and volumes are written in every frame, whether a shutdown
// sound plays or not; the cockpit version is silent outside.
void EngineShutdownSounds(const SoundTerms& t) {
    ShutdownStart(0, 19, 40);
    ShutdownStart(1, 20, 41);
    SetChannelPan(19, t.panLeft);
    SetChannelPan(20, t.panRight);
    const double a = t.attenuationOffset;
    if (t.inside == 0.0) {
        SetChannelPan(40, 0.0);
        SetChannelPan(41, 0.0);
        SetChannelVolume(19, kSilence - a);
        SetChannelVolume(40, -t.distanceTerm - a);
        SetChannelVolume(20, kSilence - a);
        SetChannelVolume(41, -t.distanceTerm - a);
    } else {
        SetChannelPan(40, t.panLeft);
        SetChannelPan(41, t.panRight);
        SetChannelVolume(19, -500.0 - a);
        SetChannelVolume(20, -500.0 - a);
        const double outside = InterpolateQuadratic(-t.canopyAtListener, -75.0, 0.0, -2000.0, -4000.0) - a;
        SetChannelVolume(40, outside);
        SetChannelVolume(41, outside);
    }
}

// Inside, an engine above 5 % is heard through the canopy at the listener
// when it is open: at most -1833.33 at 50 % and 75 % open.
void OpenCanopyEngineSounds(const SoundTerms& t) {
    for (int i = 0; i < 2; ++i) {
        const int channel = 37 + i;
        const double speed = g_engines[i].engineSpeed;
        if (t.inside == 1.0 && t.canopyOpenAtListener && speed > 5.0) {
            SetChannelPlay(channel, kSoundPlay);
            SetChannelPan(channel, i == 0 ? t.panLeft : t.panRight);
            SetChannelVolume(channel,
                             InterpolateLinear(speed, 5.0, 50.0, 0.0, 50.0) / 6.0 * 5.0 * CanopyOpening(t) -
                                 (t.attenuationOffset + 6000.0));
        } else {
            SetChannelPlay(channel, kSoundStop);
            SetChannelVolume(channel, kSilence);
        }
    }
}

// The ground power cart, the ground air cart and the air starter; inside,
// each is k quieter with the canopy closed and at full volume from 75 % open.
void GroundUnitSounds(const SoundTerms& t) {
    const double h = CallGetLVarValue(kLVarGroundPowerCart);
    const double p = CallGetLVarValue(kLVarGroundAirCart);
    const double s = CallCustomInput(kAirStarter, sentinel::kCustomInputReadOnly);
    struct Unit {
        int channel;
        double value, k;
    };
    for (const Unit& u : {Unit{7, h, 1000.0}, Unit{3, p, 1000.0}, Unit{39, s, 1300.0}}) {
        if (!(u.value > 0.0)) {
            SetChannelPlay(u.channel, kSoundStop);
            continue;
        }
        SetChannelPlay(u.channel, kSoundPlay);
        if (t.inside == 1.0) {
            SetChannelPan(u.channel, t.panLeft);
            SetChannelVolume(u.channel, -t.attenuationOffset - (u.k - 10.0 * CanopyOpening(t)));
        } else {
            SetChannelPan(u.channel, 0.0);
            SetChannelVolume(u.channel, -t.distanceTerm - t.attenuationOffset);
        }
    }
    CallSetLVarValue("air_start", "enum", s);
}

void FlameoutSounds(const SoundTerms& t) {
    const double volume = (t.inside == 1.0 ? 0.0 : -t.distanceTerm) - t.attenuationOffset;
    for (int i = 0; i < 2; ++i) {
        if (g_engines[i].flameOutPulse != 1.0) continue;
        SetChannelPlay(16 + i, kSoundStart);
        SetChannelVolume(16 + i, volume);
    }
}

// Pounds-force for the sound gauge, in every frame.
void ThrustOutputs(const SoundTerms&) {
    CallSetLVarValue("thr1", "enum", g_engines[0].thrustN / kNewtonsPerPound);
    CallSetLVarValue("thr2", "enum", g_engines[1].thrustN / kNewtonsPerPound);
}
