#include "systems/cockpit/radios/iff_panel.h"

// Called from the first cockpit chain; the panel's settings are loaded once it is in place.
void LoadIffSettings(IffPanelState&) {}
