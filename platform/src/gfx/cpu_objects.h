// The objects of the software device. Each object keeps its device alive;
// the device keeps lists of its buffers and descriptor heaps, so that a GPU
// address or a descriptor handle can be checked before it is used.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "platform/gfx.h"
#include "platform/gfx_cpu.h"

namespace gfx::cpu::detail {

// The concrete class is a parameter so that Release can delete through its own type, without
// needing a virtual destructor in the interface.
template <typename Derived, typename Interface>
class RefCounted : public Interface {
public:
    // Relaxed order is enough, because the caller already holds a reference that keeps the object
    // alive.
    std::uint32_t AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
    std::uint32_t Release() override {
        // fetch_sub returns the count before the change, so a last reference reads 1 and leaves 0.
        // Acquire and release order make the writes of other threads, done before their own
        // Release, visible to the one that deletes.
        const std::uint32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) delete static_cast<Derived*>(this);
        // The count is returned from the local variable, since the object may be gone by now.
        return left;
    }

private:
    // Starts at one for the creator, which is why the create functions hand the object out without
    // AddRef.
    std::atomic<std::uint32_t> refs_{1};
};

// Declared ahead because DeviceRef and Descriptor need the names, while the device itself is
// defined last. DeviceRef's constructor and destructor are in cpu_device.cpp for that reason.
class CpuDevice;
class CpuResource;

// A device's child holds a reference to the device for as long as it lives.
class DeviceRef {
public:
    explicit DeviceRef(CpuDevice* device);
    ~DeviceRef();
    // A copied pointer would be released twice for a single AddRef, so copying is ruled out.
    DeviceRef(const DeviceRef&) = delete;
    DeviceRef& operator=(const DeviceRef&) = delete;
    CpuDevice* get() const { return device_; }
    CpuDevice* operator->() const { return device_; }

private:
    CpuDevice* device_;
};

// One slot of a descriptor heap, whatever the heap's type. The device fills it by position, in the
// order kind, resource, format, sampler, so these fields must not be reordered without changing
// those initialisers.
struct Descriptor {
    enum class Kind { None, ShaderResource, Sampler, RenderTarget } kind = Kind::None;
    CpuResource* resource = nullptr;  // not referenced, as a view never is
    Format format = Format::Unknown;
    // Meaningful for the Sampler kind; the two view kinds leave it default and a sampler leaves
    // the resource null.
    SamplerDesc sampler;
};

// A buffer or a texture in plain memory. The device finds it through its resource list, and draws
// consult its state before reading from it or writing to it.
class CpuResource final : public RefCounted<CpuResource, Resource> {
public:
    CpuResource(CpuDevice* device, HeapType heap, const ResourceDesc& desc, ResourceStates state);
    ~CpuResource();

    ResourceDesc GetDesc() override { return desc_; }
    Result Map(std::uint32_t subresource, void** data) override;
    void Unmap(std::uint32_t subresource) override;
    std::uint64_t GetGpuVirtualAddress() override;

    bool IsBuffer() const { return desc_.dimension == ResourceDimension::Buffer; }
    HeapType Heap() const { return heap_; }
    // The description has a 64-bit width. Creation limits it to 2^30 for buffers and 16384 for
    // textures, so the cast loses nothing.
    std::uint32_t Width() const { return static_cast<std::uint32_t>(desc_.width); }
    std::uint32_t Height() const { return desc_.height; }
    Format GetFormat() const { return desc_.format; }
    // Bytes of one row of texels, or of 4-texel blocks for BC3.
    std::uint32_t RowPitch() const;
    std::uint32_t Rows() const;
    // Callers may change the contents but not the size, since growing the vector could move the
    // storage that addresses and mapped pointers refer to.
    std::vector<std::uint8_t>& Bytes() { return bytes_; }
    // The texels as shaders and the owner read them: RGBA8.
    Texture2DView View() const;
    // For BC3 this is the decoded copy, which does not follow the blocks by itself: new blocks
    // show up here once Decode has run.
    const std::uint8_t* Texels() const {
        return desc_.format == Format::BC3Unorm ? decoded_.data() : bytes_.data();
    }
    // After a copy into a BC3 texture.
    void Decode();

