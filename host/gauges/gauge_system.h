// The simulator's gauge system: the gauge modules of the aircraft's panel,
// loaded in order, started, served every frame (pre-update, post-update,
// pre-draw, post-draw), stopped and unloaded; each step recorded as a
// "module" event.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/gauges/gauge_module.h"
#include "simhost/event_log.h"

namespace simhost {

class GaugeSystem {
public:
    GaugeSystem(EventLog& log, std::function<double()> now) : log_(log), now_(std::move(now)) {}

    void Add(std::string name, std::filesystem::path file);
    // Each module gets the table tableFor makes for it when it first loads.
    bool LoadAll(const std::function<platform::HostServices(const std::string& module)>& tableFor,
                 std::string* error);
    void StartAll();
    void FrameAll();
    void StopAll();
    void UnloadAll();

    GaugeModule* Find(const std::string& name);
    const std::vector<std::unique_ptr<GaugeModule>>& Modules() const { return modules_; }
    void Record(const std::string& name, const char* phase);

private:
    EventLog& log_;
    std::function<double()> now_;
    std::vector<std::unique_ptr<GaugeModule>> modules_;
};

}  // namespace simhost
