// The warning-light texture's shaders. A light arrives as a point with its
// rectangle in texture units (u, v, w, h; v downwards), its type and its
// brightness; it leaves as a quad over the same rectangle of the target,
// textured with that rectangle of the light map, each texel times the
// brightness in all four channels.
#include "resources/shaders/warn_light_shaders.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace shaders {
namespace {

using gfx::cpu::Float4;
using gfx::cpu::PixelSpan;
using gfx::cpu::Register;
using gfx::cpu::ShaderBindings;
using gfx::cpu::ShaderProgram;
using gfx::cpu::ShaderStage;
using gfx::cpu::TriangleStream;

// Registers: 0 "POS" / SV_POSITION, 1 "TP" / "TEXCOORD", 2 "BRIGHT" / "COLOR".
constexpr std::uint32_t kRegisters = 3;
constexpr std::uint32_t kQuadType = 0;
constexpr std::uint32_t kMaxVertices = 80;

void PassThrough(const Register* in, Register* out) {
    for (std::uint32_t i = 0; i < kRegisters; ++i) out[i] = in[i];
}

void Corner(TriangleStream& out, float x, float y, float s, float t, float brightness) {
    const Register vertex[kRegisters] = {
        {{x, y, 0.0f, 1.0f}}, {{s, t, 0.0f, 0.0f}}, {{brightness, 0.0f, 0.0f, 0.0f}}};
    out.Append(vertex);
}

// The strip runs (left, bottom), (left, top), (right, bottom), (right, top):
// both triangles clockwise on the screen.
void ExpandPoint(const Register* const* in, TriangleStream& out) {
    const Register* light = in[0];
    if (light[1].u[0] != kQuadType) return;
    const float u = light[0].f[0], v = light[0].f[1], w = light[0].f[2], h = light[0].f[3];
    const float brightness = light[2].f[0];
    const float left = 2.0f * u - 1.0f, right = 2.0f * (u + w) - 1.0f;
    const float top = 1.0f - 2.0f * v, bottom = 1.0f - 2.0f * (v + h);
    Corner(out, left, bottom, u, v + h, brightness);
    Corner(out, left, top, u, v, brightness);
    Corner(out, right, bottom, u + w, v + h, brightness);
    Corner(out, right, top, u + w, v, brightness);
    out.RestartStrip();
}

constexpr float kByte = 1.0f / 255.0f;

// A row whose texture coordinates start near a texel's centre and step
// about one texel across per pixel, drifting by less than a quarter texel
// over the row, reads the map's texels one after the other: a point
// sampler then takes exactly those.
bool ReadsTexelRow(const gfx::cpu::Texture2DView& map, const gfx::SamplerDesc& sampler, float s, float t,
                   float ds, float dt, std::uint32_t count) {
    const float width = static_cast<float>(map.width), height = static_cast<float>(map.height);
    const float n = static_cast<float>(count);
    const float x = s * width, y = t * height;
    if (sampler.filter != gfx::Filter::Point || !(std::fabs((ds * width - 1.0f) * n) < 0.2f) ||
        !(std::fabs(dt * height * n) < 0.2f))
        return false;
    const float fx = x - std::floor(x), fy = y - std::floor(y);
    return fx > 0.25f && fx < 0.75f && fy > 0.25f && fy < 0.75f && x >= 0.0f && y >= 0.0f && y < height &&
           x + n <= width;
}

// With SSE2, four texels at a time while the brightness is the same across the row.
void ScaleTexelRow(const gfx::cpu::Texture2DView& map, float s, float t, const PixelSpan& span, Float4* out) {
    const std::uint8_t* texel = map.texels +
                                static_cast<std::size_t>(t * static_cast<float>(map.height)) * map.rowPitch +
                                static_cast<std::size_t>(s * static_cast<float>(map.width)) * 4;
    const float b0 = span.start[2].f[0], db = span.step[2].f[0];
    std::uint32_t i = 0;
#if defined(__SSE2__)
    if (db == 0.0f) {
        const __m128 k = _mm_set1_ps(b0 * kByte);
        const __m128i zero = _mm_setzero_si128();
        for (; i + 4 <= span.count; i += 4, texel += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel));
            const __m128i low = _mm_unpacklo_epi8(bytes, zero), high = _mm_unpackhi_epi8(bytes, zero);
            _mm_storeu_ps(&out[i].r, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(low, zero)), k));
            _mm_storeu_ps(&out[i + 1].r, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(low, zero)), k));
            _mm_storeu_ps(&out[i + 2].r, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(high, zero)), k));
            _mm_storeu_ps(&out[i + 3].r, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(high, zero)), k));
        }
    }
#endif
    for (; i < span.count; ++i, texel += 4) {
        const float k = (b0 + db * static_cast<float>(i)) * kByte;
        out[i] = {texel[0] * k, texel[1] * k, texel[2] * k, texel[3] * k};
    }
}

// "map" in t0, "LinearSample" in s0; an unbound map reads 0.
void ScaleMap(const ShaderBindings& bindings, const PixelSpan& span, Float4* out) {
    const gfx::cpu::Texture2DView* map = bindings.textures[0];
    const gfx::SamplerDesc* sampler = bindings.samplers[0];
    const float s0 = span.start[1].f[0], t0 = span.start[1].f[1];
    const float ds = span.step[1].f[0], dt = span.step[1].f[1];
    if (map == nullptr || sampler == nullptr) {
        for (std::uint32_t i = 0; i < span.count; ++i) out[i] = {0.0f, 0.0f, 0.0f, 0.0f};
        return;
    }
    if (ReadsTexelRow(*map, *sampler, s0, t0, ds, dt, span.count))
        return ScaleTexelRow(*map, s0, t0, span, out);
    for (std::uint32_t i = 0; i < span.count; ++i) {
        const float brightness = span.start[2].f[0] + span.step[2].f[0] * static_cast<float>(i);
        const float n = static_cast<float>(i);
        const Float4 texel = gfx::cpu::Sample(*map, *sampler, s0 + ds * n, t0 + dt * n);
        out[i] = {texel.r * brightness, texel.g * brightness, texel.b * brightness, texel.a * brightness};
    }
}

}  // namespace

const ShaderProgram kWarnLightsVertex{ShaderStage::Vertex, kRegisters, 0, PassThrough, nullptr, nullptr, nullptr};
const ShaderProgram kWarnLightsGeometry{
    ShaderStage::Geometry, kRegisters, kMaxVertices, nullptr, ExpandPoint, nullptr, nullptr};
const ShaderProgram kWarnLightsPixel{ShaderStage::Pixel, 0, 0, nullptr, nullptr, ScaleMap, nullptr};

}  // namespace shaders
