// The simulator's window system, headless: the main window ("FS98MAIN")
// with its rectangle and enabled state, the screen, window classes,
// windows of modules and the standard controls with their behaviour
// (push buttons, automatic check boxes, three-state boxes and radio groups,
// statics, edits, the trackbar), the thread's message queue, painting and
// activation contexts.
//
// There is one thread. GetMessage never blocks: when the queue is empty the
// host's idle hook is asked to make something arrive (the scenario's next
// frame, whose inputs are posted as the user's clicks and typing); when it
// cannot, the module windows still open are asked to close, and after that
// GetMessage fails. Window inputs reach a control through the module's own
// message loop, as the user's mouse and keyboard do.
//
// Top-level module windows are recorded as "window" events (open, close,
// disable, enable; "ended_by_host" when the host asked one to close); the
// first paint of each is drawn into DIR as a PNG ("image" event).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/ui/gdi.h"
#include "platform/window_services.h"
#include "platform/winui.h"
#include "simhost/event_log.h"
#include "simhost/host.h"

namespace simhost {

enum class WindowKind { Main, Module, Button, Static, Edit, Trackbar };

struct Window {
    win::HWND handle = nullptr;
    WindowKind kind = WindowKind::Module;
    std::u16string className;  // as registered; the standard ones as "Button", "Static", "Edit", ...
    std::u16string text;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    win::RECT rect{};            // top-level: screen coordinates; child: the parent's client coordinates
    std::int32_t id = 0;         // a child's control id
    win::HWND parent = nullptr;  // a child's parent or a pop-up's owner
    win::WNDPROC proc = nullptr;
    win::HBRUSH background = nullptr;  // the class's brush
    bool visible = false;
    bool enabled = true;
    bool needsPaint = false;
    bool painted = false;     // painted at least once (a top-level window is then drawn into DIR)
    bool closeAsked = false;  // the host asked it to close
    bool destroying = false;  // WM_DESTROY has been sent
    bool pressed = false;     // the mouse went down on it
    std::uint32_t check = 0;  // BST_*
    std::int32_t rangeMin = 0, rangeMax = 100, position = 0;
    win::HFONT font = nullptr;
    std::uint32_t commonControls = 5;    // 6 when made under an activation context that asks for it
    std::vector<win::HWND> children;     // in creation order
    std::vector<win::COLORREF> surface;  // a module window's client area as its painting left it
};

struct WindowSystemConfig {
    win::RECT mainWindow{0, 0, 1920, 1080};
    std::int32_t screenWidth = 1920;
    std::int32_t screenHeight = 1080;
    bool activationContexts = true;  // false: CreateActCtx always fails
};

class WindowSystem {
public:
    static constexpr std::uintptr_t kFrameTimer = 1;
    // Messages of the host's own, to its main window and the standard
    // controls: the user's typing, trackbar drag and an image to draw.
    static constexpr std::uint32_t kTyped = 0xBF01;
    static constexpr std::uint32_t kTracked = 0xBF02;
    static constexpr std::uint32_t kDrawImage = 0xBF03;

    WindowSystem(EventLog& log, std::function<double()> now, WindowSystemConfig config);

    // The folder images are written into (DIR).
    void SetImageFolder(std::filesystem::path folder) { imageFolder_ = std::move(folder); }
    // Asked when GetMessage finds nothing to hand out; false when nothing will come.
    void SetIdle(std::function<bool()> idle) { idle_ = std::move(idle); }
    // Called for the main window's frame timer, posted by the idle hook.
    void SetFrameTimer(std::function<void()> timer) { frameTimer_ = std::move(timer); }

    // ---- the services of window_services.h ----
    win::ATOM RegisterClass(const win::WNDCLASSEX& cls);
    bool UnregisterClass(const char16_t* className, win::HINSTANCE instance);
    win::HWND CreateWindow(const platform::CreateWindowArgs& args);
    bool DestroyWindow(win::HWND window);
    bool ShowWindow(win::HWND window, std::int32_t command);
    bool UpdateWindow(win::HWND window);
    bool RedrawWindow(win::HWND window, std::uint32_t flags);
    bool EnableWindow(win::HWND window, bool enable);
    bool IsWindow(win::HWND window) const { return At(window) != nullptr; }
    bool IsWindowEnabled(win::HWND window) const;
    bool GetWindowRect(win::HWND window, win::RECT* rect) const;
    std::int32_t SystemMetrics(std::int32_t index) const;
    std::int32_t ClassName(win::HWND window, char16_t* name, std::int32_t maxCount) const;
    win::LRESULT SendMessage(win::HWND window, std::uint32_t message, win::WPARAM wParam, win::LPARAM lParam);
    bool PostMessage(win::HWND window, std::uint32_t message, win::WPARAM wParam, win::LPARAM lParam);
    std::int32_t GetMessage(win::MSG* message);
    win::LRESULT DispatchMessage(const win::MSG& message);
    void PostQuitMessage(std::int32_t exitCode);
    win::LRESULT DefWindowProc(win::HWND window, std::uint32_t message, win::WPARAM wParam,
                               win::LPARAM lParam);
    win::HDC BeginPaint(win::HWND window, win::PAINTSTRUCT* paint);
    bool EndPaint(win::HWND window, const win::PAINTSTRUCT& paint);
    std::int32_t FillRect(win::HDC dc, const win::RECT& rect, win::HBRUSH brush);
    win::HANDLE CreateActivationContext(const char* manifest, std::size_t size);
    bool ActivateActivationContext(win::HANDLE context, std::uintptr_t* cookie);
    bool DeactivateActivationContext(std::uintptr_t cookie);
    void ReleaseActivationContext(win::HANDLE context);
    Gdi& gdi() { return gdi_; }
    // The mouse cursor shown, set by a module; each change is a "cursor" event.
    win::HCURSOR SetCursor(win::HCURSOR cursor);
    win::HCURSOR Cursor() const { return cursor_; }

