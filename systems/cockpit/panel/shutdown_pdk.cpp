// Module stop of everything that hangs on the PDK provider.
#include "systems/cockpit/panel/warning_light_plugin.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/lifecycle/lifecycle_records.h"

void ShutdownPdk() {
    LifeCycle& lc = g_lifeCycle;
    if (lc.renderingService) lc.renderingService->RemovePlugInTexture(kWarnLightsTexture);
    // Each module start queries both services again.
    if (lc.renderingService) {
        lc.renderingService->Release();
        lc.renderingService = nullptr;
    }
    if (lc.windowService) {
        lc.windowService->Release();
        lc.windowService = nullptr;
    }
    ResetCameraSeat();  // its camera came from the window service
    ReleaseControlSounds();
    if (lc.pdkProvider) {
        lc.pdkProvider->Release();
        lc.pdkProvider = nullptr;
    }
}
