// Resources, descriptor heaps and pipelines of the software device.
#include "bc3.h"
#include "cpu_objects.h"

namespace gfx::cpu::detail {

// A buffer's width is its size in bytes. All storage starts at zero, and a BC3 texture gets a
// second array of four bytes per texel for its decoded image.
CpuResource::CpuResource(CpuDevice* device, HeapType heap, const ResourceDesc& desc, ResourceStates state)
    : state(state), device_(device), heap_(heap), desc_(desc) {
    if (IsBuffer()) {
        bytes_.assign(static_cast<std::size_t>(desc.width), 0);
    } else {
        bytes_.assign(static_cast<std::size_t>(RowPitch()) * Rows(), 0);
        if (desc.format == Format::BC3Unorm) decoded_.assign(std::size_t{4} * Width() * Height(), 0);
    }
    device_->AddResource(this);
}

CpuResource::~CpuResource() { device_->RemoveResource(this); }

// The output pointer is nulled before the checks, so a refused call leaves null behind. On success
// it points at the buffer's own storage, so writes through it need no later copy.
Result CpuResource::Map(std::uint32_t subresource, void** data) {
    if (data == nullptr) return platform::kInvalidArg;
    *data = nullptr;
    if (!IsBuffer() || heap_ == HeapType::Default || subresource != 0) {
        device_->Fault("Map: only buffers in upload or read-back heaps map");
        return platform::kInvalidArg;
    }
    *data = bytes_.data();
    return platform::kOk;
}

// Nothing to do, because Map hands out the storage itself.
void CpuResource::Unmap(std::uint32_t) {}

std::uint64_t CpuResource::GetGpuVirtualAddress() {
    return IsBuffer() ? reinterpret_cast<std::uint64_t>(bytes_.data()) : 0;
}

std::uint32_t CpuResource::RowPitch() const {
    if (IsBuffer()) return static_cast<std::uint32_t>(desc_.width);
    // Partial blocks count as whole ones: a width of 5 gives (5 + 3) / 4 = 2 blocks.
    if (desc_.format == Format::BC3Unorm) return (Width() + 3) / 4 * kBC3BlockBytes;
    return Width() * 4;
}

std::uint32_t CpuResource::Rows() const {
    if (IsBuffer()) return 1;
    return desc_.format == Format::BC3Unorm ? (Height() + 3) / 4 : Height();
}

// The pitch is that of four-byte texels, not RowPitch(), which for BC3 measures a row of blocks.
Texture2DView CpuResource::View() const { return {Texels(), Width(), Height(), Width() * 4}; }

void CpuResource::Decode() {
    if (desc_.format == Format::BC3Unorm) DecodeBC3(bytes_.data(), Width(), Height(), decoded_.data());
}

CpuDescriptorHeap::CpuDescriptorHeap(CpuDevice* device, const DescriptorHeapDesc& desc)
    : device_(device), desc_(desc), slots_(desc.count) {
    device_->AddHeap(this);
}

CpuDescriptorHeap::~CpuDescriptorHeap() { device_->RemoveHeap(this); }

// A handle is the address of a slot. One below the array, between two slots or past the last gives
// null, and testing the lower bound first keeps the subtraction from wrapping.
Descriptor* CpuDescriptorHeap::At(std::uint64_t handle) {
    const auto start = reinterpret_cast<std::uint64_t>(slots_.data());
    if (handle < start) return nullptr;
    const std::uint64_t offset = handle - start;
    if (offset % sizeof(Descriptor) != 0 || offset / sizeof(Descriptor) >= slots_.size()) return nullptr;
    return &slots_[static_cast<std::size_t>(offset / sizeof(Descriptor))];
}

CpuPipeline::CpuPipeline(CpuDevice* device, const GraphicsPipelineDesc& desc, const ShaderProgram* vs,
                         const ShaderProgram* gs, const ShaderProgram* ps)
    : root(static_cast<CpuRootSignature*>(desc.rootSignature)),
      vs(vs),
      gs(gs),
      inputs(desc.inputLayout.elements, desc.inputLayout.elements + desc.inputLayout.count),
      topologyType(desc.topologyType),
      targetFormat(desc.renderTargetFormats[0]),
      device_(device) {
    this->ps = ps;
    blend = desc.blend.renderTarget[0];
    rasterizer = desc.rasterizer;
    sampleMask = desc.sampleMask;
    // The last stage before the rasteriser decides how many registers are interpolated: the
    // geometry shader if there is one, otherwise the vertex shader, which must then not be null.
    rasterizedRegisters = gs != nullptr ? gs->outputs : vs->outputs;
    // This reference is given back in the destructor, so the root signature lives at least as long
    // as the pipeline.
    root->AddRef();
    // The copied elements still point at the caller's semantic names, which may not outlive this
    // call, so the pointers are dropped.
    for (InputElementDesc& e : inputs) e.semantic = nullptr;
}

CpuPipeline::~CpuPipeline() { root->Release(); }

}  // namespace gfx::cpu::detail
