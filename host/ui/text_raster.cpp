// Text drawn with FreeType in DejaVu Sans.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "host/ui/window_image.h"

namespace simhost {
namespace {

// The condensed cut comes closest to the widths of a user-interface face.
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

FT_Face AsFace(void* face) { return static_cast<FT_Face>(face); }

}  // namespace

// One raster, with its fonts loaded at the first call, serves all callers. Width and Draw change
// the face's size and glyph slot, so calls must not overlap.
TextRaster& TextRaster::Shared() {
    static TextRaster raster;
    return raster;
}

// A failure is not reported: the pointer concerned stays null, and without the regular face Width
// gives 0 and Draw does nothing.
TextRaster::TextRaster() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_ = library;
    FT_Face regular = nullptr, bold = nullptr;
    if (FT_New_Face(library, kRegular, 0, &regular) == 0) regular_ = regular;
    if (FT_New_Face(library, kBold, 0, &bold) == 0) bold_ = bold;
}

// The faces go before the library, because closing the library frees any face still open.
TextRaster::~TextRaster() {
    if (regular_ != nullptr) FT_Done_Face(AsFace(regular_));
    if (bold_ != nullptr) FT_Done_Face(AsFace(bold_));
    if (library_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// Scales from font units to pixels, rounding down: an ascender of 1900 in 2048 units at em 16
// gives 14. The regular face answers for bold text too; without it the em itself is returned.
std::int32_t TextRaster::Ascent(std::int32_t em) const {
    if (regular_ == nullptr) return em;
    const FT_Face face = AsFace(regular_);
    return static_cast<std::int32_t>(static_cast<long>(face->ascender) * em / face->units_per_EM);
}

std::int32_t TextRaster::Width(std::u16string_view text, std::int32_t em, bool bold) {
    if (regular_ == nullptr || em <= 0) return 0;
    const FT_Face face = AsFace(Face(bold));
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em));
    // Advances are in 64ths of a pixel and are cut to whole pixels only after the sum: three of
    // 480 make 1440, which is 22 pixels, where cutting each would give 21.
    long width = 0;
    for (char16_t c : text)
        if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x;
    return static_cast<std::int32_t>(width >> 6);
}

void TextRaster::Draw(RgbaImage& image, std::int32_t x, std::int32_t baseline, std::u16string_view text,
                      std::int32_t em, bool bold, win::COLORREF color, const win::RECT& clip) {
    if (regular_ == nullptr || em <= 0) return;
    const FT_Face face = AsFace(Face(bold));
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em));
    // The pen also counts 64ths of a pixel, so fractions of an advance carry over to the next
    // glyph.
    long pen = static_cast<long>(x) << 6;
    for (char16_t c : text) {
        // A glyph that fails to load is skipped without moving the pen, just as Width adds nothing
        // for it.
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        const std::int32_t left = static_cast<std::int32_t>(pen >> 6) + g->bitmap_left;
        // bitmap_top counts upwards from the baseline while image rows count downwards: baseline
        // 20 and bitmap_top 12 put the first row at 8.
        const std::int32_t top = baseline - g->bitmap_top;
        for (unsigned row = 0; row < g->bitmap.rows; ++row) {
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                const std::int32_t px = left + static_cast<std::int32_t>(col);
                const std::int32_t py = top + static_cast<std::int32_t>(row);
                // The clip's right and bottom edges are outside it.
                if (px < clip.left || px >= clip.right || py < clip.top || py >= clip.bottom) continue;
                // The bitmap byte is the glyph's coverage of that pixel, used as the blend
                // strength. Rows are pitch bytes apart, which may be more than the width.
                image.Blend(px, py, color,
                            g->bitmap.buffer[row * static_cast<unsigned>(g->bitmap.pitch) + col]);
            }
        }
        pen += g->advance.x;
    }
}

}  // namespace simhost
