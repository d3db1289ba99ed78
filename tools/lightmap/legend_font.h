// The legends' lettering: DejaVu Sans Bold through FreeType.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/lightmap/canvas.h"

namespace lightmap {

class LegendFont {
public:
    explicit LegendFont(const char* fontFile);
    ~LegendFont();
    LegendFont(const LegendFont&) = delete;
    LegendFont& operator=(const LegendFont&) = delete;
    bool Loaded() const { return face_ != nullptr; }

    // The lines centred in the box at the largest size that leaves a margin around them.
    void DrawCentred(Canvas& canvas, const TexelBox& box, const std::vector<std::string>& lines,
                     Colour colour);

private:
    std::int32_t Width(const std::string& line);
    void Draw(Canvas& canvas, const TexelBox& clip, std::int32_t x, std::int32_t baseline,
              const std::string& line, Colour colour);

    void* library_ = nullptr;
    void* face_ = nullptr;
};

}  // namespace lightmap
