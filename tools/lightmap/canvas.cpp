// The faces painted: each texel's coverage sampled at 4 x 4 points, so
// that round lamps and chevrons have soft edges.
#include "tools/lightmap/canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/lightmap/legend_font.h"

namespace lightmap {
namespace {

// Sixteen points per texel, so coverage moves in steps of 1/16.
constexpr int kSamples = 4;
// A lit lens's glass between the letters.
constexpr float kLensTint = 0.16f;

// Clamped before the cast, because converting a float outside the byte's range is undefined; the
// fraction is dropped.
Colour Scaled(Colour c, float f) {
    const auto s = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
    return {s(c.r), s(c.g), s(c.b)};
}

// A null legend gives no lines, an empty one a single empty line; "A\n\nB" gives three, the middle
// one empty.
std::vector<std::string> Lines(const char* legend) {
    std::vector<std::string> lines;
    if (legend == nullptr) return lines;
    std::string line;
    for (const char* p = legend; *p != '\0'; ++p) {
        if (*p == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += *p;
        }
    }
    lines.push_back(line);
    return lines;
}

// Clamping t to the segment measures from the nearer end beyond it, which rounds a stroke's ends.
// The two ends must differ, or the division is 0 / 0.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Whether a point of the box (0..1 across and down) lies on the face's shape.
bool OnShape(Face face, float x, float y, float aspect) {
    // Round shapes are round in texels: x is scaled by the box's width over its height.
    const float cx = (x - 0.5f) * aspect, cy = y - 0.5f;
    // Makes 0.5 reach the edge of the shorter side: at aspect 0.5, cx ends at 0.25 and 0.25 / 0.5
    // = 0.5, so a disc fits tall boxes as well as wide ones.
    const float r = std::hypot(cx, cy) / std::min(aspect, 1.0f);
    switch (face) {
        case Face::Disc:
            return r <= 0.46f;
        case Face::Ring:
            return r <= 0.46f && r >= 0.28f;
        // Chevrons are measured in box fractions, so they stretch with the box; y grows downward,
        // which puts the tip at 0.78 near the bottom.
        case Face::ChevronDown:
            return std::min(SegmentDistance(x, y, 0.12f, 0.22f, 0.5f, 0.78f),
                            SegmentDistance(x, y, 0.5f, 0.78f, 0.88f, 0.22f)) <= 0.12f;
        case Face::ChevronUp:
            return std::min(SegmentDistance(x, y, 0.12f, 0.78f, 0.5f, 0.22f),
                            SegmentDistance(x, y, 0.5f, 0.22f, 0.88f, 0.78f)) <= 0.12f;
        default:
            return true;
    }
}

// A lamp is brightest at its centre.
float Falloff(float x, float y) {
    // Reaches 1 at the middle of each side, where the factor is 0.7; the corners are farther out
    // but are held at 0.7 too.
    const float d = std::hypot(x - 0.5f, y - 0.5f) * 2.0f;
    return 1.0f - 0.3f * std::min(d * d, 1.0f);
}

void PaintShape(Canvas& canvas, const TexelBox& box, const LightFace& face) {
    const float aspect = static_cast<float>(box.Width()) / static_cast<float>(box.Height());
    for (std::int32_t y = box.top; y < box.bottom; ++y)
        for (std::int32_t x = box.left; x < box.right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid within the texel: 0.125, 0.375,
                    // 0.625 and 0.875.
                    const float fx =
                        (static_cast<float>(x - box.left) + (sx + 0.5f) / kSamples) / box.Width();
                    const float fy =
                        (static_cast<float>(y - box.top) + (sy + 0.5f) / kSamples) / box.Height();
                    hits += OnShape(face.face, fx, fy, aspect) ? 1 : 0;
                }
            if (hits == 0) continue;
            // Shade is taken once, at the texel's centre; only the coverage comes from the
            // samples.
            const float fx = (static_cast<float>(x - box.left) + 0.5f) / box.Width();
            const float fy = (static_cast<float>(y - box.top) + 0.5f) / box.Height();
            const float shade = face.face == Face::Bar ? 1.0f : Falloff(fx, fy);
            canvas.Cover(x, y, Scaled(face.colour, shade), static_cast<float>(hits) / (kSamples * kSamples));
        }
}

}  // namespace

// Blends over what is already there and moves alpha toward 255, so repeated calls build up: alpha
// 0 covered twice by 0.5 goes to 128, then 192. Coverage must stay within 0..1 for the result to
// fit a byte.
void Canvas::Cover(std::int32_t x, std::int32_t y, Colour c, float coverage) {
    std::uint8_t* p = At(x, y);
    const auto mix = [coverage](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * coverage));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = mix(p[3], 255);
}

// A texel belongs to the box if its centre does: an edge at 10.5 texels starts at texel 10, one at
// 10.6 at texel 11. Right and bottom are exclusive, so boxes meeting at the same edge value don't
// overlap.
TexelBox BoxOf(float u, float v, float w, float h) {
    const auto first = [](float edge) {
        return static_cast<std::int32_t>(std::ceil(edge * Canvas::kSide - 0.5f));
    };
    return {first(u), first(v), first(u + w), first(v + h)};
}

void PaintFace(Canvas& canvas, const TexelBox& box, const LightFace& face, LegendFont& font) {
    if (face.face == Face::Legend) {
        for (std::int32_t y = box.top; y < box.bottom; ++y)
            for (std::int32_t x = box.left; x < box.right; ++x)
                canvas.Cover(x, y, Scaled(face.colour, kLensTint), 1.0f);
        // Drawn after the tint, which covers the whole box at full coverage and would wipe out the
        // letters.
        font.DrawCentred(canvas, box, Lines(face.legend), face.colour);
        return;
    }
    PaintShape(canvas, box, face);
    // A lamp's lettering is dark on its lit glass.
    if (face.legend != nullptr) font.DrawCentred(canvas, box, Lines(face.legend), Scaled(face.colour, 0.15f));
}

}  // namespace lightmap
