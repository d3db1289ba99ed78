/*
 * Creates handles for fonts, brushes, cursors, icons and device contexts, and keeps what each
 * stands for in maps. All handles come from one rising counter, so a value belongs to one object
 * of one kind. Fonts, brushes and device contexts are found by handle, while cursors and icons are
 * kept by their source, so asking again gives the same handle. The constructor makes the stock and
 * system brushes first, and the live count leaves them out.
 */
#include "host/ui/gdi.h"

#include <cstring>

namespace simhost {
namespace {

constexpr std::int32_t kBlackBrush = 4;

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

Gdi::Gdi() {
    // Each of these brushes is entered in both maps and counted, so DeleteObject can recognise it
    // and LiveObjects can subtract it: after the constructor there are 4 brushes less 4 stock
    // ones, 0 live.
    const auto stock = [this](std::int32_t id, win::COLORREF color) {
        auto* h = static_cast<win::HGDIOBJ>(NextHandle());
        brushes_[h] = color;
        stock_[h] = id;
        ++stockCount_;
        return h;
    };
    stock(win::WHITE_BRUSH, 0xFFFFFF);
    stock(kBlackBrush, 0x000000);
    // The id -1 protects the system brushes from deletion as stock brushes are, while StockObject,
    // which skips negative ids, never returns them.
    buttonFace_ = stock(-1, kButtonFace);
    window_ = stock(-1, kWindowColour);
}

win::HFONT Gdi::CreateFont(const Font& font) {
    auto* h = static_cast<win::HFONT>(NextHandle());
    fonts_[h] = font;
    return h;
}

win::HBRUSH Gdi::CreateSolidBrush(win::COLORREF color) {
    auto* h = static_cast<win::HBRUSH>(NextHandle());
    // A COLORREF holds its colour in the low three bytes; the top byte is dropped, so 0xFF0000FF
    // is kept as 0x0000FF.
    brushes_[h] = color & 0x00FFFFFF;
    return h;
}

win::HGDIOBJ Gdi::StockObject(std::int32_t object) const {
    for (const auto& [handle, id] : stock_)
        if (id == object && id >= 0) return handle;
    return nullptr;
}

bool Gdi::DeleteObject(win::HGDIOBJ object) {
    // Deleting a stock or system brush reports success and leaves it in place, so it stays usable.
    if (stock_.count(object) != 0) return true;
    return fonts_.erase(object) + brushes_.erase(object) > 0;
}

std::optional<win::COLORREF> Gdi::BrushColor(win::HBRUSH brush) const {
    auto it = brushes_.find(brush);
    if (it == brushes_.end()) return std::nullopt;
    return it->second;
}

// The pointer goes into the map's own entry and holds until that font is deleted; adding other
// fonts does not move it.
const Font* Gdi::FontOf(win::HFONT font) const {
    auto it = fonts_.find(font);
    return it != fonts_.end() ? &it->second : nullptr;
}

win::HCURSOR Gdi::SystemCursor(std::uint16_t id) {
    if (id != win::IDC_ARROW && id != win::IDC_HAND) return nullptr;
    auto [it, added] = cursors_.try_emplace(id, nullptr);
    if (added) it->second = static_cast<win::HCURSOR>(NextHandle());
    return it->second;
}

std::string Gdi::CursorName(win::HCURSOR cursor) const {
    for (const auto& [id, handle] : cursors_)
        if (handle == cursor && cursor != nullptr) return id == win::IDC_HAND ? "hand" : "arrow";
    return "";
}

// An icon is a PNG image; the same resource bytes give the same icon, as a
// module's shared icon does.
win::HICON Gdi::Icon(const std::uint8_t* image, std::size_t size) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Size and position of the header fields: 8 signature bytes, 4 of chunk length, 4 of chunk
    // type, then width at 16 and height at 20. The 24 bytes asked for cover all that is read here.
    if (image == nullptr || size < 24 || std::memcmp(image, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(image + 12, "IHDR", 4) != 0)
        return nullptr;
    // The key is the address of the bytes, and the size is read from them only when the entry is
    // new.
    auto [it, added] = icons_.try_emplace(image, IconEntry{nullptr, 0, 0});
    if (added)
        it->second = {static_cast<win::HICON>(NextHandle()), BigEndian32(image + 16),
                      BigEndian32(image + 20)};
    return it->second.handle;
}

bool Gdi::IconSize(win::HICON icon, std::uint32_t* width, std::uint32_t* height) const {
    for (const auto& [bytes, entry] : icons_) {
        // For an unknown icon the loop ends without touching width or height.
        if (entry.handle != icon) continue;
        *width = entry.width;
        *height = entry.height;
        return true;
    }
    return false;
}

win::HDC Gdi::CreateDc(win::HWND window) {
    auto* h = static_cast<win::HDC>(NextHandle());
    dcs_[h] = DeviceContext{window};
    return h;
}

// The entry can be changed through this pointer, which holds until ReleaseDc; an unknown or
// released handle gives null.
DeviceContext* Gdi::Dc(win::HDC dc) {
    auto it = dcs_.find(dc);
    return it != dcs_.end() ? &it->second : nullptr;
}

void Gdi::ReleaseDc(win::HDC dc) { dcs_.erase(dc); }

}  // namespace simhost
