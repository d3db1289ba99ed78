// The software device: object creation with the checks of a debug layer,
// its statistics, and the inspection its owner uses.
#include <algorithm>
#include <cstring>

#include "cpu_objects.h"

namespace gfx::cpu {
namespace detail {
namespace {

// The limit is inclusive, so a buffer of exactly 1,073,741,824 bytes is accepted. Staying below
// 2^32 also lets CpuResource::Width() narrow the 64-bit width without loss.
constexpr std::uint64_t kMaxBufferBytes = std::uint64_t{1} << 30;
// Also inclusive, and applied to width and height separately. An RGBA8 texture at both limits
// takes 16384 * 4 = 65536 bytes a row and 2^30 bytes in all.
constexpr std::uint32_t kMaxTextureSide = 16384;

// Both formats can be sampled, BC3 through the decoded copy that CpuResource::Texels() returns. A
// render target is narrower: CreateRenderTargetView takes RGBA8 alone.
bool SupportedTextureFormat(Format f) { return f == Format::R8G8B8A8Unorm || f == Format::BC3Unorm; }

// Fetch in cpu_draw.cpp relies on this list: it reads 16 bytes for the four-float format and 4
// bytes for anything else. A format added here needs its size and its conversion there.
bool SupportedInputFormat(Format f) {
    return f == Format::R32G32B32A32Float || f == Format::R32Float || f == Format::R32Uint;
}

// A new object already counts one reference, which passes to the caller, so nothing is added here.
// Callers name T explicitly because the object's class and the interface of the out pointer differ
// and T could not be deduced from both.
template <typename T>
Result Hand(T* object, T** out) {
    *out = object;
    return platform::kOk;
}

// Turns a bytecode blob into the program registered for it. Null stands alike for an absent stage,
// an unknown blob, a program of another stage and a geometry program without its function, so a
// caller that allows a stage to be absent must look at the blob's size as well.
const ShaderProgram* Program(ShaderLookup shaders, const ShaderBytecode& code, ShaderStage stage) {
    if (code.code == nullptr || code.size == 0 || shaders == nullptr) return nullptr;
    const ShaderProgram* p = shaders(code.code, code.size);
    if (p == nullptr || p->stage != stage) return nullptr;
    return stage != ShaderStage::Geometry || p->geometry != nullptr ? p : nullptr;  // no constant buffers here
}

}  // namespace

// The constructor adds its own reference and does not take over the caller's. If the owner has
// already released the device, the destructor of its last child brings the count to zero and
// deletes it.
DeviceRef::DeviceRef(CpuDevice* device) : device_(device) { device_->AddRef(); }
DeviceRef::~DeviceRef() { device_->Release(); }

// The structure is both input and output: the caller writes the highest version it understands and
// reads back the highest that both sides support. The size must match exactly, since the pointer
// is untyped.
Result CpuDevice::CheckFeatureSupport(Feature feature, void* data, std::uint32_t size) {
    if (feature != Feature::RootSignature || data == nullptr || size != sizeof(FeatureDataRootSignature))
        return platform::kInvalidArg;
    // A request above V1_1 is lowered to V1_1, and a lower one stays as it is, so the answer never
    // exceeds what was asked.
    auto* root = static_cast<FeatureDataRootSignature*>(data);
    root->highestVersion = std::min(root->highestVersion, RootSignatureVersion::V1_1);
    return platform::kOk;
}

// Direct is the one list type accepted, here as for allocators and lists. On failure the out
// pointer keeps its old value.
Result CpuDevice::CreateCommandQueue(CommandListType type, CommandQueue** queue) {
    if (queue == nullptr || type != CommandListType::Direct) return platform::kInvalidArg;
    return Hand<CommandQueue>(new CpuQueue(this), queue);
}

// The out pointer is cleared before the description is checked, so a refused call leaves null
// there instead of an old pointer. The accepted state is passed to the resource as its starting
// state, against which draws are later checked.
Result CpuDevice::CreateCommittedResource(HeapType heap, const ResourceDesc& desc,
                                          ResourceStates initialState, Resource** resource) {
    if (resource == nullptr) return platform::kInvalidArg;
    *resource = nullptr;
    // For a buffer the width is its size in bytes and the height must be 1.
    if (desc.dimension == ResourceDimension::Buffer) {
        if (desc.width == 0 || desc.width > kMaxBufferBytes || desc.height != 1) return platform::kInvalidArg;
        // Upload heaps are readable by the device at all times, read-back heaps writable.
        if (heap == HeapType::Upload && initialState != kStateGenericRead) return platform::kInvalidArg;
        if (heap == HeapType::Readback && initialState != kStateCopyDest) return platform::kInvalidArg;
    } else if (desc.dimension == ResourceDimension::Texture2D) {
        // This test comes before the description is looked at, so while the switch is on even an
        // invalid texture gets kFail and not kInvalidArg. Buffers are unaffected.
        if (failTextures) return platform::kFail;
        // Textures live in the default heap with a single mip level, which is why
        // CreateShaderResourceView can insist on mip 0 and one level.
        if (heap != HeapType::Default || !SupportedTextureFormat(desc.format) || desc.mipLevels != 1 ||
            desc.width == 0 || desc.height == 0 || desc.width > kMaxTextureSide ||
            desc.height > kMaxTextureSide)
            return platform::kInvalidArg;
    } else {
        return platform::kInvalidArg;
    }
    return Hand<Resource>(new CpuResource(this, heap, desc, initialState), resource);
}

// A heap holds 1 to 65536 descriptors. Descriptors are written later through handles, not through
// this call.
Result CpuDevice::CreateDescriptorHeap(const DescriptorHeapDesc& desc, DescriptorHeap** heap) {
    if (heap == nullptr || desc.count == 0 || desc.count > 65536) return platform::kInvalidArg;
    *heap = nullptr;
    // Shaders do not read render-target views, so a heap of them has no GPU handles to give out.
    if (desc.shaderVisible && desc.type == DescriptorHeapType::RenderTarget) return platform::kInvalidArg;
    return Hand<DescriptorHeap>(new CpuDescriptorHeap(this, desc), heap);
}

// One Descriptor struct serves each heap type, so the step does not depend on the argument. Bind
// walks descriptor tables with the same sizeof, and the two must stay equal.
std::uint32_t CpuDevice::GetDescriptorHandleIncrementSize(DescriptorHeapType) { return sizeof(Descriptor); }

// Creating a view or sampler returns no result, so a bad handle is reported through Fault and
// nothing is written. The assignment replaces the whole slot, whatever kind it held before.
void CpuDevice::CreateSampler(const SamplerDesc& desc, CpuDescriptorHandle destination) {
    Descriptor* d = DescriptorAt(destination.ptr);
    if (d == nullptr) return Fault("CreateSampler: the handle is in no descriptor heap of this device");
    *d = {Descriptor::Kind::Sampler, nullptr, Format::Unknown, desc};
}

// A null description means the texture's own format and its single mip. Both lookups come first
// and are checked before the slot is written, so a refused view leaves the old descriptor in
// place.
void CpuDevice::CreateShaderResourceView(Resource* resource, const ShaderResourceViewDesc* desc,
                                         CpuDescriptorHandle destination) {
    Descriptor* d = DescriptorAt(destination.ptr);
    // Own compares addresses with the device's list and does not dereference the argument, so r is
    // known to be listed before its format is read.
    CpuResource* r = Own(resource);
    if (d == nullptr)
        return Fault("CreateShaderResourceView: the handle is in no descriptor heap of this device");
    if (r == nullptr || r->IsBuffer()) return Fault("CreateShaderResourceView: not a texture of this device");
    const Format format = desc != nullptr ? desc->format : r->GetFormat();
    // Views cannot reinterpret a format or select a mip, because Bind later takes the view from
    // the texture itself and not from the description.
    if (format != r->GetFormat() || (desc != nullptr && (desc->mostDetailedMip != 0 || desc->mipLevels != 1)))
        return Fault("CreateShaderResourceView: the view does not match the texture");
    *d = {Descriptor::Kind::ShaderResource, r, format, {}};
}

void CpuDevice::CreateRenderTargetView(Resource* resource, CpuDescriptorHandle destination) {
    Descriptor* d = DescriptorAt(destination.ptr);
    CpuResource* r = Own(resource);
    if (d == nullptr)
        return Fault("CreateRenderTargetView: the handle is in no descriptor heap of this device");
    // A BC3 texture can be created and sampled but is refused here, as the rasteriser writes four
    // plain bytes per texel.
    if (r == nullptr || r->IsBuffer() || r->GetFormat() != Format::R8G8B8A8Unorm)
        return Fault("CreateRenderTargetView: not an RGBA8 texture of this device");
    *d = {Descriptor::Kind::RenderTarget, r, r->GetFormat(), {}};
}

// Checks the parameters and copies them into tables the signature owns, so the caller's arrays may
// go away afterwards. The order is kept: a table's index is the root parameter number used when
// setting and binding tables.
Result CpuDevice::CreateRootSignature(const RootSignatureDesc& desc, gfx::RootSignature** signature) {
    if (signature == nullptr) return platform::kInvalidArg;
    *signature = nullptr;
    if (desc.staticSamplerCount != 0 || desc.parameterCount > 8 ||
        (desc.parameterCount > 0 && desc.parameters == nullptr))
        return platform::kInvalidArg;
    std::vector<CpuRootSignature::Table> tables;
    for (std::uint32_t p = 0; p < desc.parameterCount; ++p) {
        const RootParameter& parameter = desc.parameters[p];
        if (parameter.rangeCount == 0 || parameter.ranges == nullptr) return platform::kInvalidArg;
        CpuRootSignature::Table table{{parameter.ranges, parameter.ranges + parameter.rangeCount},
                                      parameter.visibility};
        // Registers index the slot arrays that Bind fills. Base plus count is one past the last
        // register, so it may equal kSlots: base 2 with count 3 covers registers 2, 3 and 4 and
        // ends at 5.
        for (const DescriptorRange& r : table.ranges)
            if (r.count == 0 || r.baseRegister + r.count > ShaderBindings::kSlots)
                return platform::kInvalidArg;
        tables.push_back(std::move(table));
    }
    return Hand<gfx::RootSignature>(new CpuRootSignature(this, std::move(tables), desc.flags), signature);
}

// Refuses what the draw path does not handle, so that ExecuteDraw need not repeat these tests. The
// programs come from the lookup and are held by plain pointer, so they must outlive the pipeline.
Result CpuDevice::CreateGraphicsPipelineState(const GraphicsPipelineDesc& desc, PipelineState** pipeline) {
    if (pipeline == nullptr) return platform::kInvalidArg;
    *pipeline = nullptr;
    const ShaderProgram* vs = Program(shaders_, desc.vs, ShaderStage::Vertex);
    const ShaderProgram* gs = Program(shaders_, desc.gs, ShaderStage::Geometry);
    const ShaderProgram* ps = Program(shaders_, desc.ps, ShaderStage::Pixel);
    // The geometry stage is optional: size 0 means absent, while a blob with a size that yields no
    // program is an error.
    if (vs == nullptr || ps == nullptr || (desc.gs.size != 0 && gs == nullptr)) return platform::kInvalidArg;
    if (desc.rootSignature == nullptr || desc.depthStencil.depthEnable || desc.depthStencil.stencilEnable)
        return platform::kInvalidArg;
    // The input count is bounded because ExecuteDraw places element k in register k of an array of
    // kMaxRegisters.
    if (desc.renderTargetCount != 1 || desc.renderTargetFormats[0] != Format::R8G8B8A8Unorm ||
        desc.sampleCount != 1 || desc.inputLayout.count > kMaxRegisters)
        return platform::kInvalidArg;
    for (std::uint32_t i = 0; i < desc.inputLayout.count; ++i)
        if (!SupportedInputFormat(desc.inputLayout.elements[i].format)) return platform::kInvalidArg;
    // A stream-output declaration names the geometry shader's output registers one by one.
    const ShaderProgram* last = gs != nullptr ? gs : vs;
    if (desc.streamOutput.entryCount != 0 && desc.streamOutput.entryCount != last->outputs)
        return platform::kInvalidArg;
    // Zero is refused because the last stage before the rasteriser has to give it at least one
    // register.
    if (last->outputs == 0 || last->outputs > kMaxRegisters) return platform::kInvalidArg;
    return Hand<PipelineState>(new CpuPipeline(this, desc, vs, gs, ps), pipeline);
}

Result CpuDevice::CreateCommandAllocator(CommandListType type, CommandAllocator** allocator) {
    if (allocator == nullptr || type != CommandListType::Direct) return platform::kInvalidArg;
    return Hand<CommandAllocator>(new CpuAllocator(this), allocator);
}

// The allocator is required but not passed on, since a list keeps its commands in its own vector.
// The pipeline may be null and can be set while recording.
Result CpuDevice::CreateCommandList(CommandListType type, CommandAllocator* allocator,
                                    PipelineState* pipeline, GraphicsCommandList** list) {
    if (list == nullptr || type != CommandListType::Direct || allocator == nullptr)
        return platform::kInvalidArg;
    return Hand<GraphicsCommandList>(new CpuCommandList(this, static_cast<CpuPipeline*>(pipeline)), list);
}

Result CpuDevice::CreateFence(std::uint64_t initialValue, Fence** fence) {
    if (fence == nullptr) return platform::kInvalidArg;
    return Hand<Fence>(new CpuFence(this, initialValue), fence);
}

// Takes mutex_, which is not recursive, so it must not be called with the lock held. The create
// functions call it after their lookups have returned and unlocked.
void CpuDevice::Fault(const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++statistics_.faults;
    statistics_.lastFault = what;
}

// Returns a copy made under the lock, so the counters in it belong to one moment.
DeviceStatistics CpuDevice::Statistics() {
    std::lock_guard<std::mutex> lock(mutex_);
    return statistics_;
}

// Draws and pixels add up, while the vertex-buffer address is overwritten and describes the latest
// draw alone.
void CpuDevice::CountDraw(std::uint64_t pixels, std::uint64_t vertexBuffer) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++statistics_.draws;
    statistics_.pixelsShaded += pixels;
    statistics_.lastVertexBuffer = vertexBuffer;
}

void CpuDevice::CountClear() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++statistics_.clears;
}

