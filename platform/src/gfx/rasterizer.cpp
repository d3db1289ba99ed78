// Triangles to pixels: the viewport transform, snapping to 1/256 pixel,
// culling, coverage of pixel centres with the top-left rule, linear
// attribute planes, depth clipping, the pixel shader over each row and
// the output merger.
#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "execution.h"

namespace gfx::cpu::detail {
namespace {

constexpr std::int64_t kSubPixel = 256;
constexpr double kGuardBand = 1 << 20;  // pixels; a triangle reaching beyond it is dropped
constexpr std::uint32_t kChunk = 256;   // pixels shaded per call of the pixel shader

struct ScreenVertex {
    std::int64_t x, y;  // fixed point
    double sx, sy;      // the snapped position in pixels
    double z;
    const Register* r;
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

bool ToScreen(const Viewport& vp, const Register* r, ScreenVertex* out) {
    const float w = r[0].f[3];
    if (!(w > 0.0f)) return false;  // behind the eye: not clipped, dropped
    const double x = (static_cast<double>(r[0].f[0]) / w + 1.0) * vp.width * 0.5 + vp.x;
    const double y = (1.0 - static_cast<double>(r[0].f[1]) / w) * vp.height * 0.5 + vp.y;
    if (!(std::fabs(x) < kGuardBand && std::fabs(y) < kGuardBand)) return false;
    out->x = std::llround(x * kSubPixel);
    out->y = std::llround(y * kSubPixel);
    out->sx = static_cast<double>(out->x) / kSubPixel;
    out->sy = static_cast<double>(out->y) / kSubPixel;
    out->z = vp.minDepth + static_cast<double>(r[0].f[2]) / w * (vp.maxDepth - vp.minDepth);
    out->r = r;
    return true;
}

// The coverage test of one edge at pixel centres: K(x) = a * x + c > 0
// along a row, in units of the fixed point.
struct Edge {
    std::int64_t a, b;  // E(px, py) = a * px + b * py + c0
    std::int64_t c0;
    bool topLeft;
};

Edge MakeEdge(const ScreenVertex& i, const ScreenVertex& j) {
    const std::int64_t dx = j.x - i.x, dy = j.y - i.y;
    // E = dx * (py - yi) - dy * (px - xi); inside a clockwise triangle E > 0.
    return {-dy, dx, dy * i.x - dx * i.y, dy < 0 || (dy == 0 && dx > 0)};
}

// Narrows [xs, xe) to the pixels of the row whose centre the edge covers.
void Clip(const Edge& e, std::int64_t py, std::int64_t& xs, std::int64_t& xe) {
    // a * (256x + 128) + b * py + c0 + (topLeft ? 1 : 0) > 0
    const std::int64_t c = e.b * py + e.c0 + (e.topLeft ? 1 : 0) + e.a * (kSubPixel / 2);
    if (e.a > 0) {
        xs = std::max(xs, FloorDiv(-c, e.a * kSubPixel) + 1);
    } else if (e.a < 0) {
        xe = std::min(xe, CeilDiv(c, -e.a * kSubPixel));
    } else if (c <= 0) {
        xe = xs;
    }
}

// The plane of an attribute over the triangle: value = v0 + dx (x - x0) + dy (y - y0).
struct Plane {
    double v0, dx, dy;
};

Plane MakePlane(const ScreenVertex& p0, const ScreenVertex& p1, const ScreenVertex& p2, double a0, double a1,
                double a2, double area) {
    const double x1 = p1.sx - p0.sx, y1 = p1.sy - p0.sy, x2 = p2.sx - p0.sx, y2 = p2.sy - p0.sy;
    return {a0, ((a1 - a0) * y2 - (a2 - a0) * y1) / area, ((a2 - a0) * x1 - (a1 - a0) * x2) / area};
}

float BlendFactor(Blend f, float srcAlpha) {
    switch (f) {
        case Blend::Zero:
            return 0.0f;
        case Blend::SrcAlpha:
            return srcAlpha;
        case Blend::InvSrcAlpha:
            return 1.0f - srcAlpha;
        case Blend::One:
        default:
            return 1.0f;
    }
}

float Combine(BlendOp op, float src, float srcFactor, float dst, float dstFactor) {
    switch (op) {
        case BlendOp::Max:
            return std::max(src, dst);
        case BlendOp::Min:
            return std::min(src, dst);
        case BlendOp::Add:
        default:
            return src * srcFactor + dst * dstFactor;
    }
}

std::uint8_t Unorm(float v) {
    if (!(v > 0.0f)) return 0;  // NaN too
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

float Sanitised(float v) { return std::isnan(v) ? 0.0f : v; }

#if defined(__SSE2__)
// Four channels to unorm words (maxps and minps give NaN the value 0 in
// this order, as the scalar conversion does).
__m128i UnormWords(const Float4& pixel) {
    __m128 v = _mm_max_ps(_mm_loadu_ps(&pixel.r), _mm_setzero_ps());
    v = _mm_min_ps(v, _mm_set1_ps(1.0f));
    return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
}
#endif

// The maximum of every channel, in unorm: the conversion keeps the order.
// With SSE2 four pixels go at once.
void MergeMaximum(const Float4* src, std::uint32_t count, std::uint8_t* dst) {
    std::uint32_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4, dst += 16) {
        const __m128i low = _mm_packs_epi32(UnormWords(src[i]), UnormWords(src[i + 1]));
        const __m128i high = _mm_packs_epi32(UnormWords(src[i + 2]), UnormWords(src[i + 3]));
        const __m128i held = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_max_epu8(_mm_packus_epi16(low, high), held));
    }
#endif
    for (; i < count; ++i, dst += 4) {
        dst[0] = std::max(dst[0], Unorm(src[i].r));
        dst[1] = std::max(dst[1], Unorm(src[i].g));
        dst[2] = std::max(dst[2], Unorm(src[i].b));
        dst[3] = std::max(dst[3], Unorm(src[i].a));
    }
}

void Merge(const RenderTargetBlendDesc& blend, const Float4* src, std::uint32_t count, std::uint8_t* dst) {
    if (blend.blendEnable && blend.blendOp == BlendOp::Max && blend.blendOpAlpha == BlendOp::Max &&
        blend.writeMask == kColorWriteAll)
        return MergeMaximum(src, count, dst);
    constexpr float kByte = 1.0f / 255.0f;
    for (std::uint32_t i = 0; i < count; ++i, dst += 4) {
        float s[4] = {Sanitised(src[i].r), Sanitised(src[i].g), Sanitised(src[i].b), Sanitised(src[i].a)};
        if (blend.blendEnable) {
            const float sa = std::clamp(s[3], 0.0f, 1.0f);
            for (int c = 0; c < 4; ++c) {
                const bool alpha = c == 3;
                const float d = dst[c] * kByte;
                s[c] = Combine(alpha ? blend.blendOpAlpha : blend.blendOp, s[c],
                               BlendFactor(alpha ? blend.srcBlendAlpha : blend.srcBlend, sa), d,
                               BlendFactor(alpha ? blend.destBlendAlpha : blend.destBlend, sa));
            }
        }
        for (int c = 0; c < 4; ++c)
            if ((blend.writeMask >> c) & 1) dst[c] = Unorm(s[c]);
    }
}

}  // namespace

std::uint64_t RasterizeTriangle(const RasterSetup& setup, const Register* r0, const Register* r1,
                                const Register* r2) {
    const RasterPipeline& pipeline = setup.pipeline;
    ScreenVertex v[3];
    if (!ToScreen(setup.viewport, r0, &v[0]) || !ToScreen(setup.viewport, r1, &v[1]) ||
        !ToScreen(setup.viewport, r2, &v[2]))
        return 0;
    const std::int64_t area2 = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y);
    if (area2 == 0) return 0;
    const bool clockwise = area2 > 0;  // on the screen, y down
    const bool front = pipeline.rasterizer.frontCounterClockwise ? !clockwise : clockwise;
    const CullMode cull = pipeline.rasterizer.cullMode;
    if ((cull == CullMode::Back && !front) || (cull == CullMode::Front && front)) return 0;
    if (!clockwise) std::swap(v[1], v[2]);

