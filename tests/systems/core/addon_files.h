// The add-on's configuration files as the tests install and read them, and
// the systems module started in the host with a chosen set of them.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/systems/core/systems_host.h"

namespace systems_test {

inline simhost::InstalledFile TextFile(const std::string& name, const std::string& text) {
    return {name, std::vector<std::uint8_t>(text.begin(), text.end())};
}

// general.kpdx: flag, seven zero bytes, detent, clock mode.
inline std::vector<std::uint8_t> GeneralBytes(std::uint8_t readyToFly, double detent,
                                              std::int32_t clockMode) {
    std::vector<std::uint8_t> bytes(20, 0);
    bytes[0] = readyToFly;
    std::memcpy(bytes.data() + 8, &detent, sizeof detent);
    std::memcpy(bytes.data() + 16, &clockMode, sizeof clockMode);
    return bytes;
}

// misc.kpdx: two trim-slider settings, the flag of CustomInput 1, heading bug, course.
inline std::vector<std::uint8_t> MiscBytes(double trim0, double trim1, std::uint8_t flag) {
    std::vector<std::uint8_t> bytes(25, 0);
    std::memcpy(bytes.data(), &trim0, sizeof trim0);
    std::memcpy(bytes.data() + 8, &trim1, sizeof trim1);
    bytes[16] = flag;
    return bytes;
}

inline std::vector<std::uint8_t> Prefix(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The systems module with the stub, started with the given configuration
// files; without a general.kpdx among them the host writes its ready-to-fly
// one unless readyToFly is false. Run() then runs the first frame with
// frame data, whose flight-model step applies the initial cockpit state.
class ConfiguredSystemsTest : public testing::Test {
protected:
    // Each start is a fresh simulator in a fresh folder, with fresh modules.
    void Start(std::vector<simhost::InstalledFile> files, bool readyToFly = true,
               std::vector<std::pair<std::string, double>> initial = {}) {
        host_.reset();
        dirs_.push_back(std::make_unique<addon_test::TempDir>());
        simhost::HostConfig config = StubConfig(dirs_.back()->Path());
        config.configFiles = std::move(files);
        config.start.readyToFly = readyToFly;
        config.initial = std::move(initial);
        host_ = std::make_unique<simhost::Host>(std::move(config));
        std::string error;
        ASSERT_TRUE(host_->Start(&error)) << error;
        host_->Frame();  // OPEN
        host_->Frame();  // "SimStart"
    }
    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) host_->Frame();
    }
    simhost::Host& host() { return *host_; }
    template <typename Fn>
    Fn Export(const char* name) {
        Fn fn = SystemsExport<Fn>(*host_, name);
        EXPECT_NE(fn, nullptr) << name;
        return fn;
    }
    double Read(const std::string& variable) {
        double value = -12345.0;
        EXPECT_TRUE(host_->Read(variable, &value)) << variable;
        return value;
    }
    // A simulator event through SimConnect, then the frame that delivers it.
    void Event(const std::string& name, std::int32_t value) {
        host_->SimEvent(name, static_cast<std::uint32_t>(value));
        host_->Frame();
    }

    std::vector<std::unique_ptr<addon_test::TempDir>> dirs_;
    std::unique_ptr<simhost::Host> host_;
};

}  // namespace systems_test
