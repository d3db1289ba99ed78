// Packed binary-coded decimal, four bits a digit, as the simulator's radio
// key events take their numbers: 10810 gives 0x10810.
#pragma once

#include <cstdint>

std::uint32_t ToBcd(std::uint32_t n);
