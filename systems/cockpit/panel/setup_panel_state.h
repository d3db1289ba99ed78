// The aircraft set-up panel's options and fuel choice, written by the
// panel, by a bound command and by the add-on menu, read by the fuel-slider
// export.
#pragma once

#include <cstdint>

struct HotSpot {
    float x, y, width, height;  // design pixels
};

struct SetupPanelState {
    std::uint8_t pilot1 = 0;  // front pilot seated; 1 after the first update
    std::uint8_t pilot2 = 0;  // rear pilot seated; 1 after the first update
    std::uint8_t gpuH = 0;    // the ground cart "Huffer" connected
    std::uint8_t gpuP = 0;    // the ground cart "Puffer" connected
    std::uint8_t chocks = 0;
    std::uint8_t ladder = 0;
    std::uint8_t pod = 0;     // travel pod loaded
    float fuelPercent = 100.0f;
    std::uint8_t fuelRead = 0;  // 1 once FuelSlider has returned the current fuelPercent
    double setupStartTime = -1.0;
    HotSpot hotSpots[8] = {
        {31, 413, 20, 20},   {31, 441, 20, 20},  {130, 413, 20, 20}, {130, 441, 20, 20},
        {228, 413, 20, 20},  {228, 441, 20, 20}, {327, 413, 20, 20}, {446, 448, 228, 16},
    };
    float mouseScaleX = 0.0f;
    float mouseScaleY = 0.0f;
    std::uint16_t* activeDrawState = nullptr;  // the draw state of the panel installed last
    void* arrowCursor = nullptr;
    void* handCursor = nullptr;
};

extern SetupPanelState g_setupPanel;
