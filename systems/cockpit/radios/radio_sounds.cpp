#include "systems/cockpit/radios/radio_sounds.h"

// The radios make their sounds on first use; they arrive with the receivers.
void ReleaseRadioSounds() {}

void ReleaseTacanIdentSound() {}
