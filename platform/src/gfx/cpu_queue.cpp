// Execution: each closed list replays its commands in order on the
// calling thread; every object a command refers to is checked when it is
// used, and a command that fails its check does nothing.
#include <algorithm>
#include <cstring>

#include "bc3.h"
#include "execution.h"

namespace gfx::cpu::detail {
namespace {

// One row of the clear colour, kept from clear to clear.
thread_local std::vector<std::uint32_t> t_clearRow;

// The recorded state must equal the barrier's before state exactly, while Clear and Copy test a
// single bit. On a mismatch the resource keeps its old state, so later commands are still checked
// against that one.
void Transition(CpuDevice& device, const TransitionBarrier& b) {
    CpuResource* r = device.Own(b.resource);
    if (r == nullptr) return device.Fault("ResourceBarrier: not a resource of this device");
    if (r->state != b.before)
        return device.Fault("ResourceBarrier: the resource is in state " + std::to_string(r->state) +
                            ", not in the state before " + std::to_string(b.before));
    r->state = b.after;
}

void Clear(CpuDevice& device, const cmd::Clear& c) {
    const Descriptor* d = device.DescriptorAt(c.handle);
    // A missing descriptor, one of another kind and a resource the device does not own all end as
    // null here, so a single test below covers the three.
    CpuResource* r =
        d != nullptr && d->kind == Descriptor::Kind::RenderTarget ? device.Own(d->resource) : nullptr;
    if (r == nullptr) return device.Fault("ClearRenderTargetView: the handle holds no render-target view");
    if ((r->state & kStateRenderTarget) == 0)
        return device.Fault("ClearRenderTargetView: the texture is not in the render-target state");
    std::uint8_t texel[4];
    for (int i = 0; i < 4; ++i) {
        const float v = c.color[i];
        // The negated comparison sends NaN to 0 along with negative values, so the cast sees only
        // numbers between 0 and 1. Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
        texel[i] = !(v > 0.0f) ? 0 : v >= 1.0f ? 255 : static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }
    std::uint32_t pattern;
    // The word is only a container for four bytes. It is copied in and out whole, so the bytes
    // land as R, G, B, A whatever the machine's byte order.
    std::memcpy(&pattern, texel, 4);
    std::vector<std::uint8_t>& bytes = r->Bytes();
    std::vector<std::uint32_t>& row = t_clearRow;
    // assign reuses the capacity left by earlier clears on this thread, so a row no wider than
    // before needs no allocation.
    row.assign(r->Width(), pattern);
    for (std::size_t at = 0; at + row.size() * 4 <= bytes.size(); at += row.size() * 4)
        std::memcpy(&bytes[at], row.data(), row.size() * 4);
    ++r->writes;
    device.CountClear();
}

// A buffer laid out as the rows of a whole texture, copied into it.
void Copy(CpuDevice& device, const cmd::Copy& c) {
    CpuResource* destination = device.Own(c.destination.resource);
    CpuResource* source = device.Own(c.source.resource);
    // The null tests come first because the tests after them dereference both resources.
    if (destination == nullptr || source == nullptr || destination->IsBuffer() || c.destination.placed ||
        c.destination.subresource != 0 || !source->IsBuffer() || !c.source.placed)
        return device.Fault(
            "CopyTextureRegion: only a placed buffer into a texture's subresource 0 is copied");
    const PlacedFootprint& f = c.source.footprint;
    // The buffer's rows may be further apart than the texture's, since the copy skips the padding,
    // but never closer, or neighbouring rows would overlap.
    if (f.format != destination->GetFormat() || f.width != destination->Width() ||
        f.height != destination->Height() || f.depth != 1 || f.rowPitch < destination->RowPitch())
        return device.Fault("CopyTextureRegion: the footprint does not match the texture");
    if ((destination->state & kStateCopyDest) == 0)
        return device.Fault("CopyTextureRegion: the texture is not in the copy-destination state");
    const std::uint64_t rows = destination->Rows(), pitch = destination->RowPitch();
    const std::vector<std::uint8_t>& from = source->Bytes();
    // The offset is tested first so that the subtraction cannot wrap below zero. The last row
    // needs only its own bytes, not a full footprint pitch: 4 rows of 40 bytes at a pitch of 256
    // need 3 * 256 + 40 = 808 bytes, not 1024.
    if (f.offset > from.size() || (rows - 1) * f.rowPitch + pitch > from.size() - f.offset)
        return device.Fault("CopyTextureRegion: the footprint reaches past the buffer");
    std::vector<std::uint8_t>& to = destination->Bytes();
    // For BC3 a row here is a row of 4x4 blocks, as Rows() and RowPitch() count blocks in that
    // format.
    for (std::uint64_t row = 0; row < rows; ++row)
        std::memcpy(&to[row * pitch], &from[f.offset + row * f.rowPitch], pitch);
    // A BC3 texture keeps decoded texels beside its blocks, and they must be rebuilt once the
    // blocks change. For other formats this does nothing.
    destination->Decode();
    ++destination->writes;
}

// std::visit picks the overload for each command. The setters only record into the state, and a
// later draw reads what they left; clears, barriers and copies act on the device at once and
// ignore the state.
struct Executor {
    CpuDevice& device;
    ExecutionState& state;

