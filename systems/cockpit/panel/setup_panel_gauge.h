// The gauge drawing base class, which hands a picture drawn by a thread of
// its own to the simulator through the gauge's bitmap, and the set-up
// panel, its derived class, which draws with Direct3D 11.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "platform/gauge.h"
#include "platform/gfx11.h"

// The draw-state cycle: a frame is wanted; it is in the gauge's bitmap;
// the simulator has been told to take it. kDrawing marks the frame being
// drawn: a redraw request during it sets the state back to kFrameWanted,
// and the drawing thread then draws once more before it hands a frame over.
enum DrawState : std::uint16_t { kFrameWanted = 0, kFrameInBitmap = 1, kFrameTaken = 2, kDrawing = 3 };

// The class bears the module's name.
class ZT_ZR5B_SYS {
public:
    ZT_ZR5B_SYS() = default;
    virtual ~ZT_ZR5B_SYS();
    ZT_ZR5B_SYS(const ZT_ZR5B_SYS&) = delete;
    ZT_ZR5B_SYS& operator=(const ZT_ZR5B_SYS&) = delete;
    virtual void OnPanelService(gauge::GaugeHeader* gauge, std::int32_t serviceId);

    // The gauge's first element, taken at every pre-draw; the drawing thread draws into its image.
    std::atomic<gauge::ElementHeader*> panelElement{nullptr};
    std::atomic<std::uint16_t> drawState{kFrameWanted};
    std::thread thread;
    std::atomic<std::uint8_t> stopRequested{0};
    float scaleX = 0.0f, scaleY = 0.0f;
    float designWidth = 0.0f, designHeight = 0.0f;
    std::uint32_t imageWidth = 0, imageHeight = 0;
    gauge::ElementHeader* installedElement = nullptr;

protected:
    // Stops a running drawing thread and waits for it to end.
    void StopThread();
};

class UVN_UI final : public ZT_ZR5B_SYS {
public:
    UVN_UI();
    ~UVN_UI() override;

    gfx11::Device* device = nullptr;
    gfx11::DeviceContext* context = nullptr;
    gfx11::Texture2D* renderTexture = nullptr;
    gfx11::Texture2D* stagingTexture = nullptr;
    gfx11::RenderTargetView* renderTargetView = nullptr;
    gfx11::VertexShader* vertexShader = nullptr;
    gfx11::GeometryShader* geometryShader = nullptr;
    gfx11::PixelShader* pixelShader = nullptr;
    gfx11::Buffer* constantBuffer = nullptr;  // UVNCBUF
    gfx11::BlendState* blendState = nullptr;
    gfx11::ShaderResourceView* map[3] = {};
};

// UVNCBUF: the seven options (1 when set), then the slider's clip-space offset.
struct UVNCBUF {
    std::int32_t pilot1, pilot2, gpuH, gpuP, chocks, ladder, pod;
    float fuel;
};
static_assert(sizeof(UVNCBUF) == 32);

// The drawing thread's procedure.
int SetupPanelPreviewThread(UVN_UI* panel);
// One frame on the immediate context.
void DrawSetupPanel(UVN_UI& panel);
void CopyPreviewToBitmap(UVN_UI& panel);
void CreateSetupPanelDevice(UVN_UI& panel);
void CreateDeviceResources(UVN_UI& panel);
void CreateRenderTargets(UVN_UI& panel);
// Every Direct3D object of the panel, released one by one.
void ReleaseSetupPanelObjects(UVN_UI& panel);
