// Block compression 3 of RGBA8 texels: per 4 x 4 block the two colours
// farthest apart as RGB565 end points with 2-bit indexes, and the smallest
// and largest alpha as 8-bit end points with 3-bit indexes.
#pragma once

#include <cstdint>
#include <vector>

namespace lightmap {

// width and height are multiples of 4; rgba holds width x height texels.
std::vector<std::uint8_t> EncodeBC3(const std::uint8_t* rgba, std::uint32_t width, std::uint32_t height);

}  // namespace lightmap
