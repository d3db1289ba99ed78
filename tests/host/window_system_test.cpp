// The host's window system with a window procedure of the test's own: the
// standard controls' behaviour, the user's inputs through the queue, the
// queue that fails instead of blocking, handles and classes.
#include "host/ui/window_system.h"

#include <gtest/gtest.h>

#include <vector>

namespace simhost {
namespace {

// One message as the window procedure got it, kept so that a test can check the order, the sender
// and the codes afterwards.
struct Heard {
    std::uint32_t message;
    win::WPARAM wParam;
    win::LPARAM lParam;
};
// A window procedure is a plain function without a context argument, so it reaches the running
// test's record and window system through these two globals.
std::vector<Heard>* g_heard = nullptr;
WindowSystem* g_windows = nullptr;

// Notes the three kinds of message the tests count, then leaves the behaviour to DefWindowProc,
// which is what turns a WM_CLOSE into the window's destruction. The exit code 7 lets a test tell
// this quit message from one it posted itself.
win::LRESULT Procedure(win::HWND w, std::uint32_t message, win::WPARAM wParam, win::LPARAM lParam) {
    if (message == win::WM_COMMAND || message == win::WM_HSCROLL || message == win::WM_DESTROY)
        g_heard->push_back({message, wParam, lParam});
    if (message == win::WM_DESTROY) g_windows->PostQuitMessage(7);
    return g_windows->DefWindowProc(w, message, wParam, lParam);
}

class WindowSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Procedure uses both globals, so they are set before its class is registered and any
        // window can call it.
        g_heard = &heard_;
        g_windows = &windows_;
        win::WNDCLASSEX cls{};
        cls.size = sizeof cls;
        cls.wndProc = Procedure;
        cls.className = u"TestClass";
        ASSERT_NE(windows_.RegisterClass(cls), 0);
        window_ = Make(u"TestClass", u"Test", win::WS_POPUP, 0, windows_.MainWindow(), 0, 0, 400, 300);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override { g_heard = nullptr; }

    // Returns null when the window system refuses the window, and leaves the check to the caller,
    // as some tests expect the refusal. The control's id travels in the argument that follows the
    // parent.
    win::HWND Make(const char16_t* cls, const char16_t* text, std::uint32_t style, std::int32_t id,
                   win::HWND parent, std::int32_t x = 0, std::int32_t y = 0, std::int32_t w = 50,
                   std::int32_t h = 20) {
        const platform::CreateWindowArgs a{0,      cls, text, style, x, y, w, h, parent, win::ControlId(id),
                                           nullptr};
        return windows_.CreateWindow(a);
    }
    win::HWND Child(const char16_t* cls, const char16_t* text, std::uint32_t style, std::int32_t id = 0) {
        // Each child starts 60 to the right of the one before and is 50 wide, so none overlap and
        // a point picks exactly one. The window is 400 wide: the fifth child spans 300 to 350, but
        // a sixth would end at 410, past the edge.
        const win::HWND h =
            Make(cls, text, win::WS_CHILD | win::WS_VISIBLE | style, id, window_, 60 * ++made_, 10);
        EXPECT_NE(h, nullptr);
        return h;
    }
    // Posts the user's click and hands the queue's messages to their windows.
    void ClickOn(win::HWND control) {
        WindowInput in;
        // Children lie from y 10 to 30, so 15 is inside all of them, and one to the right of the
        // left edge is inside this one only.
        in.target.where = std::array<std::int32_t, 2>{windows_.Get(control)->rect.left + 1, 15};
        std::string failure;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(windows_.Input(in, &failure)) << failure;
        Pump();
    }
    // Ends on 0, the quit message, as well as on -1, which GetMessage returns when the queue is
    // empty and no idle hook is set. A loop that tested only for 0 would dispatch the last message
    // over and over.
    void Pump() {
        win::MSG m;
        while (windows_.GetMessage(&m) > 0) windows_.DispatchMessage(m);
    }
    std::uint32_t Check(win::HWND h) { return windows_.Get(h)->check; }

