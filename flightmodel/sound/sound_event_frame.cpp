// The sound model: once per frame the state of the engines, airframe,
// landing gear, canopies, oxygen system and camera becomes the play
// commands, volumes and pans of the sound gauge's 41 channels. While the
// simulation is off (the first frame of a flight) or the user's ambient
// volume is at zero (attenuation 1), every channel is silent and nothing else
// changes.
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/sound/sound_channels.h"
#include "flightmodel/sound/sound_parts.h"
#include "flightmodel/sound/sound_records.h"
#include "flightmodel/sound/sound_steps.h"
#include "interface/prx_data_block.h"

void SoundEventFrame() {
    const SoundInputs in = ReadSoundInputs();
    g_soundState.canopyOpenFront = in.canopyOpenFront;
    g_soundState.canopyOpenRear = in.canopyOpenRear;
    const SoundTerms t = FormSoundTerms(in, g_prxData.soundAttenuation);

    if (g_simState.simOn == 0.0 || t.soundAttenuation == 1.0) {
        if (t.soundAttenuation == 0.0) {
            g_soundState.stallSoundLatch[0] = 0.0;
            g_soundState.stallSoundLatch[1] = 0.0;
        }
        SilenceAllChannels();
        return;
    }

    EngineIgnitionSound(t);
    AfterburnerSound(t);
    EngineShutdownSounds(t);
    ActuatorSound(t);
    AirframeNoise(t);
    OpenCanopyEngineSounds(t);
    GroundUnitSounds(t);
    GroundRollSound(t);
    AngleOfAttackLayers(t);
    TouchdownSounds(t);
    GearCollapseImpact(t);
    ScrapingSounds(t);
    FlameoutSounds(t);
    ThrustOutputs(t);
    CompressorStallBangs(t);
    StallVariantChanges(t);
    OxygenBreathing(t);
}
