#include "systems/cockpit/panel/setup_panel.h"

// The gauge is installed now; the panel's drawing and its options come with
// the set-up panel itself.
void SetupPanelGaugeCallback(gauge::GaugeHeader*, std::int32_t, std::uintptr_t) {}

std::int32_t SetupPanelMouseHandler(gauge::PixPoint*, std::uint32_t) { return 1; }

// Called every frame; the options reach the simulator once the panel is in place.
void UpdateSetupPanel(double) {}
