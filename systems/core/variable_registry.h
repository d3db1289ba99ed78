// The gauge "Sys": its callback fills the variable registry.
#pragma once

#include <cstdint>

#include "platform/gauge.h"

void SysGaugeCallback(gauge::GaugeHeader* gauge, std::int32_t serviceId, std::uintptr_t extraData);
