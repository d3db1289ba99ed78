/*
 * Takes a list of gauge modules through loading, starting, frame service, stopping and unloading.
 * Loading and starting go in the order of adding, stopping and unloading in reverse. Modules
 * already past a step are skipped, so calls can be repeated, and a step is recorded only after it
 * is done.
 */
#include "host/gauges/gauge_system.h"

namespace simhost {

void GaugeSystem::Record(const std::string& name, const char* phase) {
    log_.Add({now_(), "module", {{"name", name}, {"phase", std::string(phase)}}});
}

void GaugeSystem::Add(std::string name, std::filesystem::path file) {
    modules_.push_back(std::make_unique<GaugeModule>(std::move(name), std::move(file)));
}

bool GaugeSystem::LoadAll(const std::function<platform::HostServices(const std::string& module)>& tableFor,
                          std::string* error) {
    for (const auto& m : modules_) {
        if (m->Loaded()) continue;
        // A table whose version is 0 counts as none and is asked for again.
        if (!m->HasServices()) m->SetServices(tableFor(m->Name()));
        // The first failure ends the pass; modules loaded before it stay loaded, and a retry skips
        // them.
        if (!m->Load(error)) return false;
        Record(m->Name(), "load");
    }
    return true;
}

void GaugeSystem::StartAll() {
    for (const auto& m : modules_) {
        if (!m->Loaded() || m->Started()) continue;
        m->Start();
        Record(m->Name(), "start");
    }
}

void GaugeSystem::FrameAll() {
    // Each stage covers all modules before the next begins, so every pre-update precedes the first
    // post-update.
    for (std::int32_t code : {gauge::PANEL_SERVICE_PRE_UPDATE, gauge::PANEL_SERVICE_POST_UPDATE,
                              gauge::PANEL_SERVICE_PRE_DRAW, gauge::PANEL_SERVICE_POST_DRAW})
        for (const auto& m : modules_) m->Service(code);
}

void GaugeSystem::StopAll() {
    // In the reverse order of the start.
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) {
        if (!(*it)->Started()) continue;
        (*it)->Stop();
        Record((*it)->Name(), "stop");
    }
}

void GaugeSystem::UnloadAll() {
    // Stopping first keeps any module from running while another is unloaded, and gets each "stop"
    // recorded.
    StopAll();
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) {
        if (!(*it)->Loaded()) continue;
        (*it)->Unload();
        Record((*it)->Name(), "unload");
    }
}

GaugeModule* GaugeSystem::Find(const std::string& name) {
    for (const auto& m : modules_)
        if (m->Name() == name) return m.get();
    return nullptr;
}

}  // namespace simhost
