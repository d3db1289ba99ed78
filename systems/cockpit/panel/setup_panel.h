// The gauge "UVN": the aircraft set-up panel.
#pragma once

#include <cstdint>

#include "platform/gauge.h"

void SetupPanelGaugeCallback(gauge::GaugeHeader* gauge, std::int32_t serviceId, std::uintptr_t extraData);
// Every mouse event on the panel; point in pixels of the gauge's image. Returns 1.
std::int32_t SetupPanelMouseHandler(gauge::PixPoint* point, std::uint32_t mouseFlags);
// Per frame, third in the cockpit chain; now in simulation seconds.
void UpdateSetupPanel(double now);
// The fuel choice, taken only on the ground.
void SetFuelSliderValue(float percent);
// The payload stations of the pilots (definitions 1 and 2) and the pod (3), pounds.
void SendPayloadWeight(std::uint32_t definition, double pounds);
