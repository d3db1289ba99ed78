// The menu entry, dialog mode, the modal run inside the dispatch procedure
// while the simulation goes on, and module stop, with the real module.
#include <cstring>

#include "tests/configmenu/config_menu_host.h"

namespace {

using configmenu_test::ConfigMenuTest;

class ModalRunTest : public ConfigMenuTest {
protected:
    std::size_t Boxes(const std::string& text, const std::string& caption) {
        std::size_t n = 0;
        for (const auto& b : host().impl().messageBoxes.Shown())
            n += b.text == text && b.caption == caption ? 1 : 0;
        return n;
    }
    std::vector<std::string> ModulePhases() {
        std::vector<std::string> out;
        for (const simhost::Event& e : host().Events().All()) {
            if (e.kind == "module") out.push_back(std::get<std::string>(*e.Field("phase")));
            if (e.kind == "window") out.push_back("window " + std::get<std::string>(*e.Field("action")));
        }
        return out;
    }
    bool MainEnabled() { return windows().IsWindowEnabled(windows().MainWindow()); }
};

// Picked: dialog mode set and asked for; the reply opens the window with
// the main window disabled; frames go on meanwhile; closed, the main window
// is enabled again and dialog mode cleared.
TEST_F(ModalRunTest, TheMenuItemRunsTheWindowModallyWhileTheSimulationGoesOn) {
    Start();
    const std::uint64_t before = host().FrameCount();
    double openedAt = -1.0;
    Open({[&] {
              openedAt = host().Time();
              EXPECT_NE(OpenWindow(), nullptr);
              EXPECT_FALSE(MainEnabled());
              EXPECT_EQ(DialogModes(), std::vector<std::uint32_t>{1});
              EXPECT_EQ(host().SimConnect().DialogMode(), 1u);
              EXPECT_FALSE(host().PickMenu(configmenu_test::kMenuItem))
                  << "the main window's menu takes no input";
          },
          [] {}, [] {}, Click("Cancel")});
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_TRUE(MainEnabled());
    EXPECT_EQ(DialogModes(), (std::vector<std::uint32_t>{1, 0}));
    EXPECT_EQ(host().SimConnect().DialogMode(), 0u);
    // The pick, the reply, and the four frames flown inside the window's loop.
    EXPECT_EQ(host().FrameCount(), before + 6);
    EXPECT_EQ(openedAt, static_cast<double>(before + 2) / 16.0);
    EXPECT_EQ(Windows("open"), std::vector<std::string>{configmenu_test::kTitle});
    EXPECT_EQ(Windows("disable"), std::vector<std::string>{"zr5b-sim"});
    EXPECT_EQ(Windows("close"), std::vector<std::string>{configmenu_test::kTitle});
    EXPECT_EQ(Windows("enable"), std::vector<std::string>{"zr5b-sim"});
    EXPECT_TRUE(Windows("ended_by_host").empty());

    // The fonts and brushes it made are deleted, its class is gone, and it opens again.
    EXPECT_EQ(windows().gdi().LiveObjects(), 0u);
    EXPECT_FALSE(windows().ClassRegistered(u"ZR5BPRXCM"));
    EXPECT_EQ(windows().ActivationContexts(), 0u);
    Open({[&] { EXPECT_NE(OpenWindow(), nullptr); }});
    EXPECT_EQ(DialogModes(), (std::vector<std::uint32_t>{1, 0, 1, 0}));
}

// A window left open when the frames run out is asked to close by the host.
TEST_F(ModalRunTest, AWindowStillOpenWhenTheRunEndsIsClosed) {
    Start();
    Open({});
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_EQ(Windows("ended_by_host"), std::vector<std::string>{configmenu_test::kTitle});
    EXPECT_TRUE(MainEnabled());
    EXPECT_EQ(DialogModes(), (std::vector<std::uint32_t>{1, 0}));
}

// Centred over the main window with the height 693, kept at 0 or more and on the screen.
TEST_F(ModalRunTest, PlacesTheWindowOverTheMainWindowAndOnTheScreen) {
    const struct {
        std::array<std::int32_t, 4> main;
        std::array<std::int32_t, 2> screen;
        std::int32_t x, y;
    } cases[] = {
        {{0, 0, 1920, 1080}, {1920, 1080}, 610, 193},
        {{100, 50, 800, 600}, {1920, 1080}, 150, 4},   // (600 - 693) / 2 rounds toward zero
        {{-500, -300, 800, 600}, {1920, 1080}, 0, 0},  // held at 0
        {{900, 700, 800, 600}, {1024, 768}, 325, 75},  // kept on the screen
        {{0, 0, 600, 400}, {600, 400}, -99, -293},     // a screen smaller than the window
    };
    for (const auto& c : cases) {
        test_support::TempDir dir;
        simhost::HostConfig config = Config(dir.Path());
        config.mainWindow = c.main;
        config.screen = c.screen;
        Start(config);
        Open({[&] {
            const simhost::Window* w = OpenWindow();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(std::vector<std::int32_t>({w->rect.left, w->rect.top, w->rect.right - w->rect.left,
                                                 w->rect.bottom - w->rect.top}),
                      std::vector<std::int32_t>({c.x, c.y, 699, 733}))
                << c.main[0] << "," << c.main[1];
        }});
        host_.reset();
    }
}

// A failed registration or creation shows its box, opens nothing, clears
// dialog mode and leaves nothing behind, so the next pick opens the window.
TEST_F(ModalRunTest, AWindowThatCannotBeMadeShowsItsErrorAndTheNextPickStillOpens) {
    Start();
    const struct {
        void (simhost::WindowSystem::*fail)(int);
        const char* text;
    } cases[] = {
        {&simhost::WindowSystem::FailRegistrations, "The system failed to register the window class."},
        {&simhost::WindowSystem::FailCreations, "The system failed to create the window."},
    };
    for (const auto& c : cases) {
        (windows().*c.fail)(1);
        Open({[] { ADD_FAILURE() << "no window, so no frame inside it"; }});
        EXPECT_EQ(Boxes(c.text, "Initialization Error"), 1u);
        EXPECT_EQ(host().impl().messageBoxes.Shown().back().type, 0x10u);
        EXPECT_TRUE(MainEnabled());
        EXPECT_EQ(host().SimConnect().DialogMode(), 0u);
        EXPECT_FALSE(windows().ClassRegistered(u"ZR5BPRXCM"));
        EXPECT_EQ(windows().gdi().LiveObjects(), 0u);
        bool opened = false;
        Open({[&] { opened = OpenWindow() != nullptr; }});
        EXPECT_TRUE(opened) << c.text;
    }
    EXPECT_EQ(DialogModes(), (std::vector<std::uint32_t>{1, 0, 1, 0, 1, 0, 1, 0}));
}

// Without an activation context, or with the simulator refusing dialog
// mode, no window opens; dialog mode ends cleared.
TEST_F(ModalRunTest, NoActivationContextOrNoDialogModeOpensNothing) {
    for (bool refuseDialogMode : {false, true}) {
        test_support::TempDir dir;
        simhost::HostConfig config = Config(dir.Path());
        config.withhold.activationContext = !refuseDialogMode;
        config.withhold.dialogMode = refuseDialogMode;
        Start(config);
        Open({[] { ADD_FAILURE() << "no window, so no frame inside it"; }});
        EXPECT_TRUE(Windows("open").empty());
        EXPECT_TRUE(host().impl().messageBoxes.Shown().empty());
        EXPECT_EQ(host().SimConnect().DialogMode(), 0u);
        // Refused, the reply says 0 and the module sets nothing more.
        const std::vector<std::uint32_t> modes =
            refuseDialogMode ? std::vector<std::uint32_t>{1} : std::vector<std::uint32_t>{1, 0};
        EXPECT_EQ(DialogModes(), modes);
        host_.reset();
    }
}

// A stop without a window ever opened removes the menu item and closes the connection.
TEST_F(ModalRunTest, AStopWithoutAWindowOnlyRemovesTheMenuItemAndTheConnection) {
    Start();
    host().Stop();
    EXPECT_FALSE(host().SimConnect().HasConnection(configmenu_test::kClient));
    const auto& menus = host().SimConnect().Journal().menus;
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[1].action, "remove");
    EXPECT_EQ(menus[1].id, 0u);
    EXPECT_TRUE(host().Events().OfKind("window").empty());
    EXPECT_TRUE(DialogModes().empty());
}

