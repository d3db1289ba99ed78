// Module stop of the radios' sounds.
#pragma once

// The marker tones and the NAV ident.
void ReleaseRadioSounds();
// The TACAN station ident.
void ReleaseTacanIdentSound();
