// The drawing objects of the window system: fonts and solid brushes that
// modules create and delete (counted, so a leak shows), the stock and
// system brushes, cursors, icons from module resources, and the device
// contexts handed out for painting and for control colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/winui.h"

namespace simhost {

struct Font {
    std::int32_t height = 0;  // cell height in pixels (negative: character height)
    std::int32_t weight = 400;
    bool italic = false;
    std::string face;
};

// A device context: the window it draws on and the colours set on it.
struct DeviceContext {
    win::HWND window = nullptr;
    win::COLORREF text = 0x000000;
    win::COLORREF background = 0xFFFFFF;
};

class Gdi {
public:
    static constexpr win::COLORREF kButtonFace = 0xF0F0F0;
    static constexpr win::COLORREF kWindowColour = 0xFFFFFF;
    static constexpr win::COLORREF kGreyText = 0x6D6D6D;

    Gdi();

    win::HFONT CreateFont(const Font& font);
    win::HBRUSH CreateSolidBrush(win::COLORREF color);
    // WHITE_BRUSH and the other stock objects; null for an unknown one.
    win::HGDIOBJ StockObject(std::int32_t object) const;
    // The brushes DefWindowProc hands out for control colours.
    win::HBRUSH ButtonFaceBrush() const { return buttonFace_; }
    win::HBRUSH WindowBrush() const { return window_; }
    // Stock and system objects are never deleted; false for an unknown handle.
    bool DeleteObject(win::HGDIOBJ object);

    std::optional<win::COLORREF> BrushColor(win::HBRUSH brush) const;
    const Font* FontOf(win::HFONT font) const;

    // The arrow and the hand; null for any other id.
    win::HCURSOR SystemCursor(std::uint16_t id);
    // "arrow", "hand", or "" for no cursor of these.
    std::string CursorName(win::HCURSOR cursor) const;
    win::HICON Icon(const std::uint8_t* image, std::size_t size);
    // Icons made from PNG bytes with their size; false for an unknown icon.
    bool IconSize(win::HICON icon, std::uint32_t* width, std::uint32_t* height) const;

    win::HDC CreateDc(win::HWND window);
    DeviceContext* Dc(win::HDC dc);
    void ReleaseDc(win::HDC dc);

    // Fonts and brushes created and not yet deleted.
    std::size_t LiveObjects() const { return fonts_.size() + brushes_.size() - stockCount_; }

private:
    void* NextHandle() { return reinterpret_cast<void*>(next_ += 8); }

    std::uintptr_t next_ = 0x70000;
    std::map<win::HGDIOBJ, Font> fonts_;
    std::map<win::HGDIOBJ, win::COLORREF> brushes_;  // solid, stock and system brushes
    std::map<win::HGDIOBJ, std::int32_t> stock_;     // stock object id of each stock handle
    std::size_t stockCount_ = 0;                     // stock and system brushes among brushes_
    win::HBRUSH buttonFace_ = nullptr;
    win::HBRUSH window_ = nullptr;
    std::map<std::uint16_t, win::HCURSOR> cursors_;
    struct IconEntry {
        win::HICON handle;
        std::uint32_t width, height;
    };
    std::map<const std::uint8_t*, IconEntry> icons_;
    std::map<win::HDC, DeviceContext> dcs_;
};

}  // namespace simhost
