// What the gauge system finds in this module: the module linkage with
// module start and stop, and the gauges "UVN" (the set-up panel) and "Sys".
#include "interface/export.h"
#include "platform/gauge.h"
#include "systems/cockpit/panel/setup_panel.h"
#include "systems/core/lifecycle/module_life_cycle.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr std::uint32_t kGaugeBitmap = 4096;

gauge::ElementHeader uvnImage{kGaugeBitmap, nullptr};
gauge::ElementHeader sysImage{kGaugeBitmap, nullptr};
gauge::ElementHeader* const uvnElements[] = {&uvnImage, nullptr};
gauge::ElementHeader* const sysElements[] = {&sysImage, nullptr};

const gauge::MouseRect uvnMouseArea{893, 488, SetupPanelMouseHandler};

gauge::GaugeHeader uvnGauge{1000, "UVN", uvnElements, SetupPanelGaugeCallback, &uvnMouseArea, nullptr};
gauge::GaugeHeader sysGauge{1000, "Sys", sysElements, SysGaugeCallback, nullptr, nullptr};
gauge::GaugeHeader* const gauges[] = {&uvnGauge, &sysGauge, nullptr};

}  // namespace

extern "C" {
ZR_EXPORT gauge::ModuleLinkage Linkage = {0x13, ModuleInit, ModuleDeinit, 0, 0, 0x0900, gauges};
}
