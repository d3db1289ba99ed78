// Recording: a list records its commands as they come and checks only
// that it is open; what they refer to is checked when it executes.
#include "cpu_objects.h"

namespace gfx::cpu::detail {

// The initial pipeline becomes the first command, even when it is null, so replay needs no
// separate starting state.
CpuCommandList::CpuCommandList(CpuDevice* device, CpuPipeline* pipeline) : device_(device) {
    commands_.push_back(cmd::SetPipeline{pipeline});
}

void CpuCommandList::Record(cmd::Command command) {
    // Fault returns nothing here: the command is dropped and the caller learns of it only through
    // the device.
    if (closed_) return device_->Fault("a command was recorded into a closed command list");
    commands_.push_back(command);
}

// Closing twice is a fault and fails, but the list stays closed with its commands intact.
Result CpuCommandList::Close() {
    if (closed_) {
        device_->Fault("Close: the command list is closed already");
        return platform::kFail;
    }
    closed_ = true;
    return platform::kOk;
}

// Only a closed list can be reset. The allocator is just tested for null; the commands sit in the
// list's own commands_, which is emptied here.
Result CpuCommandList::Reset(CommandAllocator* allocator, PipelineState* pipeline) {
    if (!closed_ || allocator == nullptr) {
        device_->Fault("Reset: the command list is still open, or no allocator was given");
        return platform::kFail;
    }
    closed_ = false;
    commands_.clear();
    commands_.push_back(cmd::SetPipeline{static_cast<CpuPipeline*>(pipeline)});
    return platform::kOk;
}

void CpuCommandList::ClearState(PipelineState* pipeline) {
    // The downcasts in these methods are unchecked, so the objects passed in must come from this
    // CPU implementation.
    Record(cmd::ClearState{static_cast<CpuPipeline*>(pipeline)});
}

void CpuCommandList::SetGraphicsRootSignature(gfx::RootSignature* signature) {
    Record(cmd::RootSignature{static_cast<CpuRootSignature*>(signature)});
}

void CpuCommandList::SetDescriptorHeaps(std::uint32_t count, DescriptorHeap* const* heaps) {
    cmd::Heaps h{{nullptr, nullptr}, 0};
    // Returns before recording, so a refused call leaves the earlier heaps command in force. Only
    // the count is tested here, not the types of the heaps.
    if (count > 2 || (count > 0 && heaps == nullptr))
        return device_->Fault("SetDescriptorHeaps: at most one heap of each shader-visible type");
    for (std::uint32_t i = 0; i < count; ++i) h.heaps[i] = static_cast<CpuDescriptorHeap*>(heaps[i]);
    h.count = count;
    Record(h);
}

void CpuCommandList::SetGraphicsRootDescriptorTable(std::uint32_t parameter, GpuDescriptorHandle base) {
    Record(cmd::RootTable{parameter, base.ptr});
}

void CpuCommandList::RSSetViewports(std::uint32_t count, const Viewport* viewports) {
    if (count == 0 || viewports == nullptr) return;
    // Only the first viewport is kept; the others are ignored without a fault. Scissor rectangles
    // are treated the same way.
    Record(cmd::SetViewport{viewports[0]});
}

void CpuCommandList::RSSetScissorRects(std::uint32_t count, const Rect* rects) {
    if (count == 0 || rects == nullptr) return;
    Record(cmd::Scissor{rects[0]});
}

void CpuCommandList::OMSetRenderTargets(std::uint32_t count, const CpuDescriptorHandle* targets) {
    if (count > 1) return device_->Fault("OMSetRenderTargets: one render target at most");
    // 0 stands for no target, recorded for a count of 0 and also for a null array.
    Record(cmd::RenderTarget{count == 1 && targets != nullptr ? targets[0].ptr : 0});
}

void CpuCommandList::ClearRenderTargetView(CpuDescriptorHandle target, const float color[4]) {
    // The four floats are copied now, so the caller's array may go before the list executes. It
    // must hold four, as the parameter is really a pointer.
    cmd::Clear c{target.ptr, {color[0], color[1], color[2], color[3]}};
    Record(c);
}

void CpuCommandList::IASetPrimitiveTopology(PrimitiveTopology topology) { Record(cmd::Topology{topology}); }

void CpuCommandList::IASetVertexBuffers(std::uint32_t startSlot, std::uint32_t count,
                                        const VertexBufferView* views) {
    // One command for each slot: startSlot 2 and count 3 record slots 2, 3 and 4. Null views
    // record an empty view for each of them.
    for (std::uint32_t i = 0; i < count; ++i)
        Record(cmd::VertexBuffer{startSlot + i, views != nullptr ? views[i] : VertexBufferView{}});
}

void CpuCommandList::DrawInstanced(std::uint32_t vertexCount, std::uint32_t instanceCount,
                                   std::uint32_t firstVertex, std::uint32_t firstInstance) {
    Record(cmd::Draw{vertexCount, instanceCount, firstVertex, firstInstance});
}

void CpuCommandList::ResourceBarrier(std::uint32_t count, const TransitionBarrier* barriers) {
    // Barriers are recorded one by one in the caller's order, so the array must hold count
    // entries. On a closed list each one raises its own fault.
    for (std::uint32_t i = 0; i < count; ++i) Record(cmd::Barrier{barriers[i]});
}

void CpuCommandList::CopyTextureRegion(const TextureCopyLocation& destination,
                                       const TextureCopyLocation& source) {
    Record(cmd::Copy{destination, source});
}

}  // namespace gfx::cpu::detail
