// Module stop: releases only what exists, in the reverse spirit of module
// start; the gauge system may start the module again in the same load.
#include "systems/cockpit/instruments/power_feed.h"
#include "systems/cockpit/instruments/warning_tone.h"
#include "systems/cockpit/panel/warning_light_plugin.h"
#include "systems/cockpit/radios/radio_sounds.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/controls/input_devices.h"
#include "systems/core/events/key_event_hook.h"
#include "systems/core/lifecycle/module_life_cycle.h"
#include "platform/gauge.h"
#include "platform/simconnect.h"

#include <cstdlib>

void ModuleDeinit() {
    LifeCycle& lc = g_lifeCycle;

    gauge::unregister_key_event_handler(SimKeyEventHook, nullptr);
    ReleaseInputDevices();
    ReleaseWarningTone();
    ReleaseRadioSounds();
    ReleaseTacanIdentSound();
    UnloadFlightModelModule();
    ResetPowerFeed();
    ShutdownPdk();

    if (lc.simConnect) {
        simconnect::Close(lc.simConnect);
        lc.simConnect = nullptr;
    }

    std::free(lc.sharedState);
    lc.sharedState = nullptr;
}
