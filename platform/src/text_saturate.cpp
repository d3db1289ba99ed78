// Outside numbers to integers: toward zero, clamped to the range, NaN to 0.
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace text {
namespace {

template <typename Int>
Int Saturate(double v) {
    if (std::isnan(v)) return 0;
    // Both bounds are exact in a double: the lowest is a power of two and
    // the upper one is compared as max + 1, also a power of two.
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Int>::lowest());
    constexpr double kAboveMax = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
    if (v <= kLowest) return std::numeric_limits<Int>::lowest();
    if (v >= kAboveMax) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

}  // namespace

std::int32_t SaturateInt32(double v) { return Saturate<std::int32_t>(v); }
std::int16_t SaturateInt16(double v) { return Saturate<std::int16_t>(v); }
std::uint32_t SaturateUInt32(double v) { return Saturate<std::uint32_t>(v); }
std::int64_t SaturateInt64(double v) { return Saturate<std::int64_t>(v); }

}  // namespace text
