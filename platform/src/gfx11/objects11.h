// The objects of the software Direct3D 11 device. Every object keeps its
// device alive; the context holds a reference to what is bound to it.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "../gfx/cpu_objects.h"
#include "platform/gfx11.h"
#include "platform/gfx11_cpu.h"

namespace gfx11::cpu::detail {

// Short name for the counting base of the gfx objects, so both APIs share one reference-counting
// scheme.
template <typename Derived, typename Interface>
using RefCounted = gfx::cpu::detail::RefCounted<Derived, Interface>;

// DeviceRef11 needs just the name here. Its constructor and destructor call into the device, so
// they are defined in the .cpp file, where Device11 is complete.
class Device11;

// Holds one device reference for as long as the owning object lives. As a member it releases the
// device automatically when that object is destroyed.
class DeviceRef11 {
public:
    explicit DeviceRef11(Device11* device);
    ~DeviceRef11();
    // A copy would release the device a second time for a single AddRef, so copying is disabled.
    DeviceRef11(const DeviceRef11&) = delete;
    DeviceRef11& operator=(const DeviceRef11&) = delete;
    Device11* get() const { return device_; }

private:
    Device11* device_;
};

// A texture's texels in ordinary memory, stored row by row from the top of the array. Staging and
// default textures differ in their row pitch, so code that walks the texels must step by
// RowPitch() and not by width * 4.
class Texture11 final : public RefCounted<Texture11, Texture2D> {
public:
    Texture11(Device11* device, const Texture2DDesc& desc);
    void GetDesc(Texture2DDesc* desc) override { *desc = desc_; }
    const Texture2DDesc& Desc() const { return desc_; }
    // Bytes from one row to the next. In a staging texture 100 texels wide the pitch is 512, so
    // texel x = 3, y = 2 starts at 2 * 512 + 3 * 4 = 1036.
    std::uint32_t RowPitch() const { return pitch_; }
    // The storage is sized once in the constructor and not resized by this class, so the pointer
    // holds for the texture's lifetime.
    std::uint8_t* Texels() { return texels_.data(); }
    bool Staging() const { return desc_.usage == Usage::Staging; }
    bool mapped = false;

private:
    DeviceRef11 device_;
    Texture2DDesc desc_;
    // Must stay declared before texels_: members are initialized in declaration order, and the
    // size of texels_ is computed from this pitch.
    std::uint32_t pitch_;
    std::vector<std::uint8_t> texels_;
};

// The contents of a constant buffer. No description is kept, since bytes.size() is the byteWidth
// it was made with.
class Buffer11 final : public RefCounted<Buffer11, Buffer> {
public:
    // The bytes start as zeros, which is what a buffer made without initial data contains.
    Buffer11(Device11* device, const BufferDesc& desc) : bytes(desc.byteWidth, 0), device_(device) {}
    std::vector<std::uint8_t> bytes;

private:
    DeviceRef11 device_;
};

// A view of a whole texture; it holds its texture.
template <typename Interface>
class View11 final : public RefCounted<View11<Interface>, Interface> {
public:
    // The view needs no DeviceRef11 of its own: the texture it references already holds the
    // device. The reference taken here also lets a caller release the texture and keep using the
    // view.
    explicit View11(Texture11* texture) : texture(texture) { texture->AddRef(); }
    ~View11() { texture->Release(); }
    Texture11* const texture;
};
using RenderTargetView11 = View11<RenderTargetView>;
using ShaderResourceView11 = View11<ShaderResourceView>;

// One template serves the vertex, geometry and pixel interfaces, which differ here just in type.
// The program is borrowed and not freed with the shader, so it must outlive it.
template <typename Interface>
class Shader11 final : public RefCounted<Shader11<Interface>, Interface> {
public:
    Shader11(Device11* device, const gfx::cpu::ShaderProgram* program) : program(program), device_(device) {}
    const gfx::cpu::ShaderProgram* const program;

private:
    DeviceRef11 device_;
};

// Keeps a const copy of the description, so a state cannot change after it has been created, even
// while bound.
class BlendState11 final : public RefCounted<BlendState11, BlendState> {
public:
    BlendState11(Device11* device, const BlendDesc& desc) : desc(desc), device_(device) {}
    const BlendDesc desc;

private:
    DeviceRef11 device_;
};

class Context11;

// Makes the objects and collects statistics for them. The context pointer and the statistics are
// guarded by mutex_; failTextures is atomic and read without it; shaders_ is set in the
// constructor and not changed afterwards.
class Device11 final : public RefCounted<Device11, Device> {
public:
    // The lookup may be null. The device then works, but its shader creation calls return
    // kInvalidArg.
    explicit Device11(gfx::cpu::ShaderLookup shaders) : shaders_(shaders) {}

