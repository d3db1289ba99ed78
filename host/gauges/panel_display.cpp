/*
 * Supplies gauges with a CPU graphics device, saves what they draw as PNG files and passes mouse
 * events to them. A gauge's finished drawing is recognised by a cleared on-screen flag on its
 * image; TakeDrawn sets the flag again, counts the drawing under the gauge's name and writes the
 * file. AwaitDrawn and Mouse rely on that count to learn that a drawing has arrived. DecodePng
 * uses none of this state.
 */
#include "host/gauges/panel_display.h"

#include <png.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "host/ui/window_image.h"
#include "platform/gfx11_cpu.h"
#include "resources/shaders/shader_library.h"

namespace simhost {

PanelDisplay::PanelDisplay(EventLog& log, std::function<double()> now, std::filesystem::path outDir,
                           bool withholdDevices)
    : log_(log), now_(std::move(now)), outDir_(std::move(outDir)), withhold_(withholdDevices) {}

PanelDisplay::~PanelDisplay() {
    if (lastDevice_ != nullptr) lastDevice_->Release();
}

platform::Result PanelDisplay::CreateDevice(gfx11::Device** device, gfx11::DeviceContext** context) {
    if (device == nullptr || context == nullptr) return platform::kInvalidArg;
    if (withhold_) return platform::kFail;
    const platform::Result r = gfx11::cpu::CreateDevice(shaders::Find, device, context);
    if (!platform::Succeeded(r)) return r;
    ++devicesMade_;
    // Only the newest device is kept. The extra reference taken below is this object's own, so the
    // device stays alive after the caller releases its reference, until a newer one replaces it or
    // the destructor runs.
    if (lastDevice_ != nullptr) lastDevice_->Release();
    lastDevice_ = *device;
    lastDevice_->AddRef();
    return r;
}

namespace {

gauge::GaugeHeader* FindGauge(GaugeSystem& gauges, const std::string& name, GaugeModule** owner) {
    for (const auto& m : gauges.Modules()) {
        // Modules that are not started are passed over; the first gauge of that name in module
        // order wins.
        if (!m->Started()) continue;
        for (gauge::GaugeHeader* g : m->Gauges())
            if (g->name != nullptr && name == g->name) {
                *owner = m.get();
                return g;
            }
    }
    return nullptr;
}

}  // namespace

void PanelDisplay::TakeDrawn(GaugeSystem& gauges) {
    for (const auto& m : gauges.Modules()) {
        if (!m->Started()) continue;
        for (gauge::GaugeHeader* g : m->Gauges()) {
            if (g->name == nullptr) continue;
            gauge::ElementImage* image = m->Image(g->name);
            // A set flag means there is nothing new to take. Image gives only the first element's
            // image, so drawings in further elements are not looked at.
            if (image == nullptr || (image->flags & gauge::kImageOnScreen) != 0) continue;
            image->flags |= gauge::kImageOnScreen;
            // The count rises even when the PNG cannot be written, so a waiting caller still sees
            // the drawing; file numbers start at 1.
            const std::uint64_t n = ++drawn_[g->name];
            // BGRA in; the bitmap is shown opaque, whatever its alpha.
            RgbaImage png(static_cast<std::int32_t>(image->width), static_cast<std::int32_t>(image->height), 0);
            for (std::uint32_t y = 0; y < image->height; ++y)
                for (std::uint32_t x = 0; x < image->width; ++x) {
                    // Source rows are stride bytes apart, while the target rows are packed. With a
                    // stride of 400, pixel x = 2, y = 1 is at byte 408.
                    const std::uint8_t* p = image->pixels + std::size_t{y} * image->stride + std::size_t{x} * 4;
                    std::uint8_t* q = png.rgba.data() + (std::size_t{y} * image->width + x) * 4;
                    // Red and blue change places: bytes 10, 20, 30 become 30, 20, 10, with alpha
                    // 255.
                    q[0] = p[2], q[1] = p[1], q[2] = p[0], q[3] = 255;
                }
            const std::string file = std::string(g->name) + "_" + std::to_string(n) + ".png";
            if (WritePng(outDir_ / file, png))
                log_.Add({now_(), "image", {{"file", file}, {"what", "gauge \"" + std::string(g->name) + "\", drawn"}}});
        }
    }
}

bool PanelDisplay::AwaitDrawn(GaugeSystem& gauges, const std::string& gaugeName, double seconds) {
    GaugeModule* owner = nullptr;
    gauge::GaugeHeader* g = FindGauge(gauges, gaugeName, &owner);
    if (g == nullptr || g->callback == nullptr) return false;
    // Read before the first callback, so a drawing made during it counts; one finished earlier but
    // not yet taken counts as well.
    const std::uint64_t before = Drawn(gaugeName);
    // The limit is real time on a steady clock, not the simulation time that now_ gives to events.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        // Pre-draw is sent again on each round, about a millisecond apart, and at least once even
        // when seconds is 0. The other gauges' drawings are taken along the way.
        g->callback(g, gauge::PANEL_SERVICE_PRE_DRAW, 0);
        TakeDrawn(gauges);
        if (Drawn(gaugeName) != before) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool PanelDisplay::Mouse(GaugeSystem& gauges, const std::string& gaugeName, std::int32_t x, std::int32_t y,
                         std::uint32_t flags, std::string* failure) {
    GaugeModule* owner = nullptr;
    gauge::GaugeHeader* g = FindGauge(gauges, gaugeName, &owner);
    if (g == nullptr || g->mouseRect == nullptr || g->mouseRect->function == nullptr) {
        *failure = "no gauge \"" + gaugeName + "\" with a mouse area is installed";
        return false;
    }
    gauge::PixPoint point{x, y};
    g->mouseRect->function(&point, flags);
    // These two events wait up to 2 seconds for a redraw. The outcome is dropped: true means that
    // the mouse function was called, not that the gauge drew.
    if (flags == gauge::MOUSE_LEFTSINGLE || flags == gauge::MOUSE_LEFTDRAG) AwaitDrawn(gauges, gaugeName, 2.0);
    return true;
}

std::uint64_t PanelDisplay::Drawn(const std::string& gaugeName) const {
    // A lookup with find adds no entry for a name that has not drawn.
    auto it = drawn_.find(gaugeName);
    return it != drawn_.end() ? it->second : 0;
}

bool DecodePng(const std::uint8_t* data, std::size_t size, std::uint32_t* width, std::uint32_t* height,
               std::uint8_t* rgba) {
    if (data == nullptr || size == 0 || width == nullptr || height == nullptr) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // This reads only the header, which is enough for the width and height.
    if (png_image_begin_read_from_memory(&image, data, size) == 0) return false;
    image.format = PNG_FORMAT_RGBA;
    *width = image.width;
    *height = image.height;
    // Callers can ask twice: first with a null rgba for the size, then with a buffer of width *
    // height * 4 bytes, 8192 for a 64 by 32 image.
    if (rgba == nullptr) {
        png_image_free(&image);
        return true;
    }
    // A row stride of 0 tells libpng that the rows are packed, here width * 4 bytes each.
    const bool ok = png_image_finish_read(&image, nullptr, rgba, 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

}  // namespace simhost
