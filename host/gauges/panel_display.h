// The simulator's side of the gauges that draw their own bitmaps: the
// machine's Direct3D 11 devices that such a gauge asks for, the PNG decoder
// behind the texture loader, the bitmaps the gauges hand over (each taken
// and written into DIR as "<gauge>_<n>.png", with an "image" event), and the
// mouse on a gauge's mouse area.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "host/gauges/gauge_system.h"
#include "platform/gfx11.h"
#include "simhost/event_log.h"

namespace simhost {

class PanelDisplay {
public:
    PanelDisplay(EventLog& log, std::function<double()> now, std::filesystem::path outDir, bool withholdDevices);
    ~PanelDisplay();
    PanelDisplay(const PanelDisplay&) = delete;
    PanelDisplay& operator=(const PanelDisplay&) = delete;

    // A new device and its context; fails while devices are withheld.
    platform::Result CreateDevice(gfx11::Device** device, gfx11::DeviceContext** context);
    // The device made last (the host keeps a reference), or null.
    gfx11::Device* LastDevice() const { return lastDevice_; }
    std::uint64_t DevicesMade() const { return devicesMade_; }

    // Every gauge image whose on-screen flag a module cleared since: taken
    // (the flag set again) and written as PNG.
    void TakeDrawn(GaugeSystem& gauges);
    // Pre-draw of one gauge, repeated for up to `seconds` of wall time until
    // it hands over a bitmap; false when none came.
    bool AwaitDrawn(GaugeSystem& gauges, const std::string& gaugeName, double seconds);
    // A mouse event at a point of the gauge's image (its mouse routine), a
    // click or drag then awaiting the new bitmap; false with a reason when
    // no loaded gauge of that name has a mouse area.
    bool Mouse(GaugeSystem& gauges, const std::string& gaugeName, std::int32_t x, std::int32_t y,
               std::uint32_t flags, std::string* failure);
    // The bitmaps handed over so far by a gauge.
    std::uint64_t Drawn(const std::string& gaugeName) const;

private:
    EventLog& log_;
    std::function<double()> now_;
    std::filesystem::path outDir_;
    bool withhold_;
    gfx11::Device* lastDevice_ = nullptr;
    std::uint64_t devicesMade_ = 0;
    std::map<std::string, std::uint64_t> drawn_;
};

// A PNG file's size and pixels (RGBA, alpha 255 where it has none); false
// for bytes that are no PNG file. rgba may be null to ask for the size.
bool DecodePng(const std::uint8_t* data, std::size_t size, std::uint32_t* width, std::uint32_t* height,
               std::uint8_t* rgba);

}  // namespace simhost