    const Edge edges[3] = {MakeEdge(v[0], v[1]), MakeEdge(v[1], v[2]), MakeEdge(v[2], v[0])};
    const RasterTarget& t = setup.target;
    const std::int64_t minY = std::min({v[0].y, v[1].y, v[2].y}), maxY = std::max({v[0].y, v[1].y, v[2].y});
    const std::int64_t minX = std::min({v[0].x, v[1].x, v[2].x}), maxX = std::max({v[0].x, v[1].x, v[2].x});
    const std::int64_t rowFirst = std::max<std::int64_t>(t.top, CeilDiv(minY - kSubPixel / 2, kSubPixel));
    const std::int64_t rowEnd =
        std::min<std::int64_t>(t.bottom, FloorDiv(maxY - kSubPixel / 2, kSubPixel) + 1);
    const std::int64_t columnFirst = std::max<std::int64_t>(t.left, CeilDiv(minX - kSubPixel / 2, kSubPixel));
    const std::int64_t columnEnd =
        std::min<std::int64_t>(t.right, FloorDiv(maxX - kSubPixel / 2, kSubPixel) + 1);
    if (rowFirst >= rowEnd || columnFirst >= columnEnd) return 0;

    // The planes of the position's depth and of every lane of every other register.
    const double area = static_cast<double>(area2) / (kSubPixel * kSubPixel);
    const std::uint32_t registers = pipeline.rasterizedRegisters;
    Plane planes[kMaxRegisters][4];
    for (std::uint32_t k = 1; k < registers; ++k)
        for (int lane = 0; lane < 4; ++lane)
            planes[k][lane] =
                MakePlane(v[0], v[1], v[2], v[0].r[k].f[lane], v[1].r[k].f[lane], v[2].r[k].f[lane], area);
    const Plane depth = MakePlane(v[0], v[1], v[2], v[0].z, v[1].z, v[2].z, area);
    const bool clipDepth =
        pipeline.rasterizer.depthClipEnable &&
        std::any_of(v, v + 3, [](const ScreenVertex& s) { return s.z < 0.0 || s.z > 1.0; });

