// Windows drawn as images for a person to look at: the module's own
// painting, then each visible control in the colours its parent gives it
// (WM_CTLCOLOR*), with text in DejaVu Sans Condensed for any face the
// module asked for. Only for review: the text's font is a substitute.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/winui.h"

namespace simhost {

class WindowSystem;

struct RgbaImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> rgba;  // top row first

    RgbaImage(std::int32_t w, std::int32_t h, win::COLORREF fill);
    void Set(std::int32_t x, std::int32_t y, win::COLORREF color);
    // Covers the pixel with the colour by a coverage of 0 to 255.
    void Blend(std::int32_t x, std::int32_t y, win::COLORREF color, std::uint8_t coverage);
    void Fill(const win::RECT& r, win::COLORREF color);
    void Frame(const win::RECT& r, win::COLORREF color);
    win::COLORREF At(std::int32_t x, std::int32_t y) const;
};

RgbaImage DrawWindow(WindowSystem& windows, win::HWND window);

// Text in DejaVu Sans Condensed; nothing is drawn when the font is not installed.
class TextRaster {
public:
    static TextRaster& Shared();
    ~TextRaster();
    bool Available() const { return regular_ != nullptr; }
    // Pixels across the text at an em of `em` pixels.
    std::int32_t Width(std::u16string_view text, std::int32_t em, bool bold);
    std::int32_t Ascent(std::int32_t em) const;
    // Draws from the pen position (x, baseline), clipped to `clip`.
    void Draw(RgbaImage& image, std::int32_t x, std::int32_t baseline, std::u16string_view text,
              std::int32_t em, bool bold, win::COLORREF color, const win::RECT& clip);

private:
    TextRaster();
    void* Face(bool bold) const { return bold && bold_ != nullptr ? bold_ : regular_; }

    void* library_ = nullptr;
    void* regular_ = nullptr;
    void* bold_ = nullptr;
};

// False when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const RgbaImage& image);

}  // namespace simhost
