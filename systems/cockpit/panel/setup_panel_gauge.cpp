// The gauge "UVN": its callback makes the set-up panel when the gauge is
// connected to its window and deletes it at disconnect; every other
// service goes to the panel. Post-install sizes the panel to the element's
// image, makes its Direct3D objects and starts its drawing thread;
// pre-draw hands a finished frame to the simulator; pre-kill stops the
// thread.
#include "systems/cockpit/panel/setup_panel.h"
#include "systems/cockpit/panel/setup_panel_gauge.h"
#include "systems/cockpit/panel/setup_panel_state.h"

namespace {

constexpr float kDesignWidth = 893.0f;
constexpr float kDesignHeight = 488.0f;

gauge::ElementHeader* FirstElement(gauge::GaugeHeader* gauge) {
    return gauge != nullptr && gauge->elements != nullptr ? gauge->elements[0] : nullptr;
}

}  // namespace

ZT_ZR5B_SYS::~ZT_ZR5B_SYS() { StopThread(); }

void ZT_ZR5B_SYS::StopThread() {
    stopRequested = 1;
    if (thread.joinable()) thread.join();
}

void ZT_ZR5B_SYS::OnPanelService(gauge::GaugeHeader* gauge, std::int32_t serviceId) {
    SetupPanelState& s = g_setupPanel;
    switch (serviceId) {
        case gauge::PANEL_SERVICE_POST_INSTALL: {
            gauge::ElementHeader* element = FirstElement(gauge);
            const gauge::ElementImage* image = element != nullptr ? element->image : nullptr;
            if (image == nullptr) return;
            scaleX = static_cast<float>(image->width) / designWidth;
            scaleY = static_cast<float>(image->height) / designHeight;
            if (image->deviceContext == nullptr) return;
            installedElement = element;
            StopThread();
            stopRequested = 0;
            imageWidth = image->width;
            imageHeight = image->height;
            s.mouseScaleX = scaleX;
            s.mouseScaleY = scaleY;
            s.activeDrawState = &drawState;
            // The set-up panel is this class's one derived class.
            UVN_UI& panel = static_cast<UVN_UI&>(*this);
            CreateDeviceResources(panel);
            CreateRenderTargets(panel);
            thread = std::thread(SetupPanelPreviewThread, &panel);
            return;
        }
        case gauge::PANEL_SERVICE_PRE_DRAW: {
            if (installedElement == nullptr) return;
            gauge::ElementHeader* element = FirstElement(gauge);
            panelElement = element;
            std::uint16_t inBitmap = kFrameInBitmap;
            if (drawState.compare_exchange_strong(inBitmap, kFrameTaken) && element != nullptr &&
                element->image != nullptr)
                element->image->flags &= ~gauge::kImageOnScreen;
            return;
        }
        case gauge::PANEL_SERVICE_PRE_KILL:
            StopThread();
            return;
        default:
            return;
    }
}

UVN_UI::UVN_UI() {
    designWidth = kDesignWidth;
    designHeight = kDesignHeight;
}

// The thread ends before the objects it uses are released; a click after
// the panel is gone finds no draw state to write.
UVN_UI::~UVN_UI() {
    StopThread();
    ReleaseSetupPanelObjects(*this);
    if (g_setupPanel.activeDrawState == &drawState) g_setupPanel.activeDrawState = nullptr;
}

void SetupPanelGaugeCallback(gauge::GaugeHeader* gauge, std::int32_t serviceId, std::uintptr_t) {
    if (gauge == nullptr) return;
    auto* panel = static_cast<ZT_ZR5B_SYS*>(gauge->objectSlot);
    if (serviceId == gauge::PANEL_SERVICE_CONNECT_TO_WINDOW) {
        if (panel != nullptr) return;  // already connected
        auto* uvn = new UVN_UI();
        CreateSetupPanelDevice(*uvn);
        uvn->installedElement = FirstElement(gauge);
        gauge->objectSlot = uvn;
    } else if (serviceId == gauge::PANEL_SERVICE_DISCONNECT) {
        delete panel;
        gauge->objectSlot = nullptr;
    } else if (panel != nullptr) {
        panel->OnPanelService(gauge, serviceId);
    }
}
