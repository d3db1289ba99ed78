// The set-up panel's drawing thread: every 30 ms, when a frame is wanted
// and the simulator has handed over the element, one frame is drawn and
// copied into the element's image. A redraw request while the frame is
// drawn leaves the state at "wanted", so the next wake draws again.
#include <algorithm>
#include <chrono>
#include <cstring>

#include "systems/cockpit/panel/setup_panel_gauge.h"
#include "systems/cockpit/panel/setup_panel_state.h"

namespace {

constexpr auto kWakeInterval = std::chrono::milliseconds(30);
constexpr float kFuelClipPerPercent = 0.0048152f;

UVNCBUF Constants() {
    const SetupPanelState& s = g_setupPanel;
    auto flag = [](std::uint8_t f) { return f != 0 ? 1 : 0; };
    return {flag(s.pilot1), flag(s.pilot2), flag(s.gpuH),   flag(s.gpuP),
            flag(s.chocks), flag(s.ladder), flag(s.pod),    s.fuelPercent * kFuelClipPerPercent};
}

}  // namespace

int SetupPanelPreviewThread(UVN_UI* panel) {
    while (panel->stopRequested == 0) {
        std::uint16_t wanted = kFrameWanted;
        if (panel->panelElement.load() != nullptr && panel->drawState.compare_exchange_strong(wanted, kDrawing)) {
            DrawSetupPanel(*panel);
            CopyPreviewToBitmap(*panel);
            std::uint16_t drawing = kDrawing;
            panel->drawState.compare_exchange_strong(drawing, kFrameInBitmap);
        }
        std::this_thread::sleep_for(kWakeInterval);
    }
    return 0;
}

void DrawSetupPanel(UVN_UI& p) {
    gfx11::DeviceContext* c = p.context;
    if (c == nullptr || p.renderTargetView == nullptr) return;
    const float clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    c->ClearRenderTargetView(p.renderTargetView, clear);
    c->OMSetRenderTargets(1, &p.renderTargetView, nullptr);
    c->IASetPrimitiveTopology(gfx11::PrimitiveTopology::PointList);
    const gfx11::Viewport viewport{0.0f, 0.0f, static_cast<float>(p.imageWidth), static_cast<float>(p.imageHeight),
                                   0.0f, 1.0f};
    c->RSSetViewports(1, &viewport);
    const UVNCBUF constants = Constants();
    if (p.constantBuffer != nullptr) c->UpdateSubresource(p.constantBuffer, 0, nullptr, &constants, 0, 0);
    c->VSSetShader(p.vertexShader);
    c->GSSetShader(p.geometryShader);
    c->PSSetShader(p.pixelShader);
    c->GSSetConstantBuffers(0, 1, &p.constantBuffer);
    c->PSSetShaderResources(0, 3, p.map);
    c->Draw(3, 0);
    gfx11::Buffer* const noBuffer[1] = {nullptr};
    gfx11::ShaderResourceView* const noViews[3] = {};
    c->GSSetConstantBuffers(0, 1, noBuffer);
    c->PSSetShaderResources(0, 3, noViews);
    c->OMSetRenderTargets(0, nullptr, nullptr);
    c->VSSetShader(nullptr);
    c->GSSetShader(nullptr);
    c->PSSetShader(nullptr);
}

// The staging texture's rows (their pitch the mapping's) into the image's
// rows of 4 x width bytes. An image that has changed its size since the
// panel was installed takes only the rows and columns both have.
void CopyPreviewToBitmap(UVN_UI& p) {
    if (p.context == nullptr || p.renderTexture == nullptr || p.stagingTexture == nullptr) return;
    p.context->CopyResource(p.stagingTexture, p.renderTexture);
    gfx11::MappedSubresource mapped;
    if (!platform::Succeeded(p.context->Map(p.stagingTexture, 0, gfx11::MapType::Read, 0, &mapped))) return;
    gauge::ElementHeader* element = p.panelElement.load();
    gauge::ElementImage* image = element != nullptr ? element->image : nullptr;
    if (image != nullptr && image->pixels != nullptr && mapped.data != nullptr) {
        const std::uint32_t rows = std::min(p.imageHeight, image->height);
        const std::size_t bytes = std::size_t{std::min(p.imageWidth, image->width)} * 4;
        for (std::uint32_t y = 0; y < rows; ++y)
            std::memcpy(image->pixels + std::size_t{y} * image->width * 4,
                        static_cast<const std::uint8_t*>(mapped.data) + std::size_t{y} * mapped.rowPitch, bytes);
    }
    p.context->Unmap(p.stagingTexture, 0);
}
