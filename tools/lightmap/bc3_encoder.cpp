/*
 * Compresses an image block by block, each 4 x 4 block becoming 16 bytes: 8 of alpha, then 8 of
 * colour. EncodeBC3 gathers a block's texels and hands them to EncodeAlpha and EncodeColour, which
 * fill separate halves of one buffer. Both pick two end points, build the palette that a decoder
 * derives from them and store the nearest entry's index for each texel. Blocks share no state.
 */
#include "tools/lightmap/bc3_encoder.h"

#include <algorithm>
#include <cstdlib>

namespace lightmap {
namespace {

struct Texel {
    int r, g, b, a;
};

// Squared, as only comparisons need it; the largest result, 3 * 255 * 255 = 195075, fits an int.
int Distance(const Texel& p, int r, int g, int b) {
    return (p.r - r) * (p.r - r) + (p.g - g) * (p.g - g) + (p.b - b) * (p.b - b);
}

// Adding 127 before dividing by 255 rounds to nearest: red 128 gives 4095 / 255 = 16.
std::uint16_t To565(const Texel& t) {
    return static_cast<std::uint16_t>(((t.r * 31 + 127) / 255) << 11 | ((t.g * 63 + 127) / 255) << 5 |
                                      ((t.b * 31 + 127) / 255));
}

// The top bits are repeated in the low ones so that the full range is reached: 31 becomes 248 | 7
// = 255, and 0 stays 0.
void From565(std::uint16_t c, int (&rgb)[3]) {
    const int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    rgb[0] = (r << 3) | (r >> 2);
    rgb[1] = (g << 2) | (g >> 4);
    rgb[2] = (b << 3) | (b >> 2);
}

void EncodeAlpha(const Texel (&block)[16], std::uint8_t* out) {
    int low = 255, high = 0;
    for (const Texel& t : block) {
        low = std::min(low, t.a);
        high = std::max(high, t.a);
    }
    // The larger alpha goes first, which selects the mode with six values in between.
    out[0] = static_cast<std::uint8_t>(high);
    out[1] = static_cast<std::uint8_t>(low);
    int palette[8] = {high, low};
    // With 255 and 0, entry 2 is 1530 / 7 = 218 and entry 7 is 255 / 7 = 36.
    for (int i = 1; i <= 6; ++i) palette[i + 1] = ((7 - i) * high + i * low) / 7;
    std::uint64_t bits = 0;
    // For equal end points all indexes stay 0, which decodes to the first end point.
    if (high != low)
        for (int t = 0; t < 16; ++t) {
            int best = 0;
            for (int i = 1; i < 8; ++i)
                if (std::abs(palette[i] - block[t].a) < std::abs(palette[best] - block[t].a)) best = i;
            bits |= static_cast<std::uint64_t>(best) << (3 * t);
        }
    for (int i = 0; i < 6; ++i) out[2 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void EncodeColour(const Texel (&block)[16], std::uint8_t* out) {
    // Starting at -1 lets even a pair at distance 0 be taken, so a block of one colour still sets
    // its end points.
    int first = 0, second = 0, farthest = -1;
    for (int i = 0; i < 16; ++i)
        for (int j = i + 1; j < 16; ++j) {
            const int d = Distance(block[i], block[j].r, block[j].g, block[j].b);
            if (d > farthest) {
                farthest = d;
                first = i;
                second = j;
            }
        }
    std::uint16_t c0 = To565(block[first]), c1 = To565(block[second]);
    // Swapped before the palette is built, so the indexes refer to the stored order.
    if (c0 < c1) std::swap(c0, c1);
    int e0[3], e1[3];
    From565(c0, e0);
    From565(c1, e1);
    int palette[4][3];
    for (int k = 0; k < 3; ++k) {
        palette[0][k] = e0[k];
        palette[1][k] = e1[k];
        palette[2][k] = (2 * e0[k] + e1[k]) / 3;
        palette[3][k] = (e0[k] + 2 * e1[k]) / 3;
    }
    std::uint32_t bits = 0;
    for (int t = 0; t < 16; ++t) {
        int best = 0;
        for (int i = 1; i < 4; ++i)
            if (Distance(block[t], palette[i][0], palette[i][1], palette[i][2]) <
                Distance(block[t], palette[best][0], palette[best][1], palette[best][2]))
                best = i;
        bits |= static_cast<std::uint32_t>(best) << (2 * t);
    }
    out[0] = static_cast<std::uint8_t>(c0);
    out[1] = static_cast<std::uint8_t>(c0 >> 8);
    out[2] = static_cast<std::uint8_t>(c1);
    out[3] = static_cast<std::uint8_t>(c1 >> 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> EncodeBC3(const std::uint8_t* rgba, std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> out;
    // Sixteen bytes for sixteen texels: one byte per texel.
    out.reserve(static_cast<std::size_t>(width) * height);
    for (std::uint32_t by = 0; by < height; by += 4)
        for (std::uint32_t bx = 0; bx < width; bx += 4) {
            Texel block[16];
            for (int t = 0; t < 16; ++t) {
                // Texel t lies t / 4 rows down and t % 4 across; a width that is no multiple of 4
                // would run into the next row.
                const std::uint8_t* p =
                    rgba + ((static_cast<std::size_t>(by) + t / 4) * width + bx + t % 4) * 4;
                block[t] = {p[0], p[1], p[2], p[3]};
            }
            std::uint8_t encoded[16];
            EncodeAlpha(block, encoded);
            EncodeColour(block, encoded + 8);
            out.insert(out.end(), encoded, encoded + 16);
        }
    return out;
}

}  // namespace lightmap
