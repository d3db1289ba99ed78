/*
 * Turns BC3 blocks into RGBA8 texels on the CPU. DecodeBC3 walks the blocks row by row, builds an
 * alpha and a colour palette for each from its end points, then looks up both for its 16 texels.
 * The palettes live only as long as their block, so blocks do not depend on each other.
 */
#include "bc3.h"

namespace gfx::cpu::detail {
namespace {

struct Rgb {
    std::uint32_t r, g, b;
};

Rgb Expand565(std::uint16_t c) {
    // The top bits are repeated at the bottom so that the range stays full: red 31 becomes 248 | 7
    // = 255 and red 16 becomes 128 | 4 = 132.
    const std::uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

// The eight alpha values: six between the end points when the first is the
// larger, else four and the values 0 and 255.
void AlphaPalette(std::uint8_t a0, std::uint8_t a1, std::uint8_t (&alpha)[8]) {
    alpha[0] = a0;
    alpha[1] = a1;
    if (a0 > a1) {
        // With end points 255 and 0, alpha[2] is 6 * 255 / 7 = 218, rounded down.
        for (int i = 1; i <= 6; ++i) alpha[i + 1] = static_cast<std::uint8_t>(((7 - i) * a0 + i * a1) / 7);
    } else {
        // Equal end points come here too. With 0 and 255, alpha[2] is 255 / 5 = 51.
        for (int i = 1; i <= 4; ++i) alpha[i + 1] = static_cast<std::uint8_t>(((5 - i) * a0 + i * a1) / 5);
        alpha[6] = 0;
        alpha[7] = 255;
    }
}

// BC3's colour block always uses four colours: the end points and the two
// between them.
void ColourPalette(std::uint16_t c0, std::uint16_t c1, Rgb (&colour)[4]) {
    colour[0] = Expand565(c0);
    colour[1] = Expand565(c1);
    colour[2] = {(2 * colour[0].r + colour[1].r) / 3, (2 * colour[0].g + colour[1].g) / 3,
                 (2 * colour[0].b + colour[1].b) / 3};
    colour[3] = {(colour[0].r + 2 * colour[1].r) / 3, (colour[0].g + 2 * colour[1].g) / 3,
                 (colour[0].b + 2 * colour[1].b) / 3};
}

}  // namespace

void DecodeBC3(const std::uint8_t* blocks, std::uint32_t width, std::uint32_t height, std::uint8_t* rgba) {
    // Rounded up, as a partial block is stored whole: a width of 5 takes 2 blocks.
    const std::uint32_t across = (width + 3) / 4, down = (height + 3) / 4;
    for (std::uint32_t by = 0; by < down; ++by)
        for (std::uint32_t bx = 0; bx < across; ++bx) {
            const std::uint8_t* b = blocks + (static_cast<std::size_t>(by) * across + bx) * kBC3BlockBytes;
            std::uint8_t alpha[8];
            AlphaPalette(b[0], b[1], alpha);
            std::uint64_t alphaBits = 0;
            // Six bytes, lowest first, make 48 bits: 3 for each of the 16 texels.
            for (int i = 0; i < 6; ++i) alphaBits |= static_cast<std::uint64_t>(b[2 + i]) << (8 * i);
            Rgb colour[4];
            ColourPalette(static_cast<std::uint16_t>(b[8] | (b[9] << 8)),
                          static_cast<std::uint16_t>(b[10] | (b[11] << 8)), colour);
            // The last byte is widened to unsigned first, since shifting it as an int could reach
            // the sign bit.
            const std::uint32_t colourBits =
                b[12] | (b[13] << 8) | (b[14] << 16) | (static_cast<std::uint32_t>(b[15]) << 24);
            for (std::uint32_t t = 0; t < 16; ++t) {
                const std::uint32_t x = bx * 4 + t % 4, y = by * 4 + t / 4;
                // Skips the padding of edge blocks, which would land in the next row or past the
                // buffer.
                if (x >= width || y >= height) continue;
                const Rgb& c = colour[(colourBits >> (2 * t)) & 3];
                std::uint8_t* out = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
                out[0] = static_cast<std::uint8_t>(c.r);
                out[1] = static_cast<std::uint8_t>(c.g);
                out[2] = static_cast<std::uint8_t>(c.b);
                out[3] = alpha[(alphaBits >> (3 * t)) & 7];
            }
        }
}

}  // namespace gfx::cpu::detail
