// ZR5B_mod.so driven frame by frame as the systems module would drive it,
// in a host where the fake systems module stands in for ZT_ZR5B_SYS. The
// test loads the installed module itself, so the host does not count it as
// loaded: the data block is reached through GetPRXDATAAddress.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "simhost/host.h"

struct PrxDataBlock;

class FlightModelRun {
public:
    struct Options {
        // The file name the fake systems module is installed under; any other
        // name than ZT_ZR5B_SYS.so hides it from the flight model.
        std::string systemsFile = "ZT_ZR5B_SYS.so";
        bool onGround = false;
        std::vector<std::pair<std::string, double>> initial;  // "A:NAME, unit" or "L:NAME"
    };

    FlightModelRun() : FlightModelRun(Options{}) {}
    explicit FlightModelRun(const Options& options);
    ~FlightModelRun();
    FlightModelRun(const FlightModelRun&) = delete;
    FlightModelRun& operator=(const FlightModelRun&) = delete;

    simhost::Host& Host() { return *host_; }
    double Dt() const { return host_->Dt(); }

    // The module's exports.
    int DLLStart() const { return start_(); }
    int DLLStop() const { return stop_(); }
    int GetPRXDATAAddress(void** out) const { return address_(out); }
    int SimFrameCallback(double dt) const { return frame_(dt); }
    int PauseCallback(bool paused) const { return pause_(paused); }
    int View(std::uint8_t inside) const { return view_(inside); }
    // The module's data block, through GetPRXDATAAddress.
    PrxDataBlock* Block() const;

    // One host frame, then the flight-model frame with the host's dt.
    void Frame();

    // Named-variable writes since the start, in order.
    struct NamedWrite {
        std::uint64_t frame;
        std::string name;
        double value;
    };
    std::vector<NamedWrite> NamedWrites(const std::string& prefix = "") const;
    // SimConnect writes of definitions since the start, in order.
    struct DefinitionWrite {
        std::uint32_t definition;
        double value;
    };
    std::vector<DefinitionWrite> DefinitionWrites() const;
    // The last value written to a definition at or after write number from;
    // NaN when there is none.
    double Written(std::uint32_t definition, std::size_t from = 0) const;

    // A host variable ("A:NAME, unit" or "L:NAME"); NaN, and a test failure,
    // when the host cannot read it.
    double Read(const std::string& variable);

private:
    std::unique_ptr<simhost::Host> host_;
    void* module_ = nullptr;
    int (*start_)() = nullptr;
    int (*stop_)() = nullptr;
    int (*address_)(void**) = nullptr;
    int (*frame_)(double) = nullptr;
    int (*pause_)(bool) = nullptr;
    int (*view_)(std::uint8_t) = nullptr;
};
