// The software implementation of the graphics device: the simulator's
// device here, which the host creates and hands to the rendering plug-ins.
// Command lists execute at once on the calling thread, in order. Shaders
// are C++ functions: a pipeline's bytecode is a tag that the shader
// library given at creation turns into a program.
//
// What the device does: upload and read-back buffers and RGBA8 or BC3
// textures (BC3 is decoded when copied in); descriptor heaps of shader
// resource views, samplers (point or bilinear, clamp, wrap or border) and
// render-target views of RGBA8 textures; point, triangle-list and
// triangle-strip draws, points expanded by a geometry shader; triangles
// rasterised at pixel centres with the top-left rule, 8 bits of sub-pixel
// precision, back- or front-face culling (clockwise faces the viewer
// unless the pipeline says otherwise) and depth clipping; attributes
// interpolated linearly in screen space; blending by addition with the
// factors zero, one, source alpha and its inverse, or by minimum and
// maximum; write masks; unorm output with rounding to nearest (NaN gives
// 0). It checks what a debug layer would: resource states at every use and
// at every transition, closed lists, bound heaps and pipelines, and counts
// each fault it finds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gfx.h"

namespace gfx::cpu {

// A shader register: four 32-bit lanes, read as floats or as unsigned.
union Register {
    float f[4];
    std::uint32_t u[4];
};

constexpr std::uint32_t kMaxRegisters = 8;

// Where a geometry shader's vertices go: r[0] is the clip-space position.
class TriangleStream {
public:
    virtual void Append(const Register* vertex) = 0;
    virtual void RestartStrip() = 0;

protected:
    ~TriangleStream() = default;
};

struct Float4 {
    float r, g, b, a;
};

// Level 0 of a texture as a shader samples it: RGBA8 texels, top row first.
struct Texture2DView {
    const std::uint8_t* texels = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t rowPitch = 0;
};

// Texture coordinates 0..1 across the texture, v downwards.
Float4 SampleFiltered(const Texture2DView& texture, const SamplerDesc& sampler, float u, float v);

// The same; point sampling with clamped addressing, the common case, is done here.
inline Float4 Sample(const Texture2DView& t, const SamplerDesc& s, float u, float v) {
    if (s.filter != Filter::Point || s.addressU != AddressMode::Clamp || s.addressV != AddressMode::Clamp ||
        t.texels == nullptr || t.width == 0 || t.height == 0)
        return SampleFiltered(t, s, u, v);
    const auto index = [](float coordinate, std::uint32_t size) {
        const float x = coordinate * static_cast<float>(size);
        if (!(x > 0.0f)) return std::uint32_t{0};  // NaN too
        return x >= static_cast<float>(size) ? size - 1 : static_cast<std::uint32_t>(x);
    };
    const std::uint8_t* p = t.texels + static_cast<std::size_t>(index(v, t.height)) * t.rowPitch +
                            static_cast<std::size_t>(index(u, t.width)) * 4;
    constexpr float kByte = 1.0f / 255.0f;
    return {p[0] * kByte, p[1] * kByte, p[2] * kByte, p[3] * kByte};
}

// What the root signature binds for the pixel shader: textures by t
// register, samplers by s register; null where nothing is bound.
struct ShaderBindings {
    static constexpr std::uint32_t kSlots = 8;
    const Texture2DView* textures[kSlots] = {};
    const SamplerDesc* samplers[kSlots] = {};
};

// A row of pixels to shade: the registers at the first pixel's centre
// (r[0] is the position: x, y, z, w), their change from one pixel to the
// next, and the pixel count.
struct PixelSpan {
    const Register* start;
    const Register* step;
    std::uint32_t count;
};

enum class ShaderStage { Vertex, Geometry, Pixel };

// The bytes of the constant buffer bound in a geometry shader's slot 0
// (Direct3D 11 devices); null and 0 when none is bound.
struct ConstantBuffer {
    const std::uint8_t* data;
    std::size_t size;
};

struct ShaderProgram {
    ShaderStage stage;
    std::uint32_t outputs;      // registers a vertex or geometry shader writes
    std::uint32_t maxVertices;  // most vertices a geometry shader appends per call
    void (*vertex)(const Register* in, Register* out);
    // One call per input primitive: a vertex shader's outputs for each of its vertices.
    void (*geometry)(const Register* const* in, TriangleStream& out);
    void (*pixel)(const ShaderBindings& bindings, const PixelSpan& span, Float4* out);
    // A geometry shader that reads its constant buffer, in place of `geometry`.
    void (*geometryConstants)(const ConstantBuffer& constants, const Register* const* in, TriangleStream& out);
};

// The program a bytecode tag names; null for one the library does not know.
using ShaderLookup = const ShaderProgram* (*)(const void* bytecode, std::size_t size);

Result CreateDevice(ShaderLookup shaders, Device** device);

// ---- inspection by the device's owner ----

struct DeviceStatistics {
    std::uint64_t executedLists = 0;
    std::uint64_t draws = 0;
    std::uint64_t clears = 0;
    std::uint64_t pixelsShaded = 0;
    std::uint64_t faults = 0;  // what a debug layer would report
    std::string lastFault;
    std::uint64_t lastVertexBuffer = 0;  // the GPU address slot 0 of the last draw read
};

// For a device made by CreateDevice.
DeviceStatistics Statistics(Device* device);

// A texture of the device as it stands: its texels in its format (RGBA8
// rows of width x 4 bytes), and how often a clear, draw or copy wrote it.
const std::uint8_t* TexelData(Resource* texture, std::uint32_t* rowPitch);
std::uint64_t WriteCount(Resource* texture);
// The state its last transition left it in.
ResourceStates CurrentState(Resource* resource);
// From now on every texture the device is asked to make fails to be made
// (as a device out of memory refuses it), or again succeeds.
void FailTextureCreation(Device* device, bool fail);

}  // namespace gfx::cpu
