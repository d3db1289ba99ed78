// Module stop of the radios' sounds. The receiver forgets its ident with
// the sound and loads again at its next update, so that after a module
// start in the same load the marker tones are opened again and the ident
// sounds again.
#include "systems/cockpit/radios/radio_sounds.h"

#include "systems/cockpit/radios/radio_audio.h"
#include "systems/cockpit/radios/radio_steps.h"

void ReleaseRadioSounds() {
    NavReceiverState& nav = g_navReceiver;
    StopAndRelease(nav.identSound);
    StopAndRelease(nav.outerSound);
    StopAndRelease(nav.middleSound);
    StopAndRelease(nav.innerSound);
    nav.ident[0] = '\0';
    nav.identTime = -1.0;
}

void ReleaseTacanIdentSound() { ForgetTacanIdent(g_tacan); }
