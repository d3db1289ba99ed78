// The radios' lights that are set directly in the light table, and the
// simulator's magnetic variation they take their radials with.
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/radios/radio_steps.h"
#include "systems/core/lifecycle/lifecycle_records.h"

void SetLightDirectly(int light, float value) {
    if (light < 0 || light >= kLights) return;
    float& stored = g_lightTable.values[light];
    float& brightness = g_lightTable.records[light].brightness;
    if (stored == value && brightness == value) return;
    stored = value;
    brightness = value;
    MarkLightsForRedraw();
}

double MagneticVariationAt(double latitudeDeg, double longitudeDeg, double altitudeM) {
    const simfn::FeGetMagvar64Fn magvar = g_lifeCycle.simulator.fe_get_magvar64;
    if (magvar == nullptr) return 0.0;
    const simfn::LatLonAltF64 position{latitudeDeg, longitudeDeg, altitudeM};
    return magvar(&position);
}
