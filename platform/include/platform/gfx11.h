// The Direct3D 11 operations the set-up panel uses, as our own interfaces:
// a device that makes textures, views, shaders, buffers and blend states,
// and its immediate context that draws and copies at once. Values keep
// their usual numbers (formats, usages, bind and CPU-access flags, blend
// factors, topologies). D3D11CreateDevice reaches the simulator's machine
// (here: the host); the toolkit's PNG texture loader decodes through it.
// Objects are reference-counted like those of gfx.h; the context holds
// references to what is bound to it until it is unbound.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gfx.h"
#include "platform/types.h"

namespace gfx11 {

using gfx::Object;
using platform::Result;

enum class Format : std::uint32_t {
    Unknown = 0,
    R8G8B8A8Unorm = 28,
    B8G8R8A8Unorm = 87,
};

enum class Usage : std::uint32_t { Default = 0, Immutable = 1, Dynamic = 2, Staging = 3 };

constexpr std::uint32_t kBindConstantBuffer = 0x4;
constexpr std::uint32_t kBindShaderResource = 0x8;
constexpr std::uint32_t kBindRenderTarget = 0x20;
constexpr std::uint32_t kCpuAccessWrite = 0x10000;
constexpr std::uint32_t kCpuAccessRead = 0x20000;

struct Texture2DDesc {
    std::uint32_t width = 0, height = 0;
    std::uint32_t mipLevels = 1, arraySize = 1;
    Format format = Format::Unknown;
    std::uint32_t sampleCount = 1, sampleQuality = 0;
    Usage usage = Usage::Default;
    std::uint32_t bindFlags = 0, cpuAccessFlags = 0, miscFlags = 0;
};

struct BufferDesc {
    std::uint32_t byteWidth = 0;
    Usage usage = Usage::Default;
    std::uint32_t bindFlags = 0, cpuAccessFlags = 0, miscFlags = 0, structureByteStride = 0;
};

struct SubresourceData {
    const void* sysMem = nullptr;
    std::uint32_t sysMemPitch = 0;
    std::uint32_t sysMemSlicePitch = 0;
};

struct MappedSubresource {
    void* data = nullptr;
    std::uint32_t rowPitch = 0;
    std::uint32_t depthPitch = 0;
};

enum class MapType : std::uint32_t { Read = 1, Write = 2, ReadWrite = 3, WriteDiscard = 4 };

class Resource : public Object {
protected:
    ~Resource() = default;
};

class Texture2D : public Resource {
public:
    virtual void GetDesc(Texture2DDesc* desc) = 0;

protected:
    ~Texture2D() = default;
};

class Buffer : public Resource {
protected:
    ~Buffer() = default;
};

class RenderTargetView : public Object {
protected:
    ~RenderTargetView() = default;
};

class ShaderResourceView : public Object {
protected:
    ~ShaderResourceView() = default;
};

class DepthStencilView : public Object {
protected:
    ~DepthStencilView() = default;
};

class VertexShader : public Object {
protected:
    ~VertexShader() = default;
};
class GeometryShader : public Object {
protected:
    ~GeometryShader() = default;
};
class PixelShader : public Object {
protected:
    ~PixelShader() = default;
};

// Blending is described as for the other graphics interface.
using gfx::Blend;
using gfx::BlendDesc;
using gfx::BlendOp;
using gfx::kColorWriteAll;
using gfx::RenderTargetBlendDesc;

class BlendState : public Object {
protected:
    ~BlendState() = default;
};

enum class PrimitiveTopology : std::uint32_t { Undefined = 0, PointList = 1, TriangleList = 4, TriangleStrip = 5 };

struct Viewport {
    float topLeftX = 0.0f, topLeftY = 0.0f, width = 0.0f, height = 0.0f, minDepth = 0.0f, maxDepth = 1.0f;
};

class DeviceContext : public Object {
public:
    virtual void ClearRenderTargetView(RenderTargetView* target, const float color[4]) = 0;
    virtual void OMSetRenderTargets(std::uint32_t count, RenderTargetView* const* targets,
                                    DepthStencilView* depthStencil) = 0;
    virtual void OMSetBlendState(BlendState* state, const float blendFactor[4], std::uint32_t sampleMask) = 0;
    virtual void IASetPrimitiveTopology(PrimitiveTopology topology) = 0;
    virtual void RSSetViewports(std::uint32_t count, const Viewport* viewports) = 0;
    virtual void UpdateSubresource(Resource* destination, std::uint32_t subresource, const void* box,
                                   const void* data, std::uint32_t rowPitch, std::uint32_t depthPitch) = 0;
    virtual void VSSetShader(VertexShader* shader) = 0;
    virtual void GSSetShader(GeometryShader* shader) = 0;
    virtual void PSSetShader(PixelShader* shader) = 0;
    virtual void GSSetConstantBuffers(std::uint32_t startSlot, std::uint32_t count, Buffer* const* buffers) = 0;
    virtual void PSSetShaderResources(std::uint32_t startSlot, std::uint32_t count,
                                      ShaderResourceView* const* views) = 0;
    // Vertices from the first with no vertex buffer: SV_VertexID only.
    virtual void Draw(std::uint32_t vertexCount, std::uint32_t startVertex) = 0;
    virtual void CopyResource(Resource* destination, Resource* source) = 0;
    virtual Result Map(Resource* resource, std::uint32_t subresource, MapType type, std::uint32_t flags,
                       MappedSubresource* mapped) = 0;
    virtual void Unmap(Resource* resource, std::uint32_t subresource) = 0;

protected:
    ~DeviceContext() = default;
};

class Device : public Object {
public:
    virtual Result CreateTexture2D(const Texture2DDesc& desc, const SubresourceData* initialData,
                                   Texture2D** texture) = 0;
    virtual Result CreateBuffer(const BufferDesc& desc, const SubresourceData* initialData, Buffer** buffer) = 0;
    // A null description views the whole resource in its own format.
    virtual Result CreateRenderTargetView(Resource* resource, const void* desc, RenderTargetView** view) = 0;
    virtual Result CreateShaderResourceView(Resource* resource, const void* desc,
                                            ShaderResourceView** view) = 0;
    virtual Result CreateVertexShader(const void* bytecode, std::size_t size, VertexShader** shader) = 0;
    virtual Result CreateGeometryShader(const void* bytecode, std::size_t size, GeometryShader** shader) = 0;
    virtual Result CreatePixelShader(const void* bytecode, std::size_t size, PixelShader** shader) = 0;
    virtual Result CreateBlendState(const BlendDesc& desc, BlendState** state) = 0;
    virtual void GetImmediateContext(DeviceContext** context) = 0;

protected:
    ~Device() = default;
};

enum class DriverType : std::uint32_t { Unknown = 0, Hardware = 1 };
enum class FeatureLevel : std::uint32_t { Level11_0 = 0xB000 };

// Null adapter and software module; each out pointer may be null.
Result D3D11CreateDevice(void* adapter, DriverType driverType, void* software, std::uint32_t flags,
                         const FeatureLevel* featureLevels, std::uint32_t featureLevelCount,
                         std::uint32_t sdkVersion, Device** device, FeatureLevel* featureLevel,
                         DeviceContext** context);
constexpr std::uint32_t kSdkVersion = 7;

// ---- the toolkit ----

// A texture from a PNG file in memory, decoded to RGBA8 with alpha 255
// where the file has none, one mip level, default usage, bound as a shader
// resource, and its view. Either out pointer may be null.
Result CreateWICTextureFromMemory(Device* device, const std::uint8_t* data, std::size_t size,
                                  Resource** texture, ShaderResourceView** view);

}  // namespace gfx11
