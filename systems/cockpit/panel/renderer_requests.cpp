// The renderer's requests, carried out on the simulation's thread.
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/cockpit/panel/warning_light_plugin.h"
#include "systems/core/registry/variable_registry.h"

// A context that made its objects anew publishes the index-light rheostats.
void WriteRendererRequests() {
    if (!g_rendererRequests.publishIndexLights.exchange(false, std::memory_order_acq_rel)) return;
    WriteLVar(lvar::INDEX_LTS_KN, g_lighting.indexLights[0]);
    WriteLVar(lvar::INDEX_LTS_KN_R, g_lighting.indexLights[1]);
}
