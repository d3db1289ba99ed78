// The light map as it is painted: RGBA8 texels, black and clear where no
// light lies.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/lightmap/light_faces.h"

namespace lightmap {

struct Canvas {
    static constexpr std::int32_t kSide = 1024;
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(std::size_t{kSide} * kSide * 4, 0);
    std::uint8_t* At(std::int32_t x, std::int32_t y) {
        return rgba.data() + (static_cast<std::size_t>(y) * kSide + x) * 4;
    }
    // Covers a texel with the colour by a coverage of 0 to 1, alpha included.
    void Cover(std::int32_t x, std::int32_t y, Colour c, float coverage);
};

// The texels a light's rectangle (texture units) covers: those whose
// centres lie inside it, as the renderer covers pixels.
struct TexelBox {
    std::int32_t left, top, right, bottom;  // right and bottom excluded
    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
};
TexelBox BoxOf(float u, float v, float w, float h);

class LegendFont;

// Paints a light's face over its box.
void PaintFace(Canvas& canvas, const TexelBox& box, const LightFace& face, LegendFont& font);

}  // namespace lightmap
