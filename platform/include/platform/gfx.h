// The Direct3D 12 operations the add-on's renderers use, as our own
// interfaces: a device that makes resources, descriptor heaps, root
// signatures, pipelines, command allocators and lists, fences and queues;
// command lists that record and queues that execute them. Values keep
// their usual numbers (resource states, formats, blend factors). The
// simulator hands a device and its queue to a rendering plug-in; the
// toolkit below (blobs, the resource upload batch, the DDS loader) runs
// on any device. Objects are reference-counted: a new object holds one
// reference, its last Release frees it; pointers given to a command list
// or a descriptor are not referenced and must outlive their use.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

namespace gfx {

using platform::Result;

class Object {
public:
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~Object() = default;
};

enum class Format : std::uint32_t {
    Unknown = 0,
    R32G32B32A32Float = 2,
    R8G8B8A8Unorm = 28,
    R32Float = 41,
    R32Uint = 42,
    BC3Unorm = 77,
};

// Resource states; combinations are bit sets.
using ResourceStates = std::uint32_t;
constexpr ResourceStates kStateCommon = 0x0;
constexpr ResourceStates kStateVertexAndConstantBuffer = 0x1;
constexpr ResourceStates kStateRenderTarget = 0x4;
constexpr ResourceStates kStatePixelShaderResource = 0x80;
constexpr ResourceStates kStateCopyDest = 0x400;
constexpr ResourceStates kStateCopySource = 0x800;
constexpr ResourceStates kStateGenericRead = 0xAC3;

enum class HeapType : std::uint32_t { Default = 1, Upload = 2, Readback = 3 };
enum class ResourceDimension : std::uint32_t { Buffer = 1, Texture2D = 3 };

struct ResourceDesc {
    ResourceDimension dimension = ResourceDimension::Buffer;
    std::uint64_t width = 0;  // bytes of a buffer, texels of a texture
    std::uint32_t height = 1;
    std::uint16_t mipLevels = 1;
    Format format = Format::Unknown;
};

class Resource : public Object {
public:
    virtual ResourceDesc GetDesc() = 0;
    // A buffer in an upload or read-back heap: its bytes, valid until Unmap.
    virtual Result Map(std::uint32_t subresource, void** data) = 0;
    virtual void Unmap(std::uint32_t subresource) = 0;
    virtual std::uint64_t GetGpuVirtualAddress() = 0;  // buffers; 0 for a texture

protected:
    ~Resource() = default;
};

enum class DescriptorHeapType : std::uint32_t { ShaderResource = 0, Sampler = 1, RenderTarget = 2 };

struct DescriptorHeapDesc {
    DescriptorHeapType type = DescriptorHeapType::ShaderResource;
    std::uint32_t count = 0;
    bool shaderVisible = false;
};

struct CpuDescriptorHandle {
    std::uintptr_t ptr = 0;
};
struct GpuDescriptorHandle {
    std::uint64_t ptr = 0;
};

class DescriptorHeap : public Object {
public:
    virtual DescriptorHeapDesc GetDesc() = 0;
    virtual CpuDescriptorHandle GetCpuStart() = 0;
    virtual GpuDescriptorHandle GetGpuStart() = 0;  // shader-visible heaps; 0 otherwise

protected:
    ~DescriptorHeap() = default;
};

enum class Filter : std::uint32_t { Point = 0x0, Linear = 0x15 };
enum class AddressMode : std::uint32_t { Wrap = 1, Mirror = 2, Clamp = 3, Border = 4 };
enum class Comparison : std::uint32_t { Never = 1, Always = 8 };

struct SamplerDesc {
    Filter filter = Filter::Point;
    AddressMode addressU = AddressMode::Clamp;
    AddressMode addressV = AddressMode::Clamp;
    AddressMode addressW = AddressMode::Clamp;
    float mipLodBias = 0.0f;
    std::uint32_t maxAnisotropy = 1;
    Comparison comparison = Comparison::Never;
    float border[4] = {};
    float minLod = 0.0f;
    float maxLod = 0.0f;
};

// A two-dimensional view of a texture.
struct ShaderResourceViewDesc {
    Format format = Format::Unknown;
    std::uint32_t mostDetailedMip = 0;
    std::uint32_t mipLevels = 1;
};

// Root signatures of descriptor tables.
enum class ShaderVisibility : std::uint32_t { All = 0, Vertex = 1, Geometry = 4, Pixel = 5 };
enum class DescriptorRangeType : std::uint32_t { ShaderResource = 0, Sampler = 3 };

struct DescriptorRange {
    DescriptorRangeType type = DescriptorRangeType::ShaderResource;
    std::uint32_t count = 1;
    std::uint32_t baseRegister = 0;
    std::uint32_t space = 0;
};

struct RootParameter {
    const DescriptorRange* ranges = nullptr;
    std::uint32_t rangeCount = 0;
    ShaderVisibility visibility = ShaderVisibility::All;
};

constexpr std::uint32_t kRootAllowInputLayout = 0x1;
constexpr std::uint32_t kRootDenyVertexShaderAccess = 0x2;
constexpr std::uint32_t kRootDenyHullShaderAccess = 0x4;
constexpr std::uint32_t kRootDenyDomainShaderAccess = 0x8;
constexpr std::uint32_t kRootDenyGeometryShaderAccess = 0x10;
constexpr std::uint32_t kRootDenyPixelShaderAccess = 0x20;
constexpr std::uint32_t kRootAllowStreamOutput = 0x40;

enum class RootSignatureVersion : std::uint32_t { V1_0 = 1, V1_1 = 2 };

struct RootSignatureDesc {
    RootSignatureVersion version = RootSignatureVersion::V1_0;
    const RootParameter* parameters = nullptr;
    std::uint32_t parameterCount = 0;
    std::uint32_t staticSamplerCount = 0;  // none are supported
    std::uint32_t flags = 0;
};

class RootSignature : public Object {
protected:
    ~RootSignature() = default;
};

// The pipeline.
struct ShaderBytecode {
    const void* code = nullptr;
    std::size_t size = 0;
};

struct StreamOutputEntry {
    std::uint32_t stream = 0;
    const char* semantic = nullptr;
    std::uint32_t semanticIndex = 0;
    std::uint8_t startComponent = 0;
    std::uint8_t componentCount = 0;
    std::uint8_t outputSlot = 0;
};

struct StreamOutputDesc {
    const StreamOutputEntry* entries = nullptr;
    std::uint32_t entryCount = 0;
    std::uint32_t bufferCount = 0;
    std::uint32_t rasterizedStream = 0;
};

enum class Blend : std::uint32_t { Zero = 1, One = 2, SrcAlpha = 5, InvSrcAlpha = 6 };
// Minimum and maximum ignore the blend factors.
enum class BlendOp : std::uint32_t { Add = 1, Min = 4, Max = 5 };
constexpr std::uint8_t kColorWriteAll = 0xF;

struct RenderTargetBlendDesc {
    bool blendEnable = false;
    Blend srcBlend = Blend::One;
    Blend destBlend = Blend::Zero;
    BlendOp blendOp = BlendOp::Add;
    Blend srcBlendAlpha = Blend::One;
    Blend destBlendAlpha = Blend::Zero;
    BlendOp blendOpAlpha = BlendOp::Add;
    std::uint8_t writeMask = kColorWriteAll;
};

struct BlendDesc {
    bool alphaToCoverage = false;
    bool independentBlend = false;
    RenderTargetBlendDesc renderTarget[8];
};

enum class FillMode : std::uint32_t { Wireframe = 2, Solid = 3 };
enum class CullMode : std::uint32_t { None = 1, Front = 2, Back = 3 };

struct RasterizerDesc {
    FillMode fillMode = FillMode::Solid;
    CullMode cullMode = CullMode::Back;
    bool frontCounterClockwise = false;  // clockwise triangles face the viewer
    bool depthClipEnable = true;
};

struct DepthStencilDesc {
    bool depthEnable = false;
    bool stencilEnable = false;
};

struct InputElementDesc {
    const char* semantic = nullptr;
    std::uint32_t semanticIndex = 0;
    Format format = Format::Unknown;
    std::uint32_t inputSlot = 0;
    std::uint32_t alignedByteOffset = 0;
};

struct InputLayoutDesc {
    const InputElementDesc* elements = nullptr;
    std::uint32_t count = 0;
};

enum class PrimitiveTopologyType : std::uint32_t { Point = 1, Line = 2, Triangle = 3 };

struct GraphicsPipelineDesc {
    RootSignature* rootSignature = nullptr;
    ShaderBytecode vs, ps, gs;
    StreamOutputDesc streamOutput;
    BlendDesc blend;
    std::uint32_t sampleMask = 0xFFFFFFFFu;
    RasterizerDesc rasterizer;
    DepthStencilDesc depthStencil;
    InputLayoutDesc inputLayout;
    PrimitiveTopologyType topologyType = PrimitiveTopologyType::Triangle;
    std::uint32_t renderTargetCount = 0;
    Format renderTargetFormats[8] = {};
    std::uint32_t sampleCount = 1;
};

class PipelineState : public Object {
protected:
    ~PipelineState() = default;
};

// Recording and executing.
enum class CommandListType : std::uint32_t { Direct = 0 };

class CommandAllocator : public Object {
public:
    virtual Result Reset() = 0;

protected:
    ~CommandAllocator() = default;
};

struct Viewport {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f, minDepth = 0.0f, maxDepth = 1.0f;
};

struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

enum class PrimitiveTopology : std::uint32_t { PointList = 1, TriangleList = 4, TriangleStrip = 5 };

struct VertexBufferView {
    std::uint64_t bufferLocation = 0;
    std::uint32_t sizeInBytes = 0;
    std::uint32_t strideInBytes = 0;
};

constexpr std::uint32_t kAllSubresources = 0xFFFFFFFFu;

struct TransitionBarrier {
    Resource* resource = nullptr;
    std::uint32_t subresource = kAllSubresources;
    ResourceStates before = kStateCommon;
    ResourceStates after = kStateCommon;
};

// Where a copy reads or writes: a texture's subresource, or a buffer laid
// out as a texture's rows (for a block-compressed format, rows of blocks).
struct PlacedFootprint {
    std::uint64_t offset = 0;
    Format format = Format::Unknown;
    std::uint32_t width = 0, height = 0, depth = 1, rowPitch = 0;
};

struct TextureCopyLocation {
    Resource* resource = nullptr;
    bool placed = false;  // a buffer with a footprint, rather than a subresource
    PlacedFootprint footprint;
    std::uint32_t subresource = 0;
};

class GraphicsCommandList : public Object {
public:
    virtual Result Close() = 0;
    virtual Result Reset(CommandAllocator* allocator, PipelineState* pipeline) = 0;
    virtual void ClearState(PipelineState* pipeline) = 0;
    virtual void SetGraphicsRootSignature(RootSignature* signature) = 0;
    virtual void SetDescriptorHeaps(std::uint32_t count, DescriptorHeap* const* heaps) = 0;
    virtual void SetGraphicsRootDescriptorTable(std::uint32_t parameter, GpuDescriptorHandle base) = 0;
    virtual void RSSetViewports(std::uint32_t count, const Viewport* viewports) = 0;
    virtual void RSSetScissorRects(std::uint32_t count, const Rect* rects) = 0;
    virtual void OMSetRenderTargets(std::uint32_t count, const CpuDescriptorHandle* targets) = 0;
    virtual void ClearRenderTargetView(CpuDescriptorHandle target, const float color[4]) = 0;
    virtual void IASetPrimitiveTopology(PrimitiveTopology topology) = 0;
    virtual void IASetVertexBuffers(std::uint32_t startSlot, std::uint32_t count,
                                    const VertexBufferView* views) = 0;
    virtual void DrawInstanced(std::uint32_t vertexCount, std::uint32_t instanceCount,
                               std::uint32_t firstVertex, std::uint32_t firstInstance) = 0;
    virtual void ResourceBarrier(std::uint32_t count, const TransitionBarrier* barriers) = 0;
    virtual void CopyTextureRegion(const TextureCopyLocation& destination,
                                   const TextureCopyLocation& source) = 0;

protected:
    ~GraphicsCommandList() = default;
};

class Fence : public Object {
public:
    virtual std::uint64_t GetCompletedValue() = 0;

protected:
    ~Fence() = default;
};

class CommandQueue : public Object {
public:
    virtual void ExecuteCommandLists(std::uint32_t count, GraphicsCommandList* const* lists) = 0;
    // The fence takes the value once every list executed before has completed.
    virtual Result Signal(Fence* fence, std::uint64_t value) = 0;

protected:
    ~CommandQueue() = default;
};

enum class Feature : std::uint32_t { RootSignature = 12 };

// Filled in by CheckFeatureSupport: on input the highest version the caller
// knows, on output the highest the device supports.
struct FeatureDataRootSignature {
    RootSignatureVersion highestVersion = RootSignatureVersion::V1_1;
};

class Device : public Object {
public:
    virtual Result CheckFeatureSupport(Feature feature, void* data, std::uint32_t size) = 0;
    virtual Result CreateCommandQueue(CommandListType type, CommandQueue** queue) = 0;
    virtual Result CreateCommittedResource(HeapType heap, const ResourceDesc& desc,
                                           ResourceStates initialState, Resource** resource) = 0;
    virtual Result CreateDescriptorHeap(const DescriptorHeapDesc& desc, DescriptorHeap** heap) = 0;
    virtual std::uint32_t GetDescriptorHandleIncrementSize(DescriptorHeapType type) = 0;
    virtual void CreateSampler(const SamplerDesc& desc, CpuDescriptorHandle destination) = 0;
    // A null description views the whole texture in its own format.
    virtual void CreateShaderResourceView(Resource* resource, const ShaderResourceViewDesc* desc,
                                          CpuDescriptorHandle destination) = 0;
    virtual void CreateRenderTargetView(Resource* resource, CpuDescriptorHandle destination) = 0;
    virtual Result CreateRootSignature(const RootSignatureDesc& desc, RootSignature** signature) = 0;
    virtual Result CreateGraphicsPipelineState(const GraphicsPipelineDesc& desc,
                                               PipelineState** pipeline) = 0;
    virtual Result CreateCommandAllocator(CommandListType type, CommandAllocator** allocator) = 0;
    // The new list is open for recording.
    virtual Result CreateCommandList(CommandListType type, CommandAllocator* allocator,
                                     PipelineState* pipeline, GraphicsCommandList** list) = 0;
    virtual Result CreateFence(std::uint64_t initialValue, Fence** fence) = 0;

protected:
    ~Device() = default;
};

// ---- the toolkit ----

// A block of bytes, as compiled shaders are held.
class Blob : public Object {
public:
    virtual void* GetBufferPointer() = 0;
    virtual std::size_t GetBufferSize() = 0;

protected:
    ~Blob() = default;
};

Result CreateBlob(std::size_t size, Blob** blob);

// Uploads of texture data to a device: Begin, then Upload and Transition
// as often as needed, then End, which records them on a direct command
// list of its own, executes it on the queue and waits for it.
class ResourceUploadBatch {
public:
    explicit ResourceUploadBatch(Device* device);
    ~ResourceUploadBatch();
    ResourceUploadBatch(const ResourceUploadBatch&) = delete;
    ResourceUploadBatch& operator=(const ResourceUploadBatch&) = delete;

    Result Begin();
    // Rows of `rowPitch` bytes (of blocks, for a block-compressed format).
    Result Upload(Resource* texture, const void* data, std::uint32_t rowPitch, std::uint32_t rows);
    void Transition(Resource* resource, ResourceStates before, ResourceStates after);
    Result End(CommandQueue* queue);

private:
    static constexpr int kMaxUploads = 4;
    Device* device_;
    CommandAllocator* allocator_ = nullptr;
    GraphicsCommandList* list_ = nullptr;
    Resource* uploads_[kMaxUploads] = {};
    int uploadCount_ = 0;
};

// A texture from a DDS file in memory (one mip level of a two-dimensional
// texture in RGBA8 or BC3), created in the copy-destination state, filled
// through the batch and left readable by pixel shaders once the batch ends.
Result CreateDDSTextureFromMemory(Device* device, ResourceUploadBatch& batch, const std::uint8_t* data,
                                  std::size_t size, Resource** texture);

}  // namespace gfx
