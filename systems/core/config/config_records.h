// The module-wide record of the configuration files' initial cockpit state.
#pragma once

// The one-time initial cockpit state of the first flight-model frame.
struct InitialCockpitState {
    double ambientAttenuation = 0.0;  // from audio.cfg; what the "Sound" event restores
    bool done = false;
};

extern InitialCockpitState g_initialCockpit;