// Without SimConnect there is no menu item; the settings file still loads.
TEST_F(ModalRunTest, WithoutSimConnectTheSettingsStillLoad) {
    simhost::HostConfig config = Config();
    config.withhold.simconnect = true;
    config.configFiles.push_back({"PRXCM.ini", {'B', 'I', 'R', 'D', 'S', '=', '1'}});
    Start(config);
    EXPECT_TRUE(host().SimConnect().MenuItems().empty());
    EXPECT_EQ(L("BIRDS"), 1.0);
    host().Stop();
    EXPECT_TRUE(host().Events().OfKind("frame_error").empty());
}

// A pick or a dialog-mode reply that reaches the procedure while the window
// is open would open it a second time: both are ignored.
TEST_F(ModalRunTest, APickWhileTheWindowIsOpenIsIgnored) {
    Start();
    Open({[&] {
              const auto [procedure, context] = host().SimConnect().Procedure(configmenu_test::kClient);
              ASSERT_NE(procedure, nullptr);
              simconnect::RecvEvent pick{};
              pick.size = sizeof pick;
              pick.id = simconnect::RECV_ID_EVENT;
              pick.groupId = simconnect::UNKNOWN_GROUP;
              procedure(&pick, sizeof pick, context);
              simconnect::RecvSystemState reply{};
              reply.size = sizeof reply;
              reply.id = simconnect::RECV_ID_SYSTEM_STATE;
              reply.integerValue = 1;
              procedure(&reply, sizeof reply, context);
              EXPECT_EQ(DialogModes(), std::vector<std::uint32_t>{1});
              EXPECT_EQ(windows().TopLevelWindows().size(), 1u);
          },
          Click("Cancel")});
    EXPECT_EQ(Windows("open").size(), 1u);
    EXPECT_EQ(DialogModes(), (std::vector<std::uint32_t>{1, 0}));
}

