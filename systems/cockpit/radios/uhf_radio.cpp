#include "systems/cockpit/radios/uhf_radio.h"

// Called every frame; the radio tunes the simulator once its panel is in place.
void UpdateUhfRadio(UhfRadioState&, double) {}
