// The set-up panel's shaders. The vertex shader passes the vertex index on
// as the primitive's id; the geometry shader reads the panel's constant
// buffer (the seven options as 32-bit integers, then the slider's offset
// in clip space as a float) and emits each quad as a strip of four
// corners, (left, bottom), (left, top), (right, bottom), (right, top),
// with the picture's coordinates and the id; the pixel shader samples the
// id's picture (opaque black for any other id).
#include "resources/shaders/setup_panel_shaders.h"

#include <cmath>
#include <cstring>

namespace shaders {
namespace {

using gfx::cpu::ConstantBuffer;
using gfx::cpu::Float4;
using gfx::cpu::PixelSpan;
using gfx::cpu::Register;
using gfx::cpu::ShaderBindings;
using gfx::cpu::ShaderProgram;
using gfx::cpu::ShaderStage;
using gfx::cpu::TriangleStream;

// Registers: 0 SV_POSITION, 1 TEXCOORD, 2 TID.
constexpr std::uint32_t kRegisters = 3;
constexpr std::uint32_t kMaxVertices = 80;
constexpr std::uint32_t kFlags = 7;

struct Box {
    float left, right, bottom, top;
};

// The check marks of pilot 1, pilot 2, the two carts, the chocks, the
// ladder and the pod, in clip space.
constexpr Box kCheckMarks[kFlags] = {
    {-0.930493f, -0.885778f, -0.77459f, -0.692623f},  {-0.930493f, -0.885778f, -0.889344f, -0.807377f},
    {-0.708847f, -0.664054f, -0.77459f, -0.692623f},  {-0.708847f, -0.664054f, -0.889344f, -0.807377f},
    {-0.489362f, -0.444569f, -0.77459f, -0.692623f},  {-0.489362f, -0.444569f, -0.889344f, -0.807377f},
    {-0.267637f, -0.222844f, -0.77459f, -0.692623f},
};

void VertexId(const Register* in, Register* out) { out[0] = {{0.0f, 0.0f, 0.0f, 0.0f}}, out[0].u[0] = in[0].u[0]; }

void Corner(TriangleStream& out, float x, float y, float u, float v, float id) {
    const Register vertex[kRegisters] = {{{x, y, 0.0f, 1.0f}}, {{u, v, 0.0f, 0.0f}}, {{id, 0.0f, 0.0f, 0.0f}}};
    out.Append(vertex);
}

void Quad(TriangleStream& out, const Box& b, float id) {
    Corner(out, b.left, b.bottom, 0.0f, 1.0f, id);
    Corner(out, b.left, b.top, 0.0f, 0.0f, id);
    Corner(out, b.right, b.bottom, 1.0f, 1.0f, id);
    Corner(out, b.right, b.top, 1.0f, 0.0f, id);
    out.RestartStrip();
}

void ExpandPanel(const ConstantBuffer& cb, const Register* const* in, TriangleStream& out) {
    std::int32_t flag[kFlags] = {};
    float fuel = 0.0f;
    if (cb.data != nullptr && cb.size >= sizeof flag + sizeof fuel) {
        std::memcpy(flag, cb.data, sizeof flag);
        std::memcpy(&fuel, cb.data + sizeof flag, sizeof fuel);
    }
    const std::uint32_t id = in[0][0].u[0];
    const float tid = static_cast<float>(id);
    if (id == 0) {
        Quad(out, {-1.0f, 1.0f, -1.0f, 1.0f}, tid);
    } else if (id == 1) {
        Quad(out, {fuel - 0.00111982f, fuel + 0.00783874f, -0.901639f, -0.836066f}, tid);
    } else if (id == 2) {
        for (std::uint32_t i = 0; i < kFlags; ++i)
            if (flag[i] == 1) Quad(out, kCheckMarks[i], tid);
    }
}

void SamplePicture(const ShaderBindings& bindings, const PixelSpan& span, Float4* out) {
    const float id = span.start[2].f[0];
    const int slot = static_cast<int>(std::lround(id));
    const gfx::cpu::Texture2DView* map = slot >= 0 && slot <= 2 ? bindings.textures[slot] : nullptr;
    const gfx::SamplerDesc* sampler = slot >= 0 && slot <= 2 ? bindings.samplers[slot] : nullptr;
    for (std::uint32_t i = 0; i < span.count; ++i) {
        if (map == nullptr || sampler == nullptr) {
            out[i] = {0.0f, 0.0f, 0.0f, slot >= 0 && slot <= 2 ? 0.0f : 1.0f};  // unbound reads 0
            continue;
        }
        const float n = static_cast<float>(i);
        out[i] = gfx::cpu::Sample(*map, *sampler, span.start[1].f[0] + span.step[1].f[0] * n,
                                  span.start[1].f[1] + span.step[1].f[1] * n);
    }
}

}  // namespace

const ShaderProgram kSetupPanelVertex{ShaderStage::Vertex, 1, 0, VertexId, nullptr, nullptr, nullptr};
const ShaderProgram kSetupPanelGeometry{
    ShaderStage::Geometry, kRegisters, kMaxVertices, nullptr, nullptr, nullptr, ExpandPanel};
const ShaderProgram kSetupPanelPixel{ShaderStage::Pixel, 0, 0, nullptr, nullptr, SamplePicture, nullptr};

}  // namespace shaders
