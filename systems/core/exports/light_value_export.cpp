// SetLightValue: the flight model sets a warning or indicator light; a
// change (a NaN always is one) recomputes the light and redraws the
// texture. A light the table does not have is ignored.
#include "interface/sys_exports.h"
#include "systems/cockpit/lighting/light_table.h"

int SetLightValue(int light, float value) {
    if (light < 0 || light >= kLights) return 1;
    float& stored = g_lightTable.values[light];
    if (!(value == stored)) {
        stored = value;
        UpdateLight(light);
    }
    return 1;
}