    EventLog log_;
    WindowSystem windows_{log_, [] { return 0.0; }, WindowSystemConfig{}};
    std::vector<Heard> heard_;
    win::HWND window_ = nullptr;
    int made_ = 0;
};

TEST_F(WindowSystemTest, ButtonsChangeTheirCheckThenTellTheirParent) {
    const win::HWND box = Child(u"BUTTON", u"Box", win::BS_AUTOCHECKBOX, 5);
    const win::HWND tri = Child(u"button", u"Tri", win::BS_AUTO3STATE, 12);
    const win::HWND push = Child(u"Button", u"Push", win::BS_PUSHBUTTON, 1);
    // The box starts unchecked, so four clicks go through checked, indeterminate and unchecked and
    // back to checked.
    const std::uint32_t cycle[] = {1, 2, 0, 1};
    for (std::uint32_t expected : cycle) {
        ClickOn(tri);
        EXPECT_EQ(Check(tri), expected);
    }
    ClickOn(box);
    EXPECT_EQ(Check(box), 1u);
    ClickOn(box);
    EXPECT_EQ(Check(box), 0u);
    ClickOn(push);
    // Four clicks on tri, two on box and one on push. The low word of wParam names the control by
    // its id, the high word says what happened, and lParam is the control's handle.
    ASSERT_EQ(heard_.size(), 7u);
    for (const Heard& h : heard_) {
        EXPECT_EQ(h.message, win::WM_COMMAND);
        EXPECT_EQ(win::HIWORD(h.wParam), win::BN_CLICKED);
    }
    EXPECT_EQ(win::LOWORD(heard_[0].wParam), 12);
    EXPECT_EQ(reinterpret_cast<win::HWND>(heard_[6].lParam), push);

    // A disabled control takes no click; a two-state box takes no third state.
    heard_.clear();
    windows_.EnableWindow(box, false);
    // Input still reports success for a disabled control; the click just has no effect, so neither
    // the check nor the parent's record changes.
    ClickOn(box);
    EXPECT_EQ(Check(box), 0u);
    EXPECT_TRUE(heard_.empty());
    // A message sent by the program reaches the control although it is disabled. The third state,
    // 2, is stored as 1 in a box that has only two.
    windows_.SendMessage(box, win::BM_SETCHECK, win::BST_INDETERMINATE, 0);
    EXPECT_EQ(windows_.SendMessage(box, win::BM_GETCHECK, 0, 0), win::BST_CHECKED);
}

// A radio group runs from a control with WS_GROUP to the next one.
TEST_F(WindowSystemTest, ARadioUnchecksTheOthersOfItsGroupOnly) {
    const win::HWND a1 = Child(u"BUTTON", u"A1", win::BS_AUTORADIOBUTTON | win::WS_GROUP);
    const win::HWND a2 = Child(u"BUTTON", u"A2", win::BS_AUTORADIOBUTTON);
    // An edit without WS_GROUP in the middle of the radios does not end their group: a3 must still
    // uncheck a1 across it.
    const win::HWND edit = Child(u"EDIT", u"", 0);
    const win::HWND a3 = Child(u"BUTTON", u"A3", win::BS_AUTORADIOBUTTON);
    const win::HWND b1 = Child(u"BUTTON", u"B1", win::BS_AUTORADIOBUTTON | win::WS_GROUP);
    // b1 is checked first so that the later clicks in the other group would show if they reached
    // past the WS_GROUP that starts its own.
    ClickOn(b1);
    ClickOn(a1);
    ClickOn(a3);
    EXPECT_EQ(std::vector<std::uint32_t>({Check(a1), Check(a2), Check(a3), Check(b1)}),
              std::vector<std::uint32_t>({0, 0, 1, 1}));
    EXPECT_NE(edit, nullptr);
}

// The trackbar clamps every position to its range; only the user's drag
// tells the parent, with the position.
TEST_F(WindowSystemTest, TheTrackbarClampsAndReportsTheUsersDrag) {
    const win::HWND track = Child(u"msctls_trackbar32", u"", win::TBS_AUTOTICKS);
    // The range is packed with the minimum, 0, in the low word and the maximum, 10, in the high
    // word; position 42 is therefore held at 10.
    windows_.SendMessage(track, win::TBM_SETRANGE, 1, win::MAKELPARAM(0, 10));
    windows_.SendMessage(track, win::TBM_SETPOS, 1, 42);
    EXPECT_EQ(windows_.SendMessage(track, win::TBM_GETPOS, 0, 0), 10);
    EXPECT_TRUE(heard_.empty());
    // No target is given, so the input goes to the window's trackbar. The drag to -3 ends at 0 and
    // is reported twice, first as the new position and then as the end of the drag.
    WindowInput in;
    in.kind = WindowInput::Kind::Trackbar;
    in.position = -3;
    std::string failure;
    ASSERT_TRUE(windows_.Input(in, &failure)) << failure;
    Pump();
    EXPECT_EQ(windows_.SendMessage(track, win::TBM_GETPOS, 0, 0), 0);
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(heard_[0].message, win::WM_HSCROLL);
    EXPECT_EQ(win::LOWORD(heard_[0].wParam), win::TB_THUMBPOSITION);
    EXPECT_EQ(win::LOWORD(heard_[1].wParam), win::TB_ENDTRACK);
    EXPECT_EQ(reinterpret_cast<win::HWND>(heard_[0].lParam), track);
}

TEST_F(WindowSystemTest, InputsNeedAnOpenWindowAndAControlOfTheRightKind) {
    Child(u"STATIC", u"Label", 0);
    // The text alone is not enough: Label with a 2 beside it finds nothing although one Label
    // exists. The Text case does find that label and fails on its kind instead.
    const struct {
        WindowInput input;
        const char* failure;
    } cases[] = {
        {{WindowInput::Kind::Click, {std::string("Nothing")}, "", 0}, "the window has no such control"},
        {{WindowInput::Kind::Click, {std::string("Label"), 2}, "", 0}, "the window has no such control"},
        {{WindowInput::Kind::Text, {std::string("Label")}, "1", 0}, "the control is no edit"},
        {{WindowInput::Kind::Trackbar, {}, "", 3}, "the window has no trackbar"},
    };
    for (const auto& c : cases) {
        std::string failure;
        EXPECT_FALSE(windows_.Input(c.input, &failure));
        EXPECT_EQ(failure, c.failure);
    }
    // With the test's window gone even a Close has nothing to act on; the main window does not
    // count as open.
    windows_.DestroyWindow(window_);
    std::string failure;
    EXPECT_FALSE(windows_.Input({WindowInput::Kind::Close, {}, "", 0}, &failure));
    EXPECT_EQ(failure, "no window is open");
}

// GetMessage hands out posted messages, then the quit message, then asks
// the idle hook; without one (or when it gives up) it fails at once.
TEST_F(WindowSystemTest, TheQueueFailsInsteadOfBlocking) {
    // Left in the queue, that paint would be returned by the next GetMessage in place of the -1.
    Pump();  // the new window's first paint
    win::MSG m{};
    EXPECT_EQ(windows_.GetMessage(&m), -1);
    windows_.PostMessage(window_, win::WM_USER, 1, 2);
    windows_.PostQuitMessage(3);
    EXPECT_EQ(windows_.GetMessage(&m), 1);
    EXPECT_EQ(m.message, win::WM_USER);
    // The quit message is handed out once and then forgotten, otherwise the idle hook below would
    // never be asked.
    EXPECT_EQ(windows_.GetMessage(&m), 0);
    EXPECT_EQ(m.message, win::WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);

    // With an idle hook that has nothing, the open window is asked to close
    // once (it does: WM_DESTROY posts the quit message), and then it fails.
    int idles = 0;
    windows_.SetIdle([&] {
        ++idles;
        return windows_.CloseModuleWindows();
    });
    // The queue is empty, so the hook runs and its close request is returned by this same call.
    // Dispatching it destroys the window, whose WM_DESTROY posts the quit message that the next
    // call finds without asking the hook.
    EXPECT_EQ(windows_.GetMessage(&m), 1);
    EXPECT_EQ(m.message, win::WM_CLOSE);
    windows_.DispatchMessage(m);
    EXPECT_FALSE(windows_.IsWindow(window_));
    EXPECT_EQ(windows_.GetMessage(&m), 0);
    EXPECT_EQ(m.wParam, 7u);
    // Now the hook has no window left to close and gives up, which makes the second and last idle
    // call.
    EXPECT_EQ(windows_.GetMessage(&m), -1);
    EXPECT_EQ(idles, 2);
    EXPECT_EQ(log_.OfKind("window").size(), 3u);  // open, ended_by_host, close
}

TEST_F(WindowSystemTest, HandlesAreNeverReusedAndAClassWithWindowsStays) {
    const win::HWND child = Child(u"STATIC", u"x", 0);
    win::WNDCLASSEX again{};
    again.size = sizeof again;
    again.wndProc = Procedure;
    again.className = u"testclass";  // names compare without case
    EXPECT_EQ(windows_.RegisterClass(again), 0);
    again.className = u"Edit";  // a standard class is not a module's
    EXPECT_EQ(windows_.RegisterClass(again), 0);
    EXPECT_FALSE(windows_.UnregisterClass(u"TestClass", nullptr));  // its window is open
    EXPECT_TRUE(windows_.DestroyWindow(window_));
    EXPECT_FALSE(windows_.IsWindow(window_));
    EXPECT_FALSE(windows_.IsWindow(child));  // destroyed with its parent
    EXPECT_FALSE(windows_.DestroyWindow(window_));
    // The second DestroyWindow sends nothing, and the child's own destruction goes to the STATIC
    // class, not to Procedure.
    EXPECT_EQ(heard_.size(), 1u);  // one WM_DESTROY
    EXPECT_TRUE(windows_.UnregisterClass(u"TestClass", nullptr));
    EXPECT_FALSE(windows_.DestroyWindow(windows_.MainWindow()));

    // Made only after both windows are gone, when a freed handle could have been given out again.
    const win::HWND later = Make(u"STATIC", u"", win::WS_CHILD, 0, windows_.MainWindow());
    EXPECT_NE(later, window_);
    EXPECT_NE(later, child);
    EXPECT_EQ(Make(u"TestClass", u"", win::WS_POPUP, 0, nullptr), nullptr);  // no such class any more
    EXPECT_EQ(Make(u"STATIC", u"", 0, 0, windows_.MainWindow()), nullptr);   // a control is a child
}

TEST(ActivationContexts, AskForTheirManifestsCommonControls) {
    EventLog log;
    WindowSystem windows(
        log, [] { return 0.0; }, WindowSystemConfig{});
    const std::string v6 = "<manifest><dependency name=\"common-controls\" version=\"6\"/></manifest>";
    const win::HANDLE context = windows.CreateActivationContext(v6.data(), v6.size());
    ASSERT_NE(context, nullptr);
    std::uintptr_t cookie = 0;
    ASSERT_TRUE(windows.ActivateActivationContext(context, &cookie));
    win::WNDCLASSEX cls{};
    cls.size = sizeof cls;
    cls.wndProc = Procedure;
    cls.className = u"C";
    windows.RegisterClass(cls);
    const platform::CreateWindowArgs a{0, u"C", u"", win::WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr};
    // The version is taken when the window is created, not when its class is registered: the same
    // class gives 6 while the context is active and 5 after it is deactivated.
    EXPECT_EQ(windows.Get(windows.CreateWindow(a))->commonControls, 6u);
    EXPECT_TRUE(windows.DeactivateActivationContext(cookie));
    EXPECT_EQ(windows.Get(windows.CreateWindow(a))->commonControls, 5u);
    // Released only after its deactivation, the context is dropped at once and the count returns
    // to 0.
    windows.ReleaseActivationContext(context);
    EXPECT_EQ(windows.ActivationContexts(), 0u);

    // With activation contexts switched off, the same manifest gets no context at all.
    WindowSystemConfig none;
    none.activationContexts = false;
    WindowSystem without(
        log, [] { return 0.0; }, none);
    EXPECT_EQ(without.CreateActivationContext(v6.data(), v6.size()), nullptr);
}

}  // namespace
}  // namespace simhost
