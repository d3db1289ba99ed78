// Tests of ZT_ZR5B_PRXCM, loaded alone and for real in the host: the host
// is started with the module, the menu item is picked, and while the
// window runs modally the fixture flies the frames, one scripted step
// before each (window inputs, checks); when the steps run out the host asks
// the window to close, as at the end of a run.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/host_impl.h"
#include "tests/support/read_file.h"
#include "tests/support/temp_dir.h"

namespace configmenu_test {

constexpr const char* kClient = "ZR-5B PRX Configuration Menu";
constexpr const char* kMenuItem = "ZR-5B PRX Configuration Menu";
constexpr const char* kTitle = "ZR-5B PRX Configuration Menu";

// The 40 settings in the order of the settings file.
inline std::vector<std::string> SettingNames() {
    std::vector<std::string> names{"REALISM",           "BIRDS", "ICING", "LG_EFFECTS", "REALISTIC_ENGINES",
                                   "REALISTIC_SYSTEMS", "TEXT"};
    for (const char* prefix :
         {"AIRFRAME", "HTAIL", "AIL", "AB", "RUD", "FLP", "LG", "PW", "HYD", "ELEC", "SAS"})
        for (const char* suffix : {"_DMG_OPT", "_DMG_LVL", "_DMG_TIME"})
            names.push_back(std::string(prefix) + suffix);
    return names;
}

class ConfigMenuTest : public testing::Test, public simhost::FrameDriver {
protected:
    using Step = std::function<void()>;

    static simhost::HostConfig Config(const std::filesystem::path& out) {
        simhost::HostConfig c;
        c.outDir = out;
        c.rate = 16.0;
        c.gaugeModules = {ZR_CONFIG_MENU_MODULE};
        c.start.readyToFly = false;  // no general.kpdx: the folder holds only what the module writes
        return c;
    }
    simhost::HostConfig Config() { return Config(dir_.Path()); }

    void Start(simhost::HostConfig config) {
        host_ = std::make_unique<simhost::Host>(std::move(config));
        std::string error;
        ASSERT_TRUE(host_->Start(&error)) << error;
        host_->SetFrameDriver(this);
        host_->Frame();  // OPEN
    }
    void Start() { Start(Config()); }
    // Starts with the settings file in the configuration folder.
    void StartWithFile(const std::string& text) {
        simhost::HostConfig c = Config();
        c.configFiles.push_back({"PRXCM.ini", std::vector<std::uint8_t>(text.begin(), text.end())});
        Start(std::move(c));
    }

    // Picks the menu item and flies until the pick has run its course: the
    // modal run, with one step before each frame flown inside it.
    void Open(std::vector<Step> steps) {
        steps_.assign(steps.begin(), steps.end());
        host().SetFrameDriver(this);  // a driver with frames again
        ASSERT_TRUE(host().PickMenu(kMenuItem));
        host().Frame();  // the pick: dialog mode set and asked for
        host().Frame();  // the reply: the modal run
    }

    bool NextFrame() override {
        if (steps_.empty()) return false;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step();
        host().Frame();
        return true;
    }
    void FrameEnded() override {}

    simhost::Host& host() { return *host_; }
    simhost::WindowSystem& windows() { return host().impl().windows; }
    // The open configuration window; null when there is none.
    const simhost::Window* OpenWindow() {
        const auto open = windows().TopLevelWindows();
        return open.empty() ? nullptr : open.back();
    }
    const simhost::Window* ControlOf(simhost::ControlTarget target) {
        const simhost::Window* w = OpenWindow();
        return w != nullptr ? windows().FindControl(w->handle, target) : nullptr;
    }
    const simhost::Window* Control(const std::string& text, int nth = 1) { return ControlOf({text, nth}); }
    const simhost::Window* ControlAt(std::int32_t x, std::int32_t y) {
        return ControlOf({std::array<std::int32_t, 2>{x, y}});
    }
    // The two edits of the row with the control id: "Time to Fail", "Fail within".
    const simhost::Window* TimeToFail(int rowId) { return ControlAt(180, rowId * 40 - 230); }
    const simhost::Window* FailWithin(int rowId) { return ControlAt(310, rowId * 40 - 230); }

    Step Input(simhost::WindowInput input) {
        return [this, input] {
            std::string failure;
            EXPECT_TRUE(host().Window(input, &failure)) << failure;
        };
    }
    Step Click(const std::string& text, int nth = 1) {
        simhost::WindowInput in;
        in.target = {text, nth};
        return Input(in);
    }
    Step Type(int rowId, bool failWithin, const std::string& text) {
        simhost::WindowInput in;
        in.kind = simhost::WindowInput::Kind::Text;
        in.target = {std::array<std::int32_t, 2>{failWithin ? 310 : 180, rowId * 40 - 230}};
        in.text = text;
        return Input(in);
    }
    Step Track(int position) {
        simhost::WindowInput in;
        in.kind = simhost::WindowInput::Kind::Trackbar;
        in.position = position;
        return Input(in);
    }

    double L(const std::string& name) {
        double v = 0.0;
        EXPECT_TRUE(host().Read("L:" + name, &v)) << name;
        return v;
    }
    // A named variable by its exact name, blanks included.
    double Named(const std::string& name) {
        const simhost::NamedVariables& named = host().impl().named;
        return named.Get(named.Check(name));
    }
    void SetL(const std::string& name, double value) { ASSERT_TRUE(host().Set("L:" + name, value)) << name; }
    std::vector<std::string> Windows(const std::string& action) {
        std::vector<std::string> out;
        for (const simhost::Event* e : host().Events().OfKind("window"))
            if (std::get<std::string>(*e->Field("action")) == action)
                out.push_back(std::get<std::string>(*e->Field("title")));
        return out;
    }
    // The DialogMode values the module set, in order.
    std::vector<std::uint32_t> DialogModes() {
        std::vector<std::uint32_t> out;
        for (const auto& s : host().SimConnect().Journal().systemStates)
            if (s.client == kClient && s.state == "DialogMode") out.push_back(s.integerValue);
        return out;
    }
    std::string SettingsFile() { return test_support::ReadFile(host().ConfigFolder() / "PRXCM.ini"); }

    test_support::TempDir dir_;
    std::unique_ptr<simhost::Host> host_;
    std::deque<Step> steps_;
};

}  // namespace configmenu_test
