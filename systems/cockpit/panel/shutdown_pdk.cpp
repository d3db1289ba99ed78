// Module stop of everything that hangs on the PDK provider. The texture is
// removed first, so that no render call reaches a context whose objects
// are being released.
#include "systems/cockpit/panel/warning_light_plugin.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

// A later module start finds every context as at load: nothing created,
// nothing borrowed, no redraw owed.
void ReleaseWarnLightContexts() {
    for (int i = 0; i < kLightRenderIndexes; ++i) {
        WarnLightContext& c = g_warnLightContexts[i];
        if (g_lightRedraw.created[i].load(std::memory_order_acquire) != 0) ReleaseWarnLightContext(c);
        c.device = nullptr;
        c.queue = nullptr;
        c.target = nullptr;
        c.currentVertexBuffer = 0;
        g_lightRedraw.created[i].store(0, std::memory_order_release);
        g_lightRedraw.counter[i].store(0, std::memory_order_release);
    }
}

}  // namespace

void ShutdownPdk() {
    LifeCycle& lc = g_lifeCycle;
    if (lc.renderingService) lc.renderingService->RemovePlugInTexture(kWarnLightsTexture);
    ReleaseWarnLightContexts();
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
