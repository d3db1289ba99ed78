// The set-up panel's shaders: three points, each expanded by the geometry
// shader to the background, the fuel slider's mark, or a check mark for
// every option set, textured from the panel's three pictures.
#pragma once

#include "platform/gfx_cpu.h"

namespace shaders {

extern const gfx::cpu::ShaderProgram kSetupPanelVertex;
extern const gfx::cpu::ShaderProgram kSetupPanelGeometry;
extern const gfx::cpu::ShaderProgram kSetupPanelPixel;

}  // namespace shaders
