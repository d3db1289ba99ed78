// A window and its controls as an image, in the look of the standard
// controls: boxes, radios, push buttons, sunken edits and the trackbar.
#include "host/ui/window_image.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "host/ui/window_system.h"

namespace simhost {
namespace {

constexpr win::COLORREF kBlack = 0x000000;
constexpr win::COLORREF kWhite = 0xFFFFFF;
constexpr win::COLORREF kBoxBorder = 0x333333;
constexpr win::COLORREF kDisabledFace = 0xF0F0F0;
constexpr win::COLORREF kButtonFace = 0xE1E1E1;
constexpr win::COLORREF kButtonBorder = 0xADADAD;
constexpr win::COLORREF kEditBorder = 0x7A7A7A;
constexpr win::COLORREF kChannel = 0xD6D6D6;
// A COLORREF keeps red in its low byte, so this value is red 0, green 0x78 and blue 0xD7.
constexpr win::COLORREF kThumb = 0xD77800;  // blue
// Limits both sides in the RgbaImage constructor. It equals the surface limit BeginPaint uses; if
// the two differed, DrawWindow would find unequal sizes for a huge window and leave out its
// painting.
constexpr std::int32_t kMaxSide = 8192;

std::int32_t Width(const win::RECT& r) { return r.right - r.left; }
std::int32_t Height(const win::RECT& r) { return r.bottom - r.top; }

// The em in pixels of a font's height: a negative height is the em, a
// positive one the cell, which in the simulator's user-interface face is
// 1.33 em; kept so that text takes about the room it takes there.
std::int32_t EmOf(const Font* font) {
    // No font, or a height of 0, counts as a cell of 16 pixels, which gives an em of 12; a height
    // of -12 gives 12 as well.
    const std::int32_t height = font != nullptr && font->height != 0 ? font->height : 16;
    return height < 0 ? -height : static_cast<std::int32_t>(std::lround(height / 1.33));
}

// One line of text from (x, top) to the right edge of clip; returns the baseline.
void Line(RgbaImage& image, std::int32_t x, std::int32_t top, std::u16string_view text, const Font* font,
          win::COLORREF color, const win::RECT& clip) {
    TextRaster& raster = TextRaster::Shared();
    const std::int32_t em = EmOf(font);
    // Draw wants a baseline, so the ascent for this em is added to the top. Weights from 600 up
    // take the bold face.
    raster.Draw(image, x, top + raster.Ascent(em), text, em, font != nullptr && font->weight >= 600, color,
                clip);
}

// The text broken at blanks into lines that fit the width.
std::vector<std::u16string> Wrap(std::u16string_view text, const Font* font, std::int32_t width) {
    TextRaster& raster = TextRaster::Shared();
    const std::int32_t em = EmOf(font);
    const bool bold = font != nullptr && font->weight >= 600;
    std::vector<std::u16string> lines;
    std::u16string line;
    std::size_t at = 0;
    // The bound includes text.size() so that a text ending in a blank, or an empty one, gets a
    // last pass with an empty word; at then moves past the end and the loop stops.
    while (at <= text.size()) {
        const std::size_t blank = std::min(text.find(u' ', at), text.size());
        const std::u16string word(text.substr(at, blank - at));
        const std::u16string longer = line.empty() ? word : line + u" " + word;
        // A line is closed only when it already holds something, so a single word wider than the
        // width is not split but gets a line to itself, to be cut off by the clip when drawn.
        if (!line.empty() && raster.Width(longer, em, bold) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        at = blank + 1;
    }
    // An empty text leaves line empty and so gives no lines at all.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Paints a filled circle with a soft edge. Distances are taken from pixel centres, hence the 0.5,
// and coverage falls from 1 to 0 across one pixel: with a radius of 6.5, a centre 6 away is fully
// covered, one 6.5 away is half covered (127 of 255), and one 7 away is left alone.
void Disc(RgbaImage& image, double cx, double cy, double radius, win::COLORREF color) {
    for (std::int32_t y = static_cast<std::int32_t>(cy - radius - 1); y <= cy + radius + 1; ++y)
        for (std::int32_t x = static_cast<std::int32_t>(cx - radius - 1); x <= cx + radius + 1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const double cover = std::clamp(radius + 0.5 - d, 0.0, 1.0);
            if (cover > 0.0) image.Blend(x, y, color, static_cast<std::uint8_t>(cover * 255.0));
        }
}

struct Look {
    win::COLORREF text = kBlack;
    win::COLORREF background = kWhite;
};

// The colours the parent gives the control, as Windows asks for them.
Look AskColours(WindowSystem& windows, const Window& control) {
    // Check boxes, radios and disabled edits ask with the static message, as in Windows; only an
    // enabled edit and a push button have their own.
    std::uint32_t message = win::WM_CTLCOLORSTATIC;
    if (control.kind == WindowKind::Edit && control.enabled) message = win::WM_CTLCOLOREDIT;
    if (control.kind == WindowKind::Button && (control.style & win::BS_TYPEMASK) == win::BS_PUSHBUTTON)
        message = win::WM_CTLCOLORBTN;
    // The parent's procedure sets text and background colours in this temporary context and
    // returns a brush, so the context must live until both have been read.
    const win::HDC dc = windows.gdi().CreateDc(control.handle);
    const auto brush = reinterpret_cast<win::HBRUSH>(
        windows.SendMessage(control.parent, message, reinterpret_cast<win::WPARAM>(dc),
                            reinterpret_cast<win::LPARAM>(control.handle)));
    Look look;
    // Looked up again after the message, because the procedure could have released it; the answer
    // is then black on white.
    if (const DeviceContext* d = windows.gdi().Dc(dc)) {
        look.text = d->text;
        // The brush decides the background; the context's own background colour serves only when
        // the brush has no known colour.
        look.background = windows.gdi().BrushColor(brush).value_or(d->background);
    }
    windows.gdi().ReleaseDc(dc);
    return look;
}

void DrawCheckMark(RgbaImage& image, std::int32_t x, std::int32_t y, win::COLORREF color) {
    // Offsets from the box's corner. Each point is painted two pixels tall, so the mark covers
    // columns 2 to 10 and rows 2 to 9, inside the border of the 13-pixel box.
    static const std::int32_t kMark[][2] = {{2, 6}, {3, 7}, {4, 8}, {5, 7}, {6, 6},
                                            {7, 5}, {8, 4}, {9, 3}, {10, 2}};
    for (const auto& p : kMark)
        for (std::int32_t d = 0; d < 2; ++d) image.Set(x + p[0], y + p[1] + d, color);
}

// Push buttons return early with a centred caption; an auto radio gets a circle, and each
// remaining type is drawn as a check box. All share the same vertical text position.
void DrawButton(RgbaImage& image, const Window& c, const win::RECT& r, const Font* font, const Look& look) {
    TextRaster& raster = TextRaster::Shared();
    const win::COLORREF text = c.enabled ? look.text : Gdi::kGreyText;
    const std::uint32_t type = c.style & win::BS_TYPEMASK;
    const std::int32_t em = EmOf(font);
    // A text line is taken as 1.33 em tall and centred: in a button 23 high with an em of 12 the
    // line is 15, so the text starts 4 pixels down.
    const std::int32_t textTop = r.top + (Height(r) - em * 133 / 100) / 2;
    if (type == win::BS_PUSHBUTTON) {
        image.Fill(r, kButtonFace);
        image.Frame(r, kButtonBorder);
        const std::int32_t w = raster.Width(c.text, em, false);
        // A caption wider than the button gives a negative offset, so it starts left of the edge
        // and the clip cuts both ends.
        Line(image, r.left + (Width(r) - w) / 2, textTop, c.text, font, text, r);
        return;
    }
    image.Fill(r, look.background);
    const std::int32_t top = r.top + (Height(r) - 13) / 2;
    const win::COLORREF face = c.enabled ? kWhite : kDisabledFace;
    if (type == win::BS_AUTORADIOBUTTON) {
        // Two discs make the ring: the face, one pixel smaller in radius, covers all but the rim
        // of the border disc. The order matters, since each disc paints over the last.
        Disc(image, r.left + 6.5, top + 6.5, 6.5, kBoxBorder);
        Disc(image, r.left + 6.5, top + 6.5, 5.5, face);
        if (c.check == win::BST_CHECKED) Disc(image, r.left + 6.5, top + 6.5, 3.0, text);
    } else {
        const win::RECT box{r.left, top, r.left + 13, top + 13};
        image.Fill(box, face);
        image.Frame(box, kBoxBorder);
        if (c.check == win::BST_CHECKED) DrawCheckMark(image, box.left, box.top, text);
        // The third state is a filled square of 7 pixels, inset by 3 on each side.
        if (c.check == win::BST_INDETERMINATE)
            image.Fill({box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}, text);
    }
    // The label starts 4 pixels after the 13-pixel box or circle.
    Line(image, r.left + 17, textTop, c.text, font, text, r);
}

void DrawTrackbar(RgbaImage& image, const Window& c, const win::RECT& r, const Look& look) {
    image.Fill(r, look.background);
    // The margins leave room for the thumb, which reaches 5 pixels to each side of its centre,
    // when the position is at either end of the range.
    const std::int32_t left = r.left + 13, right = r.right - 13;
    image.Fill({left, r.top + 8, right, r.top + 12}, kChannel);
    // An empty range would otherwise divide by zero in the lambda below.
    const std::int32_t span = std::max(c.rangeMax - c.rangeMin, 1);
    // Maps a value to a column in proportion to the range: with left 13, right 113 and a range of
    // 0 to 10, the value 5 lands at 13 + 5 * 100 / 10 = 63.
    const auto at = [&](std::int32_t v) { return left + (v - c.rangeMin) * (right - left) / span; };
    if ((c.style & win::TBS_AUTOTICKS) != 0)
        for (std::int32_t v = c.rangeMin; v <= c.rangeMax; ++v)
            image.Fill({at(v), r.top + 22, at(v) + 1, r.top + 26}, kBoxBorder);
    const std::int32_t x = at(c.position);
    image.Fill({x - 5, r.top + 1, x + 6, r.top + 20}, c.enabled ? kThumb : kChannel);
}

// Draws one direct child of the window. Module windows used as children match no case and are left
// out, and a control's own children are not visited.
void DrawControl(WindowSystem& windows, RgbaImage& image, win::HWND handle) {
    const Window* before = windows.Get(handle);
    if (before == nullptr || !before->visible) return;
    const Look look = AskColours(windows, *before);
    const Window* c = windows.Get(handle);  // the parent's procedure may have changed anything
    if (c == nullptr) return;
    // A child's rectangle is in its parent's client coordinates, which are also the image's, so no
    // offset is added.
    const win::RECT& r = c->rect;
    const Font* font = windows.gdi().FontOf(c->font);
    switch (c->kind) {
        case WindowKind::Static: {
            image.Fill(r, look.background);
            const std::int32_t lineHeight = EmOf(font) * 133 / 100;
            std::int32_t top = r.top;
            for (const std::u16string& line : Wrap(c->text, font, Width(r))) {
                Line(image, r.left, top, line, font, c->enabled ? look.text : Gdi::kGreyText, r);
                top += lineHeight;
            }
            break;
        }
        case WindowKind::Button:
            DrawButton(image, *c, r, font, look);
            break;
        case WindowKind::Edit: {
            image.Fill(r, look.background);
            if ((c->exStyle & win::WS_EX_CLIENTEDGE) != 0) image.Frame(r, kEditBorder);
            const std::int32_t em = EmOf(font);
            // The clip is 2 pixels inside the edit so that long text cannot run over the frame.
            Line(image, r.left + 4, r.top + (Height(r) - em * 133 / 100) / 2, c->text, font,
                 c->enabled ? look.text : Gdi::kGreyText, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2});
            break;
        }
        case WindowKind::Trackbar:
            DrawTrackbar(image, *c, r, look);
            break;
        default:
            break;
    }
}

}  // namespace

// The buffer's size is worked out from the clamped width and height, so those members must stay
// declared before rgba. Negative sides become 0, and the fill makes all pixels opaque.
RgbaImage::RgbaImage(std::int32_t w, std::int32_t h, win::COLORREF fill)
    : width(std::clamp(w, 0, kMaxSide)),
      height(std::clamp(h, 0, kMaxSide)),
      rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    Fill({0, 0, width, height}, fill);
}

void RgbaImage::Set(std::int32_t x, std::int32_t y, win::COLORREF color) { Blend(x, y, color, 255); }

// Points outside the image are ignored, so callers may draw partly off it.
void RgbaImage::Blend(std::int32_t x, std::int32_t y, win::COLORREF color, std::uint8_t coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p =
        rgba.data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    for (int k = 0; k < 3; ++k) {
        const unsigned src = (color >> (8 * k)) & 0xFF;
        // Weighted mean of new and old colour, rounded by the 127: white at coverage 128 over
        // black gives 128, and coverage 255 replaces the old value.
        p[k] = static_cast<std::uint8_t>((src * coverage + p[k] * (255u - coverage) + 127) / 255);
    }
    p[3] = 255;
}

// Right and bottom are exclusive. The rectangle is cut to the image first, and an empty or
// inverted one paints nothing.
void RgbaImage::Fill(const win::RECT& r, win::COLORREF color) {
    for (std::int32_t y = std::max(r.top, 0); y < std::min(r.bottom, height); ++y)
        for (std::int32_t x = std::max(r.left, 0); x < std::min(r.right, width); ++x) Set(x, y, color);
}

// The one-pixel border lies inside the rectangle, its last row and column being bottom - 1 and
// right - 1.
void RgbaImage::Frame(const win::RECT& r, win::COLORREF color) {
    Fill({r.left, r.top, r.right, r.top + 1}, color);
    Fill({r.left, r.bottom - 1, r.right, r.bottom}, color);
    Fill({r.left, r.top, r.left + 1, r.bottom}, color);
    Fill({r.right - 1, r.top, r.right, r.bottom}, color);
}

// A point outside the image reads as 0, which cannot be told from a black pixel.
win::COLORREF RgbaImage::At(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::uint8_t* p =
        rgba.data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return win::RGB(p[0], p[1], p[2]);
}

RgbaImage DrawWindow(WindowSystem& windows, win::HWND window) {
    const Window* w = windows.Get(window);
    if (w == nullptr) return RgbaImage(0, 0, kWhite);
    RgbaImage image(Width(w->rect), Height(w->rect), kWhite);
    // The surface is sized by BeginPaint, so a window that has not painted yet has none of the
    // right size and stays white behind its controls.
    if (w->surface.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        for (std::int32_t y = 0; y < image.height; ++y)
            for (std::int32_t x = 0; x < image.width; ++x)
                image.Set(x, y,
                          w->surface[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                     static_cast<std::size_t>(x)]);
    // Copied because drawing a control sends the parent a message, whose handler may add or
    // destroy children; w is not touched after this for the same reason.
    const std::vector<win::HWND> children = w->children;
    for (win::HWND c : children) DrawControl(windows, image, c);
    return image;
}

}  // namespace simhost
