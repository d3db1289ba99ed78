// One redraw of the warning-light texture: cleared to opaque black, then
// the 54 lights of the light table drawn as points over it. The two vertex
// buffers take turns, so that a draw never writes the buffer that the one
// before it reads.
#include <cstring>

#include "systems/cockpit/panel/warning_light_plugin.h"

namespace {

constexpr std::uint32_t kLightRecordStride = sizeof(LightRecord);
constexpr std::uint32_t kRecordsBytes = sizeof(LightTable::records);

void CopyLights(gfx::Resource* buffer) {
    void* mapped = nullptr;
    if (!platform::Succeeded(buffer->Map(0, &mapped)) || mapped == nullptr) return;
    std::memcpy(mapped, g_lightTable.records, kRecordsBytes);
    buffer->Unmap(0);
}

// Counts down a redraw owed, unless a light change marked it anew meanwhile.
void CountDown(std::atomic<std::int32_t>& counter) {
    std::int32_t owed = counter.load(std::memory_order_acquire);
    while (owed > 0 && !counter.compare_exchange_weak(owed, owed - 1, std::memory_order_acq_rel)) {
    }
}

}  // namespace

void DrawWarnLights(WarnLightContext& c, int renderIndex, pdk::IRenderTarget* renderTarget) {
    gfx::GraphicsCommandList* list = c.commandList;
    c.allocator->Reset();
    list->Reset(c.allocator, c.pipeline);
    list->ClearState(c.pipeline);
    list->SetGraphicsRootSignature(c.rootSignature);
    gfx::DescriptorHeap* heaps[] = {c.resourceHeap, c.samplerHeap};
    list->SetDescriptorHeaps(2, heaps);
    list->SetGraphicsRootDescriptorTable(0, c.resourceHeap->GetGpuStart());
    list->SetGraphicsRootDescriptorTable(1, c.samplerHeap->GetGpuStart());

    const gfx::Viewport viewport{0.0f, 0.0f, static_cast<float>(c.width), static_cast<float>(c.height),
                                 0.0f, 1.0f};
    const gfx::Rect scissor{0, 0, static_cast<std::int32_t>(c.width), static_cast<std::int32_t>(c.height)};
    list->RSSetViewports(1, &viewport);
    list->RSSetScissorRects(1, &scissor);

    const gfx::CpuDescriptorHandle rtv = c.renderTargetHeap->GetCpuStart();
    c.device->CreateRenderTargetView(c.target, rtv);
    renderTarget->SetState(gfx::kStateRenderTarget);
    list->OMSetRenderTargets(1, &rtv);
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    list->ClearRenderTargetView(rtv, black);

    gfx::Resource* vertices = c.vertexBuffers[c.currentVertexBuffer];
    CopyLights(vertices);
    list->IASetPrimitiveTopology(gfx::PrimitiveTopology::PointList);
    const gfx::VertexBufferView view{vertices->GetGpuVirtualAddress(), kRecordsBytes, kLightRecordStride};
    list->IASetVertexBuffers(0, 1, &view);
    list->DrawInstanced(kLights, 1, 0, 0);

    if (const gfx::ResourceStates state = renderTarget->GetState(); state != gfx::kStateCommon) {
        const gfx::TransitionBarrier toCommon{c.target, gfx::kAllSubresources, state, gfx::kStateCommon};
        list->ResourceBarrier(1, &toCommon);
    }
    renderTarget->SetState(gfx::kStateCommon);

    list->Close();
    gfx::GraphicsCommandList* lists[] = {list};
    c.queue->ExecuteCommandLists(1, lists);

    CountDown(g_lightRedraw.counter[renderIndex]);
    c.currentVertexBuffer = c.currentVertexBuffer == 0 ? 1 : 0;
}
