// Binary-coded decimal as the radio key events carry it: four bits a digit.
#pragma once

#include <cstdint>

namespace simhost {

// The decimal number of the digits; -1 when a nibble is not a digit.
inline std::int64_t DecodeBcd(std::uint32_t bcd) {
    std::int64_t value = 0;
    std::int64_t place = 1;
    for (int shift = 0; shift < 32; shift += 4) {
        const std::uint32_t digit = (bcd >> shift) & 0xFu;
        if (digit > 9) return -1;
        value += digit * place;
        place *= 10;
    }
    return value;
}

}  // namespace simhost
