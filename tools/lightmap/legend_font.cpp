/*
 * Sets a legend's lines in a box by trying sizes from large to small and painting the first that
 * fits. DrawCentred sets the size on the one FreeType face, measures with Width and paints with
 * Draw, so both work at whatever size was set last. Each glyph's grey levels become the coverage
 * with which the colour is laid on the canvas.
 */
#include "tools/lightmap/legend_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace lightmap {
namespace {

FT_Face AsFace(void* face) { return static_cast<FT_Face>(face); }

// The lettering fills at most this share of the box, and a short legend
// of one line is no taller than a long one on a lens of the same size.
constexpr float kWidthShare = 0.88f;
constexpr float kHeightShare = 0.84f;
constexpr float kLineEmShare = 0.52f;

}  // namespace

LegendFont::LegendFont(const char* fontFile) {
    FT_Library library = nullptr;
    // An early return leaves both pointers null. A font that cannot be opened leaves only face_
    // null, and the destructor still releases the library.
    if (FT_Init_FreeType(&library) != 0) return;
    library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontFile, 0, &face) == 0) face_ = face;
}

LegendFont::~LegendFont() {
    // The face goes first, since releasing the library also frees the faces opened from it.
    if (face_ != nullptr) FT_Done_Face(AsFace(face_));
    if (library_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

std::int32_t LegendFont::Width(const std::string& line) {
    const FT_Face face = AsFace(face_);
    long width = 0;
    for (char c : line)
        if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_DEFAULT) == 0)
            width += face->glyph->advance.x;
    // Advances are in 64ths of a pixel; the sum is cut to whole pixels once, at the end.
    return static_cast<std::int32_t>(width >> 6);
}

void LegendFont::Draw(Canvas& canvas, const TexelBox& clip, std::int32_t x, std::int32_t baseline,
                      const std::string& line, Colour colour) {
    const FT_Face face = AsFace(face_);
    for (char c : line) {
        if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned column = 0; column < g->bitmap.width; ++column) {
                const std::int32_t px = x + g->bitmap_left + static_cast<std::int32_t>(column);
                const std::int32_t py = baseline - g->bitmap_top + static_cast<std::int32_t>(row);
                if (px < clip.left || px >= clip.right || py < clip.top || py >= clip.bottom) continue;
                const std::uint8_t coverage =
                    g->bitmap.buffer[row * static_cast<unsigned>(g->bitmap.pitch) + column];
                if (coverage != 0) canvas.Cover(px, py, colour, coverage / 255.0f);
            }
        x += static_cast<std::int32_t>(g->advance.x >> 6);
    }
}

void LegendFont::DrawCentred(Canvas& canvas, const TexelBox& box, const std::vector<std::string>& lines,
                             Colour colour) {
    if (face_ == nullptr || lines.empty()) return;
    const FT_Face face = AsFace(face_);
    const auto lineCount = static_cast<std::int32_t>(lines.size());
    // One line starts at about half the box height: 40 texels give 20.8, cut to 20, plus 1, so 21.
    // If even size 4 does not fit, nothing is painted.
    const std::int32_t largest =
        lineCount == 1 ? static_cast<std::int32_t>(box.Height() * kLineEmShare) + 1 : box.Height();
    for (std::int32_t em = largest; em >= 4; --em) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em));
        const std::int32_t ascent = static_cast<std::int32_t>(face->size->metrics.ascender >> 6);
        const std::int32_t descent = static_cast<std::int32_t>(-face->size->metrics.descender >> 6);
        // Capitals only: the line is the cap height with a little room.
        const std::int32_t lineHeight = std::max(1, (ascent + descent) * 3 / 4);
        std::int32_t widest = 0;
        for (const std::string& line : lines) widest = std::max(widest, Width(line));
        if (widest > box.Width() * kWidthShare || lineHeight * lineCount > box.Height() * kHeightShare)
            continue;
        const std::int32_t capHeight = ascent * 7 / 10;
        // With ascent 20 and descent 5 the line is 18 high and the capitals 14. In a box from 0 to
        // 40 the baseline is 11 + 16 = 27, so the capitals span 13 to 27, centred on 20.
        const std::int32_t firstBaseline =
            box.top + (box.Height() - lineHeight * lineCount) / 2 + (lineHeight + capHeight) / 2;
        for (std::int32_t i = 0; i < lineCount; ++i) {
            const std::int32_t x = box.left + (box.Width() - Width(lines[i])) / 2;
            Draw(canvas, box, x, firstBaseline + i * lineHeight, lines[i], colour);
        }
        return;
    }
}

}  // namespace lightmap