    // The current state as a set of bits. ExecuteDraw compares it with what a use requires and
    // does not change it.
    ResourceStates state;
    std::uint64_t writes = 0;

private:
    // Declared before the other private members and so destroyed after them. The device is still
    // there while the destructor's body runs.
    DeviceRef device_;
    HeapType heap_;
    ResourceDesc desc_;
    // For a buffer, BufferAt matches GPU addresses against this storage, so it has to stay in
    // place for the life of the resource.
    std::vector<std::uint8_t> bytes_;
    // RGBA8 texels of a BC3 texture, read in place of bytes_.
    std::vector<std::uint8_t> decoded_;
};

class CpuDescriptorHeap final : public RefCounted<CpuDescriptorHeap, DescriptorHeap> {
public:
    CpuDescriptorHeap(CpuDevice* device, const DescriptorHeapDesc& desc);
    ~CpuDescriptorHeap();

    DescriptorHeapDesc GetDesc() override { return desc_; }
    // A handle is the plain address of a slot, so the next descriptor is sizeof(Descriptor)
    // further on.
    CpuDescriptorHandle GetCpuStart() override { return {reinterpret_cast<std::uintptr_t>(slots_.data())}; }
    // A visible heap has the same address for both kinds of handle, which is why At can serve
    // both. Other heaps return 0.
    GpuDescriptorHandle GetGpuStart() override {
        return {desc_.shaderVisible ? reinterpret_cast<std::uint64_t>(slots_.data()) : 0};
    }
    // The descriptor at a handle into this heap; null when it lies outside.
    Descriptor* At(std::uint64_t handle);

private:
    DeviceRef device_;
    DescriptorHeapDesc desc_;
    // Handles given out point into this vector, so it must not be resized after construction.
    std::vector<Descriptor> slots_;
};

class CpuRootSignature final : public RefCounted<CpuRootSignature, RootSignature> {
public:
    // One root parameter. Its ranges take consecutive descriptors from the table's base, in the
    // order listed here.
    struct Table {
        std::vector<DescriptorRange> ranges;
        ShaderVisibility visibility;
    };
    // Inside the initialisers the names in parentheses are the parameters, so the vector is moved
    // from the argument into the member.
    CpuRootSignature(CpuDevice* device, std::vector<Table> tables, std::uint32_t flags)
        : tables(std::move(tables)), flags(flags), device_(device) {}

    // Constant after creation, so a signature can be shared by pipelines and lists without
    // locking.
    const std::vector<Table> tables;
    const std::uint32_t flags;

private:
    DeviceRef device_;
};

// What the rasteriser needs of a pipeline: the pixel shader, culling and
// depth clipping, the output merger's blend and sample mask, and how many
// registers reach it from the last shader before it.
struct RasterPipeline {
    const ShaderProgram* ps = nullptr;
    RenderTargetBlendDesc blend;  // of render target 0
    RasterizerDesc rasterizer;
    // All bits set by default, which masks out no sample.
    std::uint32_t sampleMask = 0xFFFFFFFFu;
    std::uint32_t rasterizedRegisters = 0;
};

// Inherits RasterPipeline so that a draw can pass the pipeline itself to the rasteriser, which
// then sees those fields and not the vertex or geometry stage.
class CpuPipeline final : public RefCounted<CpuPipeline, PipelineState>, public RasterPipeline {
public:
    CpuPipeline(CpuDevice* device, const GraphicsPipelineDesc& desc, const ShaderProgram* vs,
                const ShaderProgram* gs, const ShaderProgram* ps);
    ~CpuPipeline();

    // Compared by pointer with the signature set in the list, so a second signature with equal
    // contents does not match.
    CpuRootSignature* root;
    const ShaderProgram* vs;
    // Null when the pipeline has no geometry shader. ExecuteDraw requires one for points and
    // refuses one for triangles.
    const ShaderProgram* gs;
    // The position in this vector is the input register: element k is fetched into register k of
    // the vertex shader.
    std::vector<InputElementDesc> inputs;  // semantics not kept
    PrimitiveTopologyType topologyType;
    Format targetFormat;

private:
    DeviceRef device_;
};

