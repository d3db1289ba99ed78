// RGBA images written as PNG files with libpng.
#include <png.h>

#include <cstdio>
#include <system_error>

#include "host/ui/window_image.h"

namespace simhost {

bool WritePng(const std::filesystem::path& file, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    std::error_code ec;
    // A failure here is not reported by itself: if the directory is still missing, opening the
    // file fails and returns false.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool ok = png != nullptr && info != nullptr;
    // libpng reports an error in any call below by jumping back here with a nonzero value, which
    // leads to the else branch. The locals used after the jump are not changed in between, so they
    // keep their values.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out);
        png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                     8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // Rows lie one after another, 4 bytes a pixel with no padding: at width 10, row 3 starts
        // at byte 120.
        for (std::int32_t y = 0; y < image.height; ++y)
            png_write_row(png, image.rgba.data() +
                                   static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4);
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    // Reached on success and failure alike, also when only the first structure was made.
    png_destroy_write_struct(png != nullptr ? &png : nullptr, info != nullptr ? &info : nullptr);
    // The file is closed first, whatever ok says; a failed close counts as a failed write, since
    // buffered bytes may be lost there.
    return std::fclose(out) == 0 && ok;
}

}  // namespace simhost
