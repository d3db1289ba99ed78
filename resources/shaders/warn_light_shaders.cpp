// The warning-light texture's shaders. A light arrives as a point with its
// rectangle in texture units (u, v, w, h; v downwards), its type and its
// brightness; it leaves as a quad over the same rectangle of the target,
// textured with that rectangle of the light map, each texel times the
// brightness in all four channels.
#include "resources/shaders/warn_light_shaders.h"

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

// "map" in t0, "LinearSample" in s0; an unbound map reads 0.
void ScaleMap(const ShaderBindings& bindings, const PixelSpan& span, Float4* out) {
    const gfx::cpu::Texture2DView* map = bindings.textures[0];
    const gfx::SamplerDesc* sampler = bindings.samplers[0];
    const Register& texcoord = span.start[1];
    const Register& step = span.step[1];
    for (std::uint32_t i = 0; i < span.count; ++i) {
        const float brightness = span.start[2].f[0] + span.step[2].f[0] * static_cast<float>(i);
        const float s = texcoord.f[0] + step.f[0] * static_cast<float>(i);
        const float t = texcoord.f[1] + step.f[1] * static_cast<float>(i);
        const Float4 texel = map != nullptr && sampler != nullptr ? gfx::cpu::Sample(*map, *sampler, s, t)
                                                                  : Float4{0.0f, 0.0f, 0.0f, 0.0f};
        out[i] = {texel.r * brightness, texel.g * brightness, texel.b * brightness, texel.a * brightness};
    }
}

}  // namespace

const ShaderProgram kWarnLightsVertex{ShaderStage::Vertex, kRegisters, 0, PassThrough, nullptr, nullptr};
const ShaderProgram kWarnLightsGeometry{ShaderStage::Geometry, kRegisters, kMaxVertices, nullptr,
                                        ExpandPoint,           nullptr};
const ShaderProgram kWarnLightsPixel{ShaderStage::Pixel, 0, 0, nullptr, nullptr, ScaleMap};

}  // namespace shaders
