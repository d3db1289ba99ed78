// The software implementation of the Direct3D 11 device: the machine's
// device here, which the host makes when a module asks for one. The
// immediate context draws and copies at once on the calling thread.
// Shaders are the C++ programs of gfx_cpu.h named by a tag in place of
// bytecode; a vertex shader reads SV_VertexID in register 0 (lane u[0]),
// a geometry shader its constant buffer of slot 0.
//
// What the device does: RGBA8 and BGRA8 textures (default usage, bound as
// render target or shader resource; staging usage with CPU read access,
// mapped with rows 256-byte aligned as a GPU lays them out), constant
// buffers, render-target and shader-resource views of a whole texture,
// blend states, CopyResource between textures of one size and format, and
// point lists expanded by a geometry shader, rasterised as the Direct3D 12
// device of gfx_cpu.h does, with the default rasterizer state (solid, back
// faces culled, clockwise facing the viewer, depth clipped) and the
// default sampler (bilinear, clamped) in every pixel-shader slot. It
// counts what a debug layer would report.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gfx11.h"
#include "platform/gfx_cpu.h"

namespace gfx11::cpu {

Result CreateDevice(gfx::cpu::ShaderLookup shaders, Device** device, DeviceContext** context);

struct DeviceStatistics {
    std::uint64_t draws = 0;
    std::uint64_t pixelsShaded = 0;
    std::uint64_t copies = 0;
    std::uint64_t faults = 0;
    std::string lastFault;
};

// For a device made by CreateDevice.
DeviceStatistics Statistics(Device* device);
// From now on every texture the device is asked to make fails to be made, or again succeeds.
void FailTextureCreation(Device* device, bool fail);

}  // namespace gfx11::cpu
