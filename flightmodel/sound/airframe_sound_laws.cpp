// The airframe, landing-gear and cockpit sounds' law groups: the
// flight-control actuators, airframe noise, ground roll, the angle-of-attack
// layers, touchdown, gear-collapse impact, scraping and oxygen breathing.
// Their laws are not in yet: the groups write nothing.
#include "flightmodel/sound/sound_parts.h"

void ActuatorSound(const SoundTerms&) {}
void AirframeNoise(const SoundTerms&) {}
void GroundRollSound(const SoundTerms&) {}
void AngleOfAttackLayers(const SoundTerms&) {}
void TouchdownSounds(const SoundTerms&) {}
void GearCollapseImpact(const SoundTerms&) {}
void ScrapingSounds(const SoundTerms&) {}
void OxygenBreathing(const SoundTerms&) {}