// Owns no command memory, because lists store their own commands. Reset therefore has nothing to
// free and succeeds even while a list is in use.
class CpuAllocator final : public RefCounted<CpuAllocator, CommandAllocator> {
public:
    explicit CpuAllocator(CpuDevice* device) : device_(device) {}
    Result Reset() override { return platform::kOk; }

private:
    DeviceRef device_;
};

// The commands a list records, in order.
namespace cmd {
// Each command is its own type, even where the contents are the same as in ClearState, so that the
// variant's alternative says what to do.
struct SetPipeline {
    CpuPipeline* pipeline;
};
struct ClearState {
    CpuPipeline* pipeline;
};
struct RootSignature {
    CpuRootSignature* signature;
};
// The array is a fixed pair so that the command needs no allocation, and count tells how many
// entries are used.
struct Heaps {
    CpuDescriptorHeap* heaps[2];
    std::uint32_t count;
};
// The base is a GPU descriptor handle, resolved against the bound heaps when a draw binds the
// table and not when it is recorded.
struct RootTable {
    std::uint32_t parameter;
    std::uint64_t base;
};
struct SetViewport {
    Viewport viewport;
};
struct Scissor {
    Rect rect;
};
struct RenderTarget {
    std::uintptr_t handle;  // 0: none
};
// The colour is held by value, since the caller's array need not outlive the recording call.
struct Clear {
    std::uintptr_t handle;
    float color[4];
};
struct Topology {
    PrimitiveTopology topology;
};
// One command sets one slot. The view is an address with sizes, and it is checked against the
// device's buffers at the draw.
struct VertexBuffer {
    std::uint32_t slot;
    VertexBufferView view;
};
struct Draw {
    std::uint32_t vertexCount, instanceCount, firstVertex, firstInstance;
};
struct Barrier {
    TransitionBarrier barrier;
};
struct Copy {
    TextureCopyLocation destination, source;
};
using Command = std::variant<SetPipeline, ClearState, RootSignature, Heaps, RootTable, SetViewport, Scissor,
                             RenderTarget, Clear, Topology, VertexBuffer, Draw, Barrier, Copy>;
}  // namespace cmd

// Recording and execution are separate: the calls store commands, and ExecuteList reads them back
// through Commands(). Handles and addresses in them are resolved at that later time.
class CpuCommandList final : public RefCounted<CpuCommandList, GraphicsCommandList> {
public:
    CpuCommandList(CpuDevice* device, CpuPipeline* pipeline);

    Result Close() override;
    Result Reset(CommandAllocator* allocator, PipelineState* pipeline) override;
    void ClearState(PipelineState* pipeline) override;
    void SetGraphicsRootSignature(gfx::RootSignature* signature) override;
    void SetDescriptorHeaps(std::uint32_t count, DescriptorHeap* const* heaps) override;
    void SetGraphicsRootDescriptorTable(std::uint32_t parameter, GpuDescriptorHandle base) override;
    void RSSetViewports(std::uint32_t count, const Viewport* viewports) override;
    void RSSetScissorRects(std::uint32_t count, const Rect* rects) override;
    void OMSetRenderTargets(std::uint32_t count, const CpuDescriptorHandle* targets) override;
    void ClearRenderTargetView(CpuDescriptorHandle target, const float color[4]) override;
    void IASetPrimitiveTopology(PrimitiveTopology topology) override;
    void IASetVertexBuffers(std::uint32_t startSlot, std::uint32_t count,
                            const VertexBufferView* views) override;
    void DrawInstanced(std::uint32_t vertexCount, std::uint32_t instanceCount, std::uint32_t firstVertex,
                       std::uint32_t firstInstance) override;
    void ResourceBarrier(std::uint32_t count, const TransitionBarrier* barriers) override;
    void CopyTextureRegion(const TextureCopyLocation& destination,
                           const TextureCopyLocation& source) override;

    bool Closed() const { return closed_; }
    // Gives the list's own vector and not a copy, so it must not be held while the list is reset
    // or recorded into.
    const std::vector<cmd::Command>& Commands() const { return commands_; }

private:
    void Record(cmd::Command command);

    DeviceRef device_;
    // A list starts open for recording, and execution expects a closed one.
    bool closed_ = false;
    std::vector<cmd::Command> commands_;  // its capacity is kept across resets
};

