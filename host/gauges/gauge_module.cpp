/*
 * Brings a gauge library into the process, gives it the host's services through its import table
 * and drives its gauges through their callbacks. The order is Load, Start, Service as often as
 * needed, Stop, Unload; Start and Stop may repeat in between. Calls made in the wrong state return
 * without effect. The gauge and element headers belong to the library, while the images and pixels
 * hung on them belong to this object.
 */
#include "host/gauges/gauge_module.h"

#include <dlfcn.h>

#include "platform/loadable_file.h"

namespace simhost {

GaugeModule::~GaugeModule() { Unload(); }

bool GaugeModule::Load(std::string* error) {
    if (handle_ != nullptr) return true;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        *error = name_ + ": module file missing: " + file_.string();
        return false;
    }
    if (const std::string problem = platform::LoadableFileProblem(file_.string()); !problem.empty()) {
        *error = name_ + ": cannot load " + file_.string() + ": the file " + problem;
        return false;
    }
    // RTLD_NOW makes an unresolved symbol fail here and not at some later call; RTLD_LOCAL keeps
    // one module's symbols from resolving another's.
    handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        // dlerror clears its message when read, so it is called once and the result kept.
        const char* why = dlerror();
        *error = name_ + ": cannot load " + file_.string() + ": " + (why != nullptr ? why : "unknown error");
        return false;
    }
    linkage_ = static_cast<gauge::ModuleLinkage*>(dlsym(handle_, "Linkage"));
    import_ = static_cast<gauge::ImportTableData*>(dlsym(handle_, "ImportTable"));
    if (linkage_ == nullptr || import_ == nullptr) {
        *error = name_ + ": " + file_.string() + " is no gauge module (no " +
                 (linkage_ == nullptr ? "Linkage" : "ImportTable") + ")";
        // The message is built first, because Unload resets linkage_, which it tests.
        Unload();
        return false;
    }
    // The module keeps a pointer into this object, so the object must stay where it is while
    // loaded; a later SetServices shows through it.
    import_->services = &services_;
    return true;
}

std::span<gauge::GaugeHeader* const> GaugeModule::Gauges() const {
    if (linkage_ == nullptr || linkage_->gauges == nullptr) return {};
    std::size_t n = 0;
    while (linkage_->gauges[n] != nullptr) ++n;
    return {linkage_->gauges, n};
}

void GaugeModule::Install(gauge::GaugeHeader* g) {
    Installed inst{g, {}, {}};
    // The image of a static element has the size of the gauge's mouse area
    // (a gauge without one gets a one-pixel image), 32-bit BGRA, on screen.
    const std::uint32_t w = (g->mouseRect != nullptr && g->mouseRect->width > 0) ? g->mouseRect->width : 1;
    const std::uint32_t h = (g->mouseRect != nullptr && g->mouseRect->height > 0) ? g->mouseRect->height : 1;
    if (g->elements != nullptr) {
        for (gauge::ElementHeader* const* e = g->elements; *e != nullptr; ++e) {
            // A 200 by 100 area takes 80000 bytes with a stride of 800. Growing or moving the
            // outer vector leaves each inner buffer in place, so the pixel pointer stored below
            // stays valid.
            inst.pixels.emplace_back(static_cast<std::size_t>(w) * h * 4, 0);
            // Images are allocated singly because the elements keep their addresses while the list
            // grows.
            auto image = std::make_unique<gauge::ElementImage>();
            *image = {w, h, image.get(), gauge::kImageOnScreen, inst.pixels.back().data(), w * 4};
            (*e)->image = image.get();
            inst.images.push_back(std::move(image));
        }
    }
    // Stored before the callbacks run, so that Image already finds the gauge during its install.
    installed_.push_back(std::move(inst));
    if (g->callback == nullptr) return;
    // The gauge is connected to its panel window before its install ends, so
    // that what a gauge makes at connect is there for post-install.
    for (std::int32_t code : {gauge::PANEL_SERVICE_PRE_INSTALL, gauge::PANEL_SERVICE_CONNECT_TO_WINDOW,
                              gauge::PANEL_SERVICE_POST_INSTALL, gauge::PANEL_SERVICE_PRE_INITIALIZE,
                              gauge::PANEL_SERVICE_POST_INITIALIZE})
        g->callback(g, code, 0);
}

void GaugeModule::Start() {
    if (handle_ == nullptr || started_) return;
    // Set before any module code runs, so a nested Start returns at once.
    started_ = true;
    if (linkage_->moduleInit != nullptr) linkage_->moduleInit();
    for (gauge::GaugeHeader* g : Gauges()) Install(g);
}

void GaugeModule::Service(std::int32_t code) {
    if (!started_) return;
    for (const Installed& inst : installed_)
        if (inst.gauge->callback != nullptr) inst.gauge->callback(inst.gauge, code, 0);
}

void GaugeModule::Stop() {
    if (!started_) return;
    // All gauges get one code before any gets the next.
    for (std::int32_t code :
         {gauge::PANEL_SERVICE_DISCONNECT, gauge::PANEL_SERVICE_PRE_KILL, gauge::PANEL_SERVICE_POST_KILL})
        Service(code);
    // The element headers outlive the images, so their pointers are cleared before the images are
    // freed; a new Start sets them again.
    for (Installed& inst : installed_)
        if (inst.gauge->elements != nullptr)
            for (gauge::ElementHeader* const* e = inst.gauge->elements; *e != nullptr; ++e) (*e)->image = nullptr;
    installed_.clear();
    if (linkage_->moduleDeinit != nullptr) linkage_->moduleDeinit();
    started_ = false;
}

gauge::ElementImage* GaugeModule::Image(const std::string& gaugeName) {
    for (Installed& inst : installed_)
        if (inst.gauge->name != nullptr && gaugeName == inst.gauge->name && !inst.images.empty())
            return inst.images.front().get();
    return nullptr;
}

void GaugeModule::Unload() {
    if (handle_ == nullptr) return;
    // Stopping calls into the library and the import table lies inside it, so both steps must come
    // before dlclose.
    Stop();
    if (import_ != nullptr) import_->services = nullptr;
    dlclose(handle_);
    handle_ = nullptr;
    linkage_ = nullptr;
    import_ = nullptr;
}

}  // namespace simhost
