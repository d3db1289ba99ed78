// The engine sounds' law groups: ignition, afterburner, shutdown, the
// engines heard through an open canopy, the ground units and air starter,
// flameout, the thrust outputs, the compressor-stall bangs and the stall
// variants handed to the engines. Their laws are not in yet: the groups
// write nothing.
#include "flightmodel/sound/sound_parts.h"

void EngineIgnitionSound(const SoundTerms&) {}
void AfterburnerSound(const SoundTerms&) {}
void EngineShutdownSounds(const SoundTerms&) {}
void OpenCanopyEngineSounds(const SoundTerms&) {}
void GroundUnitSounds(const SoundTerms&) {}
void FlameoutSounds(const SoundTerms&) {}
void ThrustOutputs(const SoundTerms&) {}
void CompressorStallBangs(const SoundTerms&) {}
void StallVariantChanges(const SoundTerms&) {}