    // ---- the simulator's side ----
    win::HWND MainWindow() const { return main_; }
    win::HWND Find(const char16_t* className) const;  // FindWindow: the main window's class only
    // Posts the user's input to the most recently opened top-level module
    // window; false with the reason when there is none or no such control.
    bool Input(const WindowInput& input, std::string* failure);
    // Posts the frame timer to the main window (the idle hook's way to fly a frame).
    void PostFrameTimer();
    // Asks each open top-level module window to close (WM_CLOSE), once per
    // window; false when there was none left to ask.
    bool CloseModuleWindows();
    // Draws a window with its controls into DIR/file (PNG) and records it.
    bool WriteImage(win::HWND window, const std::string& file);

    // ---- inspection ----
    const Window* Get(win::HWND window) const { return At(window); }
    // Open top-level module windows, oldest first.
    std::vector<const Window*> TopLevelWindows() const;
    // A child of a window by its text (the nth such), id or client point.
    const Window* FindControl(win::HWND window, const ControlTarget& target) const;
    bool ClassRegistered(const std::u16string& className) const;
    // A registered class as its module gave it; null when there is none.
    const win::WNDCLASSEX* Class(const std::u16string& className) const;
    std::size_t ActivationContexts() const { return contexts_.size(); }
    // Failure injection: the next n class registrations or window creations fail.
    void FailRegistrations(int n) { failRegistrations_ = n; }
    void FailCreations(int n) { failCreations_ = n; }

private:
    struct WindowClass {
        win::WNDCLASSEX cls;
        std::u16string name;
        win::ATOM atom;
    };
    Window* At(win::HWND window);
    const Window* At(win::HWND window) const;
    win::HWND NewHandle();
    void Record(const char* action, const Window& w);
    bool TopLevel(const Window& w) const;
    void DeliverPaint(Window& w);
    void DestroyTree(win::HWND window);
    std::optional<win::COLORREF> Pixel(win::HWND window, std::int32_t x, std::int32_t y) const;
    // The behaviour of the standard controls (window_controls.cpp).
    win::LRESULT ControlProc(Window& w, std::uint32_t message, win::WPARAM wParam, win::LPARAM lParam);
    void Click(Window& w);
    void UncheckGroup(const Window& radio);
    void Notify(const Window& control, std::uint16_t code);

    EventLog& log_;
    win::HCURSOR cursor_ = nullptr;
    std::function<double()> now_;
    WindowSystemConfig config_;
    Gdi gdi_;
    std::filesystem::path imageFolder_;
    std::function<bool()> idle_;
    std::function<void()> frameTimer_;
    std::map<win::HWND, Window> windows_;
    std::vector<WindowClass> classes_;
    std::deque<win::MSG> queue_;
    bool quit_ = false;
    std::int32_t quitCode_ = 0;
    win::HWND main_ = nullptr;
    std::uintptr_t nextHandle_ = 0x10000;
    win::ATOM nextAtom_ = 0xC000;
    std::map<std::u16string, int> opened_;  // top-level windows opened, by class (image names)
    struct Context {
        std::uint32_t commonControls;
    };
    std::map<win::HANDLE, Context> contexts_;
    std::vector<std::pair<std::uintptr_t, win::HANDLE>> activeContexts_;  // cookie, context
    std::uintptr_t nextCookie_ = 1;
    // What the user's posted inputs carry, by the key in the message's wParam.
    std::map<win::WPARAM, std::u16string> typed_;
    std::map<win::WPARAM, std::pair<win::HWND, std::string>> imageRequests_;
    win::WPARAM nextInput_ = 1;
    int failRegistrations_ = 0;
    int failCreations_ = 0;
};

}  // namespace simhost
