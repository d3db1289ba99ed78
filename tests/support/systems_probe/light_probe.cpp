// The probe's one export: a light's value and brightness, as the
// warning-light texture would show them.
#include "interface/export.h"
#include "systems/cockpit/lighting/light_table.h"

extern "C" ZR_EXPORT int ProbeLight(int light, float* value, float* brightness) {
    if (light < 0 || light >= kLights) return 0;
    *value = g_lightTable.values[light];
    *brightness = g_lightTable.records[light].brightness;
    return 1;
}
