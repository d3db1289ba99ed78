// Texture sampling: point or bilinear filtering of level 0, texel centres
// at (i + 0.5) / size, with wrap, mirror, clamp or border addressing.
#include <cmath>

#include "platform/gfx_cpu.h"

namespace gfx::cpu {
namespace {

constexpr float kByte = 1.0f / 255.0f;

// The texel index a coordinate addresses, or -1 for the border.
std::int64_t Address(std::int64_t i, std::int64_t size, AddressMode mode) {
    switch (mode) {
        case AddressMode::Wrap: {
            // The remainder takes the sign of i, so a negative one is moved up: with size 4, -1
            // gives -1 and then 3.
            const std::int64_t m = i % size;
            return m < 0 ? m + size : m;
        }
        case AddressMode::Mirror: {
            // The pattern repeats every two sizes, its second half running backwards. With size 4,
            // index 4 gives 8 - 1 - 4 = 3, and -1 becomes 7 and then 0.
            const std::int64_t period = 2 * size;
            std::int64_t m = i % period;
            if (m < 0) m += period;
            return m < size ? m : period - 1 - m;
        }
        case AddressMode::Border:
            return i >= 0 && i < size ? i : -1;
        case AddressMode::Clamp:
        default:
            return i < 0 ? 0 : (i >= size ? size - 1 : i);
    }
}

// A coordinate far outside the texture still addresses a texel.
std::int64_t TexelIndex(float scaled) {
    // The limits keep the cast within the integer's range and leave room for the x0 + 1 of the
    // bilinear case.
    if (!(scaled > -1e15f)) return -1000000000000LL;  // NaN and far below
    if (scaled > 1e15f) return 1000000000000LL;
    return static_cast<std::int64_t>(std::floor(scaled));
}

Float4 Texel(const Texture2DView& t, const SamplerDesc& s, std::int64_t x, std::int64_t y) {
    const std::int64_t ax = Address(x, t.width, s.addressU), ay = Address(y, t.height, s.addressV);
    // Only border addressing yields -1, and one axis outside is enough for the border colour.
    if (ax < 0 || ay < 0) return {s.border[0], s.border[1], s.border[2], s.border[3]};
    const std::uint8_t* p =
        t.texels + static_cast<std::size_t>(ay) * t.rowPitch + static_cast<std::size_t>(ax) * 4;
    return {p[0] * kByte, p[1] * kByte, p[2] * kByte, p[3] * kByte};
}

Float4 Mix(const Float4& a, const Float4& b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace

Float4 SampleFiltered(const Texture2DView& t, const SamplerDesc& s, float u, float v) {
    // Besides giving transparent black for a missing texture, this keeps Address from dividing by
    // a zero size.
    if (t.texels == nullptr || t.width == 0 || t.height == 0) return {0.0f, 0.0f, 0.0f, 0.0f};
    const float x = u * static_cast<float>(t.width), y = v * static_cast<float>(t.height);
    if (s.filter == Filter::Point) return Texel(t, s, TexelIndex(x), TexelIndex(y));
    // Shifting by half a texel makes the weights zero at a texel centre. With width 4 and u = 0.5,
    // x is 2 and fx is 1.5, so texels 1 and 2 are mixed half and half.
    const float fx = x - 0.5f, fy = y - 0.5f;
    const std::int64_t x0 = TexelIndex(fx), y0 = TexelIndex(fy);
    // Infinity minus its floor would be NaN, so coordinates that are not finite get weight 0.
    const float ax = std::isfinite(fx) ? fx - std::floor(fx) : 0.0f;
    const float ay = std::isfinite(fy) ? fy - std::floor(fy) : 0.0f;
    const Float4 top = Mix(Texel(t, s, x0, y0), Texel(t, s, x0 + 1, y0), ax);
    const Float4 bottom = Mix(Texel(t, s, x0, y0 + 1), Texel(t, s, x0 + 1, y0 + 1), ax);
    return Mix(top, bottom, ay);
}

}  // namespace gfx::cpu