// Holds the last value given to it, starting with the one passed at creation. The field is public
// so that the device's other classes can set it.
class CpuFence final : public RefCounted<CpuFence, Fence> {
public:
    CpuFence(CpuDevice* device, std::uint64_t value) : value(value), device_(device) {}
    std::uint64_t GetCompletedValue() override { return value; }
    std::uint64_t value;

private:
    DeviceRef device_;
};

// Keeps no list of pending work; its one member is the reference to the device.
class CpuQueue final : public RefCounted<CpuQueue, CommandQueue> {
public:
    explicit CpuQueue(CpuDevice* device) : device_(device) {}
    void ExecuteCommandLists(std::uint32_t count, GraphicsCommandList* const* lists) override;
    Result Signal(Fence* fence, std::uint64_t value) override;

private:
    DeviceRef device_;
};

// The mutex covers the statistics and the two object lists. Lookups return plain pointers after
// unlocking, so the caller must see to it that the object is not released meanwhile.
class CpuDevice final : public RefCounted<CpuDevice, Device> {
public:
    explicit CpuDevice(ShaderLookup shaders) : shaders_(shaders) {}

    Result CheckFeatureSupport(Feature feature, void* data, std::uint32_t size) override;
    Result CreateCommandQueue(CommandListType type, CommandQueue** queue) override;
    Result CreateCommittedResource(HeapType heap, const ResourceDesc& desc, ResourceStates initialState,
                                   Resource** resource) override;
    Result CreateDescriptorHeap(const DescriptorHeapDesc& desc, DescriptorHeap** heap) override;
    std::uint32_t GetDescriptorHandleIncrementSize(DescriptorHeapType type) override;
    void CreateSampler(const SamplerDesc& desc, CpuDescriptorHandle destination) override;
    void CreateShaderResourceView(Resource* resource, const ShaderResourceViewDesc* desc,
                                  CpuDescriptorHandle destination) override;
    void CreateRenderTargetView(Resource* resource, CpuDescriptorHandle destination) override;
    Result CreateRootSignature(const RootSignatureDesc& desc, gfx::RootSignature** signature) override;
    Result CreateGraphicsPipelineState(const GraphicsPipelineDesc& desc, PipelineState** pipeline) override;
    Result CreateCommandAllocator(CommandListType type, CommandAllocator** allocator) override;
    Result CreateCommandList(CommandListType type, CommandAllocator* allocator, PipelineState* pipeline,
                             GraphicsCommandList** list) override;
    Result CreateFence(std::uint64_t initialValue, Fence** fence) override;

    // What a debug layer would report: counted, the last one kept.
    void Fault(const std::string& what);
    DeviceStatistics Statistics();
    void CountDraw(std::uint64_t pixels, std::uint64_t vertexBuffer);
    void CountClear();
    void CountExecutedList();

    // The device's own objects, looked up for checking.
    void AddResource(CpuResource* resource);
    void RemoveResource(CpuResource* resource);
    // The buffer holding a GPU address, with the bytes left from there.
    CpuResource* BufferAt(std::uint64_t address, std::uint64_t* bytesLeft);
    void AddHeap(CpuDescriptorHeap* heap);
    void RemoveHeap(CpuDescriptorHeap* heap);
    Descriptor* DescriptorAt(std::uint64_t handle);
    // A resource this device made, or null.
    CpuResource* Own(Resource* resource);

    // Outside the mutex and atomic on its own, as it is read once at the start of texture
    // creation.
    std::atomic<bool> failTextures{false};

private:
    ShaderLookup shaders_;
    // Not recursive: a member that holds it must not call Fault, a counter or a lookup.
    std::mutex mutex_;
    DeviceStatistics statistics_;
    // Plain pointers on purpose: each resource holds a reference to the device, so references back
    // would form a cycle and neither side would ever be freed. The same holds for the heaps.
    std::vector<CpuResource*> resources_;
    std::vector<CpuDescriptorHeap*> heaps_;
};

// Executes one closed list on the device, in order.
void ExecuteList(CpuDevice& device, const CpuCommandList& list);

}  // namespace gfx::cpu::detail
