// The "Pause" and "Sound" system events.
#include "interface/prx_data_block.h"
#include "systems/cockpit/instruments/warning_tone.h"
#include "systems/core/config/config_records.h"
#include "systems/core/connection/dispatch_steps.h"
#include "systems/core/lifecycle/lifecycle_records.h"

// Every notification reaches the flight model, changed or not.
void OnPause(bool paused) {
    if (SharedStateBlock* shared = g_lifeCycle.sharedState) shared->paused = paused ? 1 : 0;
    if (mod_export::PauseCallbackFn callback = g_lifeCycle.flightModel.PauseCallback) callback(paused);
    SilenceWarningToneForPause(paused);
}

void OnSound(std::uint32_t data) {
    if (PrxDataBlock* prx = PrxData())
        prx->soundAttenuation = data == 0 ? g_initialCockpit.ambientAttenuation : 0.0;
}
