// Block compression 3: 4 x 4 texels in 16 bytes, an alpha block (two 8-bit
// end points and 3-bit indexes) and a colour block (two RGB565 end points
// and 2-bit indexes).
#pragma once

#include <cstdint>

namespace gfx::cpu::detail {

inline constexpr std::uint32_t kBC3BlockBytes = 16;

// Decodes the blocks of a width x height texture into RGBA8 texels.
void DecodeBC3(const std::uint8_t* blocks, std::uint32_t width, std::uint32_t height, std::uint8_t* rgba);

}  // namespace gfx::cpu::detail
