// One gauge module as the gauge system holds it: the loaded library, its
// linkage and import table, and its gauges with their element images. A
// module can be started and stopped again while it stays loaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gauge.h"
#include "platform/host_services.h"

namespace simhost {

class GaugeModule {
public:
    GaugeModule(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}
    ~GaugeModule();
    GaugeModule(const GaugeModule&) = delete;
    GaugeModule& operator=(const GaugeModule&) = delete;

    // The module's own table of the host's services.
    void SetServices(const platform::HostServices& services) { services_ = services; }
    bool HasServices() const { return services_.version != 0; }
    const platform::HostServices* Services() const { return &services_; }
    // Checks the file, dlopen, finds "Linkage" and "ImportTable", stores the services table.
    bool Load(std::string* error);
    // Module start, then each gauge installed (pre/post install, pre/post
    // initialise, connect to the window).
    void Start();
    // Every gauge's callback with one service code.
    void Service(std::int32_t code);
    // Each gauge disconnected and killed, then module stop.
    void Stop();
    void Unload();

    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    bool Loaded() const { return handle_ != nullptr; }
    bool Started() const { return started_; }
    void* Handle() const { return handle_; }
    const gauge::ImportTableData* ImportTable() const { return import_; }
    const gauge::ModuleLinkage* Linkage() const { return linkage_; }
    // The module's gauges, as its linkage lists them (a view: looked at every frame).
    std::span<gauge::GaugeHeader* const> Gauges() const;
    // The image of a gauge's first element (null before install).
    gauge::ElementImage* Image(const std::string& gaugeName);

private:
    struct Installed {
        gauge::GaugeHeader* gauge;
        std::vector<std::unique_ptr<gauge::ElementImage>> images;
        std::vector<std::vector<std::uint8_t>> pixels;
    };
    void Install(gauge::GaugeHeader* g);

    std::string name_;
    std::filesystem::path file_;
    platform::HostServices services_{};
    void* handle_ = nullptr;
    gauge::ModuleLinkage* linkage_ = nullptr;
    gauge::ImportTableData* import_ = nullptr;
    bool started_ = false;
    std::vector<Installed> installed_;
};

}  // namespace simhost
