// The warning-light texture's three shaders.
#pragma once

#include "platform/gfx_cpu.h"

namespace shaders {

extern const gfx::cpu::ShaderProgram kWarnLightsVertex;
extern const gfx::cpu::ShaderProgram kWarnLightsGeometry;
extern const gfx::cpu::ShaderProgram kWarnLightsPixel;

}  // namespace shaders
