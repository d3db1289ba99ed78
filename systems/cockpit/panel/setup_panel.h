// The gauge "UVN": the aircraft set-up panel.
#pragma once

#include <cstdint>

#include "platform/gauge.h"

void SetupPanelGaugeCallback(gauge::GaugeHeader* gauge, std::int32_t serviceId, std::uintptr_t extraData);
std::int32_t SetupPanelMouseHandler(gauge::PixPoint* point, std::uint32_t mouseFlags);
// Per frame, third in the cockpit chain; now in simulation seconds.
void UpdateSetupPanel(double now);
