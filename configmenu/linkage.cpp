// What the gauge system finds in the configuration-menu module: the module
// linkage and the gauge "PRXCM", a static image without a callback.
#include "configmenu/module_life_cycle.h"
#include "interface/export.h"
#include "platform/gauge.h"

namespace {

gauge::ElementHeader prxcmImage{4096, nullptr};
gauge::ElementHeader* const prxcmElements[] = {&prxcmImage, nullptr};
gauge::GaugeHeader prxcmGauge{1000, "PRXCM", prxcmElements, nullptr, nullptr, nullptr};
gauge::GaugeHeader* const gauges[] = {&prxcmGauge, nullptr};

}  // namespace

extern "C" {
ZR_EXPORT gauge::ModuleLinkage Linkage = {0x13, ModuleInit, ModuleDeinit, 0, 0, 0x0900, gauges};
}
