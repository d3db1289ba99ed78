// The aircraft set-up panel's options and fuel choice, written by the
// panel, by a bound command and by the add-on menu, read by the fuel-slider
// export and by the panel's drawing thread.
#pragma once

#include <atomic>
#include <cstdint>

// A value one thread writes while another reads it: every access is atomic
// (relaxed; each value stands on its own). Reads and writes like a plain T.
template <typename T>
class Shared {
public:
    constexpr Shared(T value = T{}) : value_(value) {}
    Shared(const Shared& other) : value_(other.Get()) {}
    Shared& operator=(const Shared& other) { return *this = other.Get(); }
    Shared& operator=(T value) {
        value_.store(value, std::memory_order_relaxed);
        return *this;
    }
    operator T() const { return Get(); }
    T Get() const { return value_.load(std::memory_order_relaxed); }

private:
    std::atomic<T> value_;
};

struct HotSpot {
    float x, y, width, height;  // design pixels
};

struct SetupPanelState {
    Shared<std::uint8_t> pilot1 = 0;  // front pilot seated; 1 after the first update
    Shared<std::uint8_t> pilot2 = 0;  // rear pilot seated; 1 after the first update
    Shared<std::uint8_t> gpuH = 0;    // the ground cart "Huffer" connected
    Shared<std::uint8_t> gpuP = 0;    // the ground cart "Puffer" connected
    Shared<std::uint8_t> chocks = 0;
    Shared<std::uint8_t> ladder = 0;
    Shared<std::uint8_t> pod = 0;     // travel pod loaded
    Shared<float> fuelPercent = 100.0f;
    std::uint8_t fuelRead = 0;  // 1 once FuelSlider has returned the current fuelPercent
    double setupStartTime = -1.0;
    HotSpot hotSpots[8] = {
        {31, 413, 20, 20},   {31, 441, 20, 20},  {130, 413, 20, 20}, {130, 441, 20, 20},
        {228, 413, 20, 20},  {228, 441, 20, 20}, {327, 413, 20, 20}, {446, 448, 228, 16},
    };
    float mouseScaleX = 0.0f;
    float mouseScaleY = 0.0f;
    // The draw state of the panel installed last; null before the first
    // install and once that panel is gone.
    std::atomic<std::uint16_t>* activeDrawState = nullptr;
    void* arrowCursor = nullptr;
    void* handCursor = nullptr;
};

static_assert(sizeof(Shared<std::uint8_t>) == 1 && std::atomic<std::uint8_t>::is_always_lock_free);

extern SetupPanelState g_setupPanel;