// A module restart asked for from a frame inside the window's loop waits
// until the window has ended: the module's code is still on the stack.
TEST_F(ModalRunTest, ARestartDuringTheModalRunWaitsForItsEnd) {
    Start();
    host().Events().Clear();
    const std::vector<std::string> whileOpen{"window open", "window disable"};
    Open({[&] { host().RestartModules(); }, [&] { EXPECT_EQ(ModulePhases(), whileOpen); }, Click("Cancel")});
    EXPECT_EQ(ModulePhases(), (std::vector<std::string>{"window open", "window disable", "window close",
                                                        "window enable", "stop", "start"}));
    EXPECT_TRUE(host().SimConnect().HasConnection(configmenu_test::kClient));
    EXPECT_EQ(host().SimConnect().MenuItems(), std::vector<std::string>{configmenu_test::kMenuItem});
}

// Module stop reaching the module from inside its own modal run closes the
// window as Cancel does; the mutex and the connection go once the run has
// returned, after dialog mode is cleared.
TEST_F(ModalRunTest, AModuleStopDuringTheModalRunEndsItFirst) {
    Start();
    simhost::GaugeModule* module = host().impl().gauges.Find("ZT_ZR5B_PRXCM");
    ASSERT_NE(module, nullptr);
    bool connectedAfterStop = false;
    Open({[&] {
              SetL("ICING", 0.0);
              module->Linkage()->moduleDeinit();
              connectedAfterStop = host().SimConnect().HasConnection(configmenu_test::kClient);
          },
          [] { ADD_FAILURE() << "the window has ended"; }});
    EXPECT_TRUE(connectedAfterStop);
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_TRUE(MainEnabled());
    EXPECT_EQ(DialogModes(), (std::vector<std::uint32_t>{1, 0}));
    EXPECT_FALSE(host().SimConnect().HasConnection(configmenu_test::kClient));
    EXPECT_TRUE(host().SimConnect().MenuItems().empty());
    EXPECT_EQ(L("ICING"), 0.0);  // closed as Cancel closes it
    host().Stop();               // the gauge system's own stop finds nothing left to release
}

}  // namespace