    Result CreateTexture2D(const Texture2DDesc& desc, const SubresourceData* initialData,
                           Texture2D** texture) override;
    Result CreateBuffer(const BufferDesc& desc, const SubresourceData* initialData, Buffer** buffer) override;
    Result CreateRenderTargetView(Resource* resource, const void* desc, RenderTargetView** view) override;
    Result CreateShaderResourceView(Resource* resource, const void* desc, ShaderResourceView** view) override;
    Result CreateVertexShader(const void* bytecode, std::size_t size, VertexShader** shader) override;
    Result CreateGeometryShader(const void* bytecode, std::size_t size, GeometryShader** shader) override;
    Result CreatePixelShader(const void* bytecode, std::size_t size, PixelShader** shader) override;
    Result CreateBlendState(const BlendDesc& desc, BlendState** state) override;
    void GetImmediateContext(DeviceContext** context) override;

    void Fault(const std::string& what);
    void CountDraw(std::uint64_t pixels);
    void CountCopy();
    DeviceStatistics Statistics();
    void ContextGone();  // the immediate context's last reference was released

    // Atomic because FailTextureCreation writes it and CreateTexture2D reads it without taking the
    // mutex.
    std::atomic<bool> failTextures{false};
    // Read and written under mutex_ by GetImmediateContext and ContextGone.
    Context11* context = nullptr;  // the immediate context while it lives (not referenced)

private:
    const gfx::cpu::ShaderProgram* Program(const void* bytecode, std::size_t size, gfx::cpu::ShaderStage stage);

    gfx::cpu::ShaderLookup shaders_;
    std::mutex mutex_;
    DeviceStatistics statistics_;
};

// The immediate context: what is bound, each holding a reference.
class Context11 final : public RefCounted<Context11, DeviceContext> {
public:
    explicit Context11(Device11* device);
    ~Context11();

    void ClearRenderTargetView(RenderTargetView* target, const float color[4]) override;
    void OMSetRenderTargets(std::uint32_t count, RenderTargetView* const* targets,
                            DepthStencilView* depthStencil) override;
    void OMSetBlendState(BlendState* state, const float blendFactor[4], std::uint32_t sampleMask) override;
    void IASetPrimitiveTopology(PrimitiveTopology topology) override { topology_ = topology; }
    void RSSetViewports(std::uint32_t count, const Viewport* viewports) override;
    void UpdateSubresource(Resource* destination, std::uint32_t subresource, const void* box, const void* data,
                           std::uint32_t rowPitch, std::uint32_t depthPitch) override;
    void VSSetShader(VertexShader* shader) override;
    void GSSetShader(GeometryShader* shader) override;
    void PSSetShader(PixelShader* shader) override;
    void GSSetConstantBuffers(std::uint32_t startSlot, std::uint32_t count, Buffer* const* buffers) override;
    void PSSetShaderResources(std::uint32_t startSlot, std::uint32_t count,
                              ShaderResourceView* const* views) override;
    void Draw(std::uint32_t vertexCount, std::uint32_t startVertex) override;
    void CopyResource(Resource* destination, Resource* source) override;
    Result Map(Resource* resource, std::uint32_t subresource, MapType type, std::uint32_t flags,
               MappedSubresource* mapped) override;
    void Unmap(Resource* resource, std::uint32_t subresource) override;

private:
    // Taken from the shader bindings, so the array of bound views has as many entries as there are
    // shader slots.
    static constexpr std::uint32_t kSlots = gfx::cpu::ShaderBindings::kSlots;
    // Counted, in contrast to the device's pointer back to the context, so a context that is still
    // held keeps its device alive.
    Device11* device_;  // referenced
    // Null in this and the other binding pointers means that nothing is bound there, which is the
    // state of a new context.
    RenderTargetView11* target_ = nullptr;
    BlendState11* blend_ = nullptr;
    // All 32 bits set, so no sample is masked out until a blend state call supplies another mask.
    std::uint32_t sampleMask_ = 0xFFFFFFFFu;
    PrimitiveTopology topology_ = PrimitiveTopology::Undefined;
    gfx::Viewport viewport_;
    // Tells a viewport that was set from the initial contents of viewport_.
    bool hasViewport_ = false;
    Shader11<VertexShader>* vs_ = nullptr;
    Shader11<GeometryShader>* gs_ = nullptr;
    Shader11<PixelShader>* ps_ = nullptr;
    Buffer11* constants_ = nullptr;
    ShaderResourceView11* views_[kSlots] = {};
    std::vector<gfx::cpu::Register> vertices_;  // kept from draw to draw
};

}  // namespace gfx11::cpu::detail
