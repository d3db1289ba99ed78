// The shader library of the software device: every shader the add-on's
// pipelines name by tag.
#pragma once

#include <cstddef>

#include "platform/gfx_cpu.h"

namespace shaders {

// The program of a tag (its bytes, without a terminator); null for any other bytes.
const gfx::cpu::ShaderProgram* Find(const void* bytecode, std::size_t size);

}  // namespace shaders
