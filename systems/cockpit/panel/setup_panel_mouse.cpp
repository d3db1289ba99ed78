// The set-up panel's mouse routine. A move shows the hand over a hot spot
// and the arrow elsewhere; a click toggles the option under it (in the air
// the ground equipment can only be removed) and moves the fuel slider; a
// drag moves the slider. Every click or drag asks the panel installed last
// for a new frame. Before a panel is installed clicks and drags change
// nothing and a move shows the arrow.
#include "platform/winui.h"
#include "platform/text.h"
#include "systems/cockpit/panel/setup_panel.h"
#include "systems/cockpit/panel/setup_panel_gauge.h"
#include "systems/cockpit/panel/setup_panel_state.h"
#include "systems/core/registry/variable_registry.h"

namespace {

// The values index hotSpots, so their order must match that table. kPilot1 to kPod are the boxes a
// click toggles; kSlider follows them and stays out of the click loop.
enum HotSpotIndex { kPilot1, kPilot2, kGpuH, kGpuP, kChocks, kLadder, kPod, kSlider, kHotSpots };

constexpr double kPilotPounds = 190.0;
constexpr double kPodPounds = 140.0;
constexpr float kSliderLeft = 446.0f;
constexpr float kSliderRight = 674.0f;
constexpr float kSliderTop = 448.0f;
constexpr float kSliderBottom = 464.0f;
// The full 100 percent is reached 211 pixels from the left edge, at x = 657; the rest of the track
// up to 674 is clamped.
constexpr float kPixelsPerPercent = 2.11f;

// The comparisons are strict, so a point exactly on an edge is outside: the first box, at x 31 and
// 20 wide, takes x between 31 and 51.
bool Inside(const HotSpot& h, float x, float y) {
    return x > h.x && x < h.x + h.width && y > h.y && y < h.y + h.height;
}

std::uint8_t Toggled(std::uint8_t flag) { return flag != 0 ? 0 : 1; }

void SendPilots(const SetupPanelState& s) {
    SendPayloadWeight(1, s.pilot1 != 0 ? kPilotPounds : 0.0);
    SendPayloadWeight(2, s.pilot2 != 0 ? kPilotPounds : 0.0);
}

// Keeps the options consistent after each toggle: the rear pilot is never seated without the front
// one, at most one cart is connected, and connecting a cart or setting the ladder also sets the
// chocks.
void ClickBox(SetupPanelState& s, int box, bool onGround) {
    switch (box) {
        case kPilot1:
            s.pilot1 = Toggled(s.pilot1);
            if (s.pilot1 == 0) s.pilot2 = 0;
            SendPilots(s);
            break;
        case kPilot2:
            s.pilot2 = Toggled(s.pilot2);
            if (s.pilot2 == 1) s.pilot1 = 1;
            SendPilots(s);
            break;
        case kGpuH:
        case kGpuP: {
            Shared<std::uint8_t>& cart = box == kGpuH ? s.gpuH : s.gpuP;
            Shared<std::uint8_t>& other = box == kGpuH ? s.gpuP : s.gpuH;
            if (!onGround) {
                cart = 0;
                break;
            }
            cart = Toggled(cart);
            if (cart == 1) other = 0, s.chocks = 1;
            break;
        }
        case kChocks:
            if (onGround) s.chocks = Toggled(s.chocks);
            else s.chocks = 0;
            // A connected cart needs the chocks, so removing them disconnects both.
            if (s.chocks == 0) s.gpuH = s.gpuP = 0;
            break;
        case kLadder:
            if (!onGround) {
                s.ladder = 0;
                break;
            }
            s.ladder = Toggled(s.ladder);
            if (s.ladder == 1) s.chocks = 1;
            break;
        case kPod:
            if (onGround) s.pod = Toggled(s.pod);
            // In the air the pod stays as it is and its present weight is sent again.
            SendPayloadWeight(3, s.pod != 0 ? kPodPounds : 0.0);
            break;
        default:
            break;
    }
}

void MoveSlider(float x, float y) {
    if (!(x >= kSliderLeft && x < kSliderRight && y > kSliderTop && y < kSliderBottom)) return;
    // For example, x = 551.5 gives 105.5 / 2.11 = 50 percent, and x = 446 gives 0.
    float percent = (x - kSliderLeft) / kPixelsPerPercent;
    if (percent > 100.0f) percent = 100.0f;
    if (!(percent > 0.0f)) percent = 0.0f;
    SetFuelSliderValue(percent);
}

void RequestRedraw(const SetupPanelState& s) {
    // The store replaces any state of the cycle, so a frame in the bitmap that pre-draw has not
    // yet taken gives way to a new one.
    if (s.activeDrawState != nullptr) *s.activeDrawState = kFrameWanted;
}

}  // namespace

std::int32_t SetupPanelMouseHandler(gauge::PixPoint* point, std::uint32_t mouseFlags) {
    SetupPanelState& s = g_setupPanel;
    const bool installed = s.mouseScaleX > 0.0f && s.mouseScaleY > 0.0f && point != nullptr;
    // Image pixels become design pixels: at scale 2, point 900 is x = 450. Without an installed
    // panel, -1 lies outside every hot spot and the division by a zero scale is avoided.
    const float x = installed ? static_cast<float>(point->x) / s.mouseScaleX : -1.0f;
    const float y = installed ? static_cast<float>(point->y) / s.mouseScaleY : -1.0f;
    if (mouseFlags == gauge::MOUSE_MOVE) {
        bool over = false;
        for (const HotSpot& h : s.hotSpots) over = over || Inside(h, x, y);
        win::SetCursor(static_cast<win::HCURSOR>(over ? s.handCursor : s.arrowCursor));
    } else if (mouseFlags == gauge::MOUSE_LEFTSINGLE && installed) {
        const bool onGround = text::SaturateInt32(ReadAVar(avar::SIM_ON_GROUND, unit::Bool)) != 0;
        for (int box = kPilot1; box <= kPod; ++box)
            if (Inside(s.hotSpots[box], x, y)) ClickBox(s, box, onGround);
        MoveSlider(x, y);
        // Requested after the changes, so that the new frame is drawn from the new values.
        RequestRedraw(s);
    } else if (mouseFlags == gauge::MOUSE_LEFTDRAG && installed) {
        MoveSlider(x, y);
        RequestRedraw(s);
    }
    return 1;
}
