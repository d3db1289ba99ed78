// zr_setuppanel OUTDIR OUTPUT.cpp FONT.ttf: paints the set-up panel's three
// pictures and writes them as PNG files into OUTDIR (for a person to look
// at) and as a C++ source that builds them into the systems module:
// - the background, 893 x 488, 24-bit colour: a slate panel with the seven
//   option boxes and their labels ("Pilot 1", "Pilot 2", "Huffer",
//   "Puffer", "Chocks", "Ladder", "Travel Pod") and the fuel slider's track
//   from x 446 to 674, y 448 to 464, with "E", "Fuel" and "F";
// - the slider mark, 4 x 15: five rows of slate 0x4C6779, one of 0xA17D4B,
//   three of orange 0xF7931E, one of 0xA17D4B, five of slate;
// - the check mark, 24 x 24: a white tick on orange 0xE58304.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Paints three small pictures in memory, encodes them as PNG and writes the same bytes out twice,
// as image files and as C++ arrays. All painting, text included, ends in Picture::Blend, which
// clips and mixes, so later shapes cover earlier ones and the order of the calls matters. Png
// turns a finished picture into bytes, and returns none on failure. The main function stops at the
// first failure and writes the C++ source last, once the three image files are written.
struct Rgb {
    std::uint8_t r, g, b;
};
// The casts keep the low eight bits after each shift: 0xF7931E gives 247, 147, 30.
constexpr Rgb Hex(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// Pixels lie row by row, three bytes each with no padding between rows; Png relies on this when it
// steps by width * 3.
struct Picture {
    int width, height;
    std::vector<std::uint8_t> rgb;
    Picture(int w, int h, Rgb fill) : width(w), height(h), rgb(std::size_t(w) * h * 3) {
        for (std::size_t i = 0; i < rgb.size(); i += 3) rgb[i] = fill.r, rgb[i + 1] = fill.g, rgb[i + 2] = fill.b;
    }
    // Pixels outside the picture are skipped, so callers may paint over the edges. The share a is
    // capped at 1, and the result is rounded: 46 mixed half and half with 232 gives 46 + 93 = 139.
    void Blend(int x, int y, Rgb c, float a) {
        if (x < 0 || y < 0 || x >= width || y >= height || a <= 0.0f) return;
        std::uint8_t* p = rgb.data() + (std::size_t(y) * width + x) * 3;
        a = std::min(a, 1.0f);
        p[0] = static_cast<std::uint8_t>(std::lround(p[0] + (c.r - p[0]) * a));
        p[1] = static_cast<std::uint8_t>(std::lround(p[1] + (c.g - p[1]) * a));
        p[2] = static_cast<std::uint8_t>(std::lround(p[2] + (c.b - p[2]) * a));
    }
    // The right and bottom edges are excluded, so an empty or reversed range paints nothing.
    void Fill(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Blend(x, y, c, 1.0f);
    }
    // The one-pixel border lies inside the same bounds that Fill takes, so a box can be filled and
    // framed with equal arguments.
    void Frame(int x0, int y0, int x1, int y1, Rgb c) {
        Fill(x0, y0, x1, y0 + 1, c), Fill(x0, y1 - 1, x1, y1, c), Fill(x0, y0, x0 + 1, y1, c), Fill(x1 - 1, y0, x1, y1, c);
    }
};

class Font {
public:
    explicit Font(const char* file) {
        // A failed open leaves face_ null, which is what Loaded reports. Width and Draw do not
        // test for it, so Loaded must be checked before either is used.
        if (FT_Init_FreeType(&library_) == 0 && FT_New_Face(library_, file, 0, &face_) != 0) face_ = nullptr;
    }
    ~Font() {
        // The face must go before the library, which frees its remaining faces itself.
        if (face_ != nullptr) FT_Done_Face(face_);
        if (library_ != nullptr) FT_Done_FreeType(library_);
    }
    bool Loaded() const { return face_ != nullptr; }
    int Width(const std::string& text, int px) {
        // The size belongs to the shared face, so Width and Draw each set it and neither depends
        // on the call before.
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(px));
        long w = 0;
        for (char c : text)
            if (FT_Load_Char(face_, static_cast<unsigned char>(c), FT_LOAD_DEFAULT) == 0) w += face_->glyph->advance.x;
        return static_cast<int>(w >> 6);
    }
    void Draw(Picture& p, int x, int baseline, const std::string& text, int px, Rgb colour) {
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(px));
        for (char c : text) {
            if (FT_Load_Char(face_, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot g = face_->glyph;
            for (unsigned row = 0; row < g->bitmap.rows; ++row)
                for (unsigned col = 0; col < g->bitmap.width; ++col)
                    p.Blend(x + g->bitmap_left + int(col), baseline - g->bitmap_top + int(row), colour,
                            g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col] / 255.0f);
            // The advance is in 64ths of a pixel; the pen moves on by whole pixels.
            x += static_cast<int>(g->advance.x >> 6);
        }
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

constexpr Rgb kPanel = Hex(0x2E3F4B);
constexpr Rgb kSlate = Hex(0x4C6779);
constexpr Rgb kText = Hex(0xE8EEF2);
constexpr Rgb kOrange = Hex(0xF7931E);
constexpr Rgb kBrass = Hex(0xA17D4B);
constexpr Rgb kCheck = Hex(0xE58304);

Picture Background(Font& font) {
    Picture p(893, 488, kPanel);
    p.Fill(0, 0, 893, 44, kSlate);
    font.Draw(p, 20, 30, "ZR-5B  Aircraft Set-up", 22, kText);
    // A side view of the aircraft, in outline, above the options.
    for (int x = 140; x < 760; ++x) {
        const float t = (x - 140) / 620.0f;
        // The power below 1 moves the thickest point forward, to about a third of the length. At x
        // 450, t is 0.5 and half is 22, so the column runs from y 208 to 241: twice as far above
        // the centre line as below it.
        const int half = static_cast<int>(26.0f * std::sin(3.14159f * std::pow(t, 0.6f)));
        p.Fill(x, 230 - half, x + 1, 230 + half / 2, kSlate);
    }
    p.Fill(430, 240, 600, 252, kSlate);  // wing
    p.Fill(690, 160, 730, 226, kSlate);  // fin
    p.Fill(0, 392, 893, 393, kSlate);
    struct Option {
        int x, y;
        const char* label;
    } const options[] = {{31, 413, "Pilot 1"}, {31, 441, "Pilot 2"}, {130, 413, "Huffer"}, {130, 441, "Puffer"},
                         {228, 413, "Chocks"}, {228, 441, "Ladder"}, {327, 413, "Travel Pod"}};
    for (const Option& o : options) {
        p.Fill(o.x, o.y, o.x + 20, o.y + 20, kSlate);
        // The frame follows the fill, which would otherwise paint over it.
        p.Frame(o.x, o.y, o.x + 20, o.y + 20, kText);
        font.Draw(p, o.x + 26, o.y + 15, o.label, 13, kText);
    }
    // The fuel slider's track.
    p.Fill(446, 448, 674, 464, kSlate);
    p.Frame(446, 448, 674, 464, kText);
    // Six marks, at x 448, 491, 534, 577, 620 and 663.
    for (int x = 446; x <= 661; x += 43) p.Fill(x + 2, 452, x + 3, 460, kText);
    // The text's width is taken off so that the letter ends 6 pixels left of the track.
    font.Draw(p, 446 - font.Width("E", 13) - 6, 461, "E", 13, kText);
    font.Draw(p, 680, 461, "F", 13, kText);
    // 560 is the middle of the track, (446 + 674) / 2.
    font.Draw(p, 560 - font.Width("Fuel", 13) / 2, 442, "Fuel", 13, kText);
    return p;
}

Picture SliderMark() {
    Picture p(4, 15, kSlate);
    p.Fill(0, 5, 4, 6, kBrass);
    p.Fill(0, 6, 4, 9, kOrange);
    p.Fill(0, 9, 4, 10, kBrass);
    return p;
}

// The tick: two strokes, anti-aliased by their distance from each pixel centre.
Picture CheckMark() {
    Picture p(24, 24, kCheck);
    // Each stroke is a start x, y and an end x, y. Both hold the point 10, 18, which joins them at
    // the corner.
    const float a[2][4] = {{5.0f, 12.5f, 10.0f, 18.0f}, {10.0f, 18.0f, 19.5f, 6.0f}};
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            float d = 1e9f;
            for (const auto& s : a) {
                const float px = x + 0.5f - s[0], py = y + 0.5f - s[1], dx = s[2] - s[0], dy = s[3] - s[1];
                // The nearest point along the stroke, held between its ends; this rounds the ends
                // off.
                const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
                d = std::min(d, std::hypot(px - t * dx, py - t * dy));
            }
            // White is solid up to 1.6 pixels from a stroke and fades to nothing at 2.6. Using the
            // smaller distance blends the corner once, not once for each stroke.
            p.Blend(x, y, Hex(0xFFFFFF), 2.6f - d);
        }
    return p;
}

std::vector<std::uint8_t> Png(const Picture& p) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to here, so the structures are released and an empty
    // result tells the caller of the failure.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp s, png_bytep data, png_size_t n) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(s));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(p.width), png_uint_32(p.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < p.height; ++y)
        png_write_row(png, const_cast<png_bytep>(p.rgb.data() + std::size_t(y) * p.width * 3));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool Write(const std::string& path, const std::string& text) {
    // Binary mode keeps the PNG bytes unchanged on systems that translate line ends.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f != nullptr && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Closing can fail too, when buffered data is flushed, so its result counts. The file is
    // closed even after a short write.
    if (f == nullptr || std::fclose(f) != 0 || !ok) {
        std::fprintf(stderr, "zr_setuppanel: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

std::string Array(const char* name, const std::vector<std::uint8_t>& bytes) {
    // A const at namespace scope is private to its source file unless declared extern, so the word
    // is needed for other files to link to the array.
    std::string s = "extern const std::uint8_t " + std::string(name) + "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) s += (i % 24 == 0 ? "\n    " : "") + std::to_string(bytes[i]) + ",";
    s += "\n};\nextern const std::size_t " + std::string(name) + "Size = sizeof " + name + ";\n";
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zr_setuppanel OUTDIR OUTPUT.cpp FONT.ttf\n");
        return 2;
    }
    Font font(argv[3]);
    if (!font.Loaded()) {
        std::fprintf(stderr, "zr_setuppanel: cannot load the font %s\n", argv[3]);
        return 1;
    }
    const std::vector<std::uint8_t> pictures[3] = {Png(Background(font)), Png(SliderMark()), Png(CheckMark())};
    const char* files[3] = {"setup_panel_background.png", "setup_panel_slider.png", "setup_panel_check.png"};
    const char* names[3] = {"kSetupPanelBackgroundPng", "kSetupPanelSliderPng", "kSetupPanelCheckPng"};
    std::string source = "// Painted by tools/setuppanel at build time.\n#include <cstddef>\n#include <cstdint>\n\n";
    for (int i = 0; i < 3; ++i) {
        // An empty picture means the encoding failed; it is caught before a file is opened for it.
        if (pictures[i].empty() ||
            !Write(std::string(argv[1]) + "/" + files[i],
                   std::string(pictures[i].begin(), pictures[i].end())))
            return 1;
        source += Array(names[i], pictures[i]);
    }
    return Write(argv[2], source) ? 0 : 1;
}
