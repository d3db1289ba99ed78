/*
 * Converts recursively, highest digit first: 123 gives 0x12, then 0x123.
 */
#include "systems/cockpit/radios/bcd.h"

std::uint32_t ToBcd(std::uint32_t n) {
    if (n == 0) return 0;
    return (ToBcd(n / 10) << 4) + n % 10;
}