void CpuDevice::CountExecutedList() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++statistics_.executedLists;
}

// The list takes no reference, so a resource has to be removed before its memory goes; otherwise
// the lookups below would follow a dead pointer.
void CpuDevice::AddResource(CpuResource* resource) {
    std::lock_guard<std::mutex> lock(mutex_);
    resources_.push_back(resource);
}

void CpuDevice::RemoveResource(CpuResource* resource) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase(resources_, resource);
}

// Finds the buffer by scanning address ranges that include the start and exclude the end. With a
// start of 4096 and 256 bytes, address 4196 gives 156 bytes left and 4352 is outside. On a miss
// bytesLeft is not written.
CpuResource* CpuDevice::BufferAt(std::uint64_t address, std::uint64_t* bytesLeft) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (CpuResource* r : resources_) {
        if (!r->IsBuffer()) continue;
        // A GPU address here is the address of the bytes in this process, which is what lets the
        // draw read through it directly.
        const std::uint64_t start = reinterpret_cast<std::uint64_t>(r->Bytes().data());
        if (address >= start && address < start + r->Bytes().size()) {
            *bytesLeft = start + r->Bytes().size() - address;
            return r;
        }
    }
    return nullptr;
}

void CpuDevice::AddHeap(CpuDescriptorHeap* heap) {
    std::lock_guard<std::mutex> lock(mutex_);
    heaps_.push_back(heap);
}