    Register start[kMaxRegisters];
    Register step[kMaxRegisters];
    Float4 shaded[kChunk];
    std::uint64_t pixels = 0;
    for (std::int64_t y = rowFirst; y < rowEnd; ++y) {
        const std::int64_t py = y * kSubPixel + kSubPixel / 2;
        std::int64_t xs = columnFirst, xe = columnEnd;
        for (const Edge& e : edges) Clip(e, py, xs, xe);
        const double cy = static_cast<double>(y) + 0.5 - v[0].sy;
        if (clipDepth) {
            // Depth is linear along the row: the run where it lies in 0..1 is kept.
            const auto inside = [&](std::int64_t x) {
                const double z =
                    depth.v0 + depth.dx * (static_cast<double>(x) + 0.5 - v[0].sx) + depth.dy * cy;
                return z >= 0.0 && z <= 1.0;
            };
            while (xs < xe && !inside(xs)) ++xs;
            while (xs < xe && !inside(xe - 1)) --xe;
        }
        for (std::int64_t x = xs; x < xe; x += kChunk) {
            const std::uint32_t n = static_cast<std::uint32_t>(std::min<std::int64_t>(kChunk, xe - x));
            const double cx = static_cast<double>(x) + 0.5 - v[0].sx;
            start[0] = {{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                         static_cast<float>(depth.v0 + depth.dx * cx + depth.dy * cy), 1.0f}};
            step[0] = {{1.0f, 0.0f, static_cast<float>(depth.dx), 0.0f}};
            for (std::uint32_t k = 1; k < registers; ++k)
                for (int lane = 0; lane < 4; ++lane) {
                    const Plane& p = planes[k][lane];
                    start[k].f[lane] = static_cast<float>(p.v0 + p.dx * cx + p.dy * cy);
                    step[k].f[lane] = static_cast<float>(p.dx);
                }
            pipeline.ps->pixel(setup.bindings, PixelSpan{start, step, n}, shaded);
            if (t.bgra)
                for (std::uint32_t i = 0; i < n; ++i) std::swap(shaded[i].r, shaded[i].b);
            if ((pipeline.sampleMask & 1) != 0)
                Merge(pipeline.blend, shaded, n,
                      t.texels + static_cast<std::size_t>(y) * t.pitch + static_cast<std::size_t>(x) * 4);
            pixels += n;
        }
    }
    return pixels;
}

}  // namespace gfx::cpu::detail