    void operator()(const cmd::SetPipeline& c) { state.pipeline = c.pipeline; }
    void operator()(const cmd::ClearState& c) {
        // The reset empties the pipeline too, so the command's own pipeline has to be stored after
        // it.
        state = ExecutionState{};
        state.pipeline = c.pipeline;
    }
    void operator()(const cmd::RootSignature& c) {
        state.root = c.signature;
        // Setting a root signature, even the same one again, marks every table as unset. The old
        // base values stay in the array, so tableSet alone tells whether an entry counts.
        std::fill(std::begin(state.tableSet), std::end(state.tableSet), false);
    }
    void operator()(const cmd::Heaps& c) {
        state.heapCount = c.count;
        // Both entries are copied whatever the count; heapCount says how many the command named.
        std::copy(c.heaps, c.heaps + 2, state.heaps);
    }
    void operator()(const cmd::RootTable& c) {
        if (c.parameter >= ExecutionState::kTables)
            return device.Fault("SetGraphicsRootDescriptorTable: no such parameter");
        state.tables[c.parameter] = c.base;
        state.tableSet[c.parameter] = true;
    }
    void operator()(const cmd::SetViewport& c) {
        state.viewport = c.viewport;
        state.hasViewport = true;
    }
    void operator()(const cmd::Scissor& c) {
        state.scissor = c.rect;
        state.hasScissor = true;
    }
    void operator()(const cmd::RenderTarget& c) { state.target = c.handle; }
    void operator()(const cmd::Clear& c) { Clear(device, c); }
    void operator()(const cmd::Topology& c) {
        state.topology = c.topology;
        state.hasTopology = true;
    }
    void operator()(const cmd::VertexBuffer& c) {
        if (c.slot >= ExecutionState::kSlots) return device.Fault("IASetVertexBuffers: no such slot");
        state.vertexBuffers[c.slot] = c.view;
    }
    void operator()(const cmd::Draw& c) { ExecuteDraw(device, state, c); }
    void operator()(const cmd::Barrier& c) { Transition(device, c.barrier); }
    void operator()(const cmd::Copy& c) { Copy(device, c); }
};

}  // namespace

// Each list starts from a fresh state, so nothing bound in one list carries over to the next. An
// unclosed list is refused whole and is not counted.
void ExecuteList(CpuDevice& device, const CpuCommandList& list) {
    if (!list.Closed()) return device.Fault("ExecuteCommandLists: the command list is not closed");
    ExecutionState state;
    Executor executor{device, state};
    for (const cmd::Command& c : list.Commands()) std::visit(executor, c);
    device.CountExecutedList();
}

void CpuQueue::ExecuteCommandLists(std::uint32_t count, GraphicsCommandList* const* lists) {
    // Null entries are skipped and the others run in array order, each finished before the next
    // begins.
    for (std::uint32_t i = 0; i < count; ++i)
        if (lists != nullptr && lists[i] != nullptr)
            ExecuteList(*device_.get(), *static_cast<CpuCommandList*>(lists[i]));
}

Result CpuQueue::Signal(Fence* fence, std::uint64_t value) {
    if (fence == nullptr) return platform::kInvalidArg;
    // Lists run to their end inside ExecuteCommandLists, so the work submitted earlier on this
    // thread is done and the value can be stored at once. It is stored as given, even if lower
    // than the one before.
    static_cast<CpuFence*>(fence)->value = value;
    return platform::kOk;
}

}  // namespace gfx::cpu::detail
