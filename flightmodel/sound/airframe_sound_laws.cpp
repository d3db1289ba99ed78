// The airframe sounds' law groups: the flight-control actuators, the
// airframe noise of gear, flaps, speed brake and open canopy, the ground
// roll and the ten angle-of-attack layers.
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/sound/sound_channels.h"
#include "flightmodel/sound/sound_parts.h"
#include "flightmodel/sound/sound_records.h"

namespace {

constexpr int kFirstLayerChannel = 21;
constexpr double kLayerThresholds[10] = {0.1, 0.25, 0.4, 0.55, 0.6, 0.66, 0.8, 0.9, 0.93, 0.99};

bool AirframeNoiseOn(const SoundTerms& t) {
    const FlightControlOutputs& fc = g_flightControls;
    const LandingGearState& g = g_landingGear;
    return fc.speedBrakeDeg > 1.0 || fc.leftFlapDeg > 1.0 || fc.rightFlapDeg > 1.0 || g.nosePosition > 0.1 ||
           g.leftPosition > 0.1 || g.rightPosition > 0.1 || t.canopyOpenAtListener;
}

}  // namespace

// The flap motors while the flaps are driven.
void ActuatorSound(const SoundTerms& t) {
    if (g_flightControls.flapMotorState == 2.0) {
        SetChannelPlay(8, kSoundPlay);
        SetChannelVolume(8, (t.inside == 0.0 ? -3000.0 : -1000.0) - t.attenuationOffset);
    } else {
        SetChannelPlay(8, kSoundStop);
    }
}

// What hangs in the airflow, louder with the airspeed from 50 to 250 kt:
// all of it at 250 kt is full volume, gear alone at 150 kt -6666.7. Inside,
// an open canopy (either, whatever the seat) adds its wind.
void AirframeNoise(const SoundTerms& t) {
    const double a = t.attenuationOffset;
    if (!AirframeNoiseOn(t)) {
        SetChannelPlay(6, kSoundStop);
        SetChannelVolume(6, kSilence - a);
        return;
    }
    SetChannelPlay(6, kSoundPlay);
    const FlightControlOutputs& fc = g_flightControls;
    const LandingGearState& g = g_landingGear;
    const double keas = g_airData.keasKt;
    const double s = Clamp(5.0 * (g.leftPosition + g.nosePosition + g.rightPosition) +
                               0.33 * (fc.rightFlapDeg + fc.leftFlapDeg) + fc.speedBrakeDeg,
                           0.0, 45.0);
    const double base = 222.22 * s + 100.0 * (Clamp(keas, 50.0, 250.0) - 250.0);
    if (t.inside == 1.0) {
        const SoundState& st = g_soundState;
        const double opening = Clamp((st.canopyOpenRear + st.canopyOpenFront) * 0.1, 0.0, 10.0);
        const double wind = Clamp(opening * keas * keas, 0.0, 20000.0);
        SetChannelVolume(6, Clamp(base + wind, -10000.0, 0.0) - a);
    } else {
        SetChannelVolume(6, Clamp(base - t.distanceTerm, -10000.0, 0.0) - a);
    }
}

// Heard inside while the aircraft rolls on its main gear: from silence at
// rest to full volume at 50 m/s.
void GroundRollSound(const SoundTerms& t) {
    const LandingGearState& g = g_landingGear;
    if (g_simState.onGround > 0.0 && t.inside == 1.0 && g.leftGearCollapsed == 0.0 &&
        g.rightGearCollapsed == 0.0) {
        SetChannelPlay(18, kSoundPlay);
        const double v = Clamp(g_airData.groundSpeedMps, 0.0, 50.0);
        SetChannelVolume(
            18, Clamp(408.33333 * v - 4.16667 * v * v - 10000.0, -10000.0, 0.0) - t.attenuationOffset);
    } else {
        SetChannelPlay(18, kSoundStop);
    }
}

// In the air each layer plays while the angle of attack exceeds its
// threshold; a playing layer is 40 dB quieter at 50 kt and below than at
// 100 kt and above, on a ramp in the square of the airspeed. A layer that
// stops keeps its last volume.
void AngleOfAttackLayers(const SoundTerms& t) {
    const bool inAir = g_simState.onGround == 0.0;
    for (int k = 0; k < 10; ++k)
        SetChannelPlay(kFirstLayerChannel + k,
                       inAir && g_airData.aoaNormalised > kLayerThresholds[k] ? kSoundPlay : kSoundStop);
    const double keas = g_airData.keasKt;
    double volume = InterpolateLinear(keas * keas, 2500.0, 10000.0, -4000.0, 0.0) - t.attenuationOffset;
    if (t.inside == 0.0) volume -= t.distanceTerm;
    for (int k = 0; k < 10; ++k)
        if (ReadChannelPlay(kFirstLayerChannel + k) == kSoundPlay)
            SetChannelVolume(kFirstLayerChannel + k, volume);
}