void CpuDevice::RemoveHeap(CpuDescriptorHeap* heap) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase(heaps_, heap);
}

// Searches all heaps of the device, shader-visible or not. The lock is gone on return, so the slot
// stays valid only as long as its heap does.
Descriptor* CpuDevice::DescriptorAt(std::uint64_t handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (CpuDescriptorHeap* heap : heaps_)
        if (Descriptor* d = heap->At(handle)) return d;
    return nullptr;
}

// The pointer is only compared, so a stale or foreign one can be passed. The result comes from the
// list with its concrete type, which spares callers a cast.
CpuResource* CpuDevice::Own(Resource* resource) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = std::find(resources_.begin(), resources_.end(), resource);
    return it != resources_.end() ? *it : nullptr;
}

}  // namespace detail

// The caller receives the device's first reference. Objects made from it add their own, so the
// device can outlive the caller's Release.
Result CreateDevice(ShaderLookup shaders, Device** device) {
    if (device == nullptr || shaders == nullptr) return platform::kInvalidArg;
    *device = new detail::CpuDevice(shaders);
    return platform::kOk;
}

// The casts in these functions are unchecked: the pointers must come from this software device.
// Null is accepted and gives an empty result.
DeviceStatistics Statistics(Device* device) {
    return device != nullptr ? static_cast<detail::CpuDevice*>(device)->Statistics() : DeviceStatistics{};
}

const std::uint8_t* TexelData(Resource* texture, std::uint32_t* rowPitch) {
    auto* r = static_cast<detail::CpuResource*>(texture);
    if (r == nullptr || r->IsBuffer()) return nullptr;
    // The pitch is that of the RGBA8 texels returned, not of the stored blocks. A BC3 texture 6
    // texels wide gives 24 here, though its two blocks take 32 bytes. Nothing is written when null
    // is returned.
    if (rowPitch != nullptr) *rowPitch = r->Width() * 4;
    return r->Texels();
}

// A finished draw raises the count by one, so comparing two readings shows whether the target was
// drawn to in between.
std::uint64_t WriteCount(Resource* texture) {
    return texture != nullptr ? static_cast<detail::CpuResource*>(texture)->writes : 0;
}

// The flag stays in force until it is set back, and it is atomic so that it may be switched while
// another thread creates textures.
void FailTextureCreation(Device* device, bool fail) {
    if (device != nullptr) static_cast<detail::CpuDevice*>(device)->failTextures = fail;
}

ResourceStates CurrentState(Resource* resource) {
    return resource != nullptr ? static_cast<detail::CpuResource*>(resource)->state : kStateCommon;
}

}  // namespace gfx::cpu
