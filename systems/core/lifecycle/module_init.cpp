// Module start: everything the per-frame path uses is created here, in
// this order; a missing piece is skipped without a message, but a missing
// PDK provider ends the start at the message box.
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/cockpit/panel/warning_light_plugin.h"
#include "systems/core/config/config_files.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/connection/dispatch.h"
#include "systems/core/controls/input_bindings.h"
#include "systems/core/events/key_event_hook.h"
#include "systems/core/lifecycle/module_life_cycle.h"
#include "platform/gauge.h"
#include "platform/pdk.h"
#include "platform/simconnect.h"
#include "platform/win.h"

#include <cstdlib>

LifeCycle g_lifeCycle{};

void ModuleInit() {
    LifeCycle& lc = g_lifeCycle;

    win::GdiplusStartup(&lc.gdiplusToken);
    gauge::register_key_event_handler(SimKeyEventHook, nullptr);

    lc.sharedState = static_cast<SharedStateBlock*>(std::calloc(1, sizeof(SharedStateBlock)));

    LoadAxisConfig();
    PollInput(0.0);
    RunFuelSelectorTest();
    LoadFlightModelModule();
    if (lc.flightModel.DLLStart) lc.flightModel.DLLStart();
    BindSimulatorFunctions();

    if (platform::Succeeded(simconnect::Open(&lc.simConnect, "ZT_ZR5B_SYS", nullptr, 0, nullptr, 0))) {
        simconnect::CallDispatch(lc.simConnect, SimConnectDispatch, nullptr);
    } else {
        lc.simConnect = nullptr;
    }

    gauge::get_pdk_provider(pdk::kServiceProviderIid, reinterpret_cast<void**>(&lc.pdkProvider));
    if (!lc.pdkProvider) {
        win::MessageBox(nullptr, u"Failed to start PDK", u"Error", win::MB_OK);
        return;
    }
    lc.pdkProvider->QueryService(pdk::kRenderingServiceId, pdk::kRenderingServiceIid,
                                 reinterpret_cast<void**>(&lc.renderingService));
    lc.pdkProvider->QueryService(pdk::kWindowServiceId, pdk::kWindowServiceIid,
                                 reinterpret_cast<void**>(&lc.windowService));

    if (lc.renderingService) {
        WLPDK* plugin = new WLPDK();
        lc.renderingService->CreatePlugInTexture(kWarnLightsTexture, 1024, 1024, plugin);
        plugin->Release();  // the rendering service holds its own reference
    }

    CreateControlSounds();
}
