/*
 * Connects the simulator's render callbacks to the warning-light drawing. PreRender keeps the
 * device and queue for each render index; Render passes them with the target texture to the
 * resource step, then draws if the context is complete and its redraw counter is above zero. Both
 * callbacks check the render index before using it on the arrays.
 */
#include "systems/cockpit/panel/warning_light_plugin.h"

namespace {

constexpr std::uint32_t kMainQueue = 0;
// Bit 0 of the render flags says that the pass is not pass 4; bit 3 is cleared.
constexpr std::uint32_t kPassFour = 4;
constexpr std::uint8_t kNotPassFourFlag = 0x01;
constexpr std::uint8_t kClearedFlag = 0x08;

bool ValidIndex(int index) { return index >= 0 && index < kLightRenderIndexes; }

// The objects a draw uses; without any of them nothing is drawn.
bool Drawable(const WarnLightContext& c) {
    return c.resourcesReady != 0 && c.commandList != nullptr && c.allocator != nullptr &&
           c.pipeline != nullptr && c.rootSignature != nullptr && c.samplerHeap != nullptr &&
           c.resourceHeap != nullptr && c.renderTargetHeap != nullptr && c.vertexBuffers[0] != nullptr &&
           c.vertexBuffers[1] != nullptr && c.queue != nullptr && c.target != nullptr;
}

}  // namespace

void WLPDK::PreRender(pdk::IRenderData* data) {
    if (data == nullptr) return;
    const int index = data->GetRenderIndex();
    gfx::Device* device = data->GetDevice();
    // The queue is fetched again only when the device changes, so the two kept pointers are
    // replaced together.
    if (ValidIndex(index) && device != nullptr && device != devices_[index]) {
        devices_[index] = device;
        queues_[index] = data->GetCommandQueue(kMainQueue);
    }
    const bool notPassFour = data->GetRenderPass() != kPassFour;
    // Other bits survive: 0x0C becomes 0x05 on an ordinary pass and 0x04 on pass 4.
    renderFlags_ = static_cast<std::uint8_t>((renderFlags_ & ~(kNotPassFourFlag | kClearedFlag)) |
                                             (notPassFour ? kNotPassFourFlag : 0));
    data->SetRenderFlags(renderFlags_);
}

void WLPDK::Render(pdk::IRenderData* data) {
    if (data == nullptr) return;
    const int index = data->GetRenderIndex();
    pdk::IRenderTarget* renderTarget = data->GetRenderTarget();
    gfx::Resource* texture = renderTarget != nullptr ? renderTarget->GetTexture() : nullptr;
    if (!ValidIndex(index) || texture == nullptr) return;
    WarnLightContext& context = g_warnLightContexts[index];
    // Runs even when no redraw is owed, so a changed target, device or queue is taken up before
    // the counter is looked at.
    CreateWarnLightResources(context, index, devices_[index], queues_[index], texture);
    if (Drawable(context) && g_lightRedraw.counter[index].load(std::memory_order_acquire) > 0)
        DrawWarnLights(context, index, renderTarget);
}
