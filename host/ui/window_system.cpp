/*
 * Keeps simulated windows in a map by handle and carries out a module's window calls on them.
 * SendMessage runs a module's procedure at once, while PostMessage only queues for GetMessage,
 * which hands out queued messages first, then a quit, then paints. BeginPaint gives a window a
 * pixel surface, FillRect colours it, and a top-level window's first paint is also written as an
 * image. A procedure may create or destroy windows whenever it is called, so a window pointer has
 * to be looked up again by handle after a message is sent.
 */
#include "host/ui/window_system.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "host/ui/text16.h"
#include "host/ui/window_image.h"

namespace simhost {
namespace {

// Surfaces larger than this are not kept (a module asking for a huge window
// still gets one; its painting is clipped).
constexpr std::int32_t kMaxSurfaceSide = 8192;

// Folds ASCII letters only; other letters must match exactly when class names are compared.
char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::u16string TextOf(const char16_t* text) {
    return text != nullptr ? std::u16string(text) : std::u16string();
}

// The standard control classes, by the name they are registered under.
struct StandardClass {
    const char16_t* name;
    WindowKind kind;
};
// RegisterClass refuses these names and CreateWindow looks here before the module's classes, so a
// module cannot replace a standard control.
constexpr StandardClass kStandardClasses[] = {
    {u"Button", WindowKind::Button},
    {u"Static", WindowKind::Static},
    {u"Edit", WindowKind::Edit},
    {u"msctls_trackbar32", WindowKind::Trackbar},
};

std::int32_t Width(const win::RECT& r) { return r.right - r.left; }
std::int32_t Height(const win::RECT& r) { return r.bottom - r.top; }

// The common-controls version a manifest asks for: its dependency
// <dependency name="common-controls" version="N"/>, 5 without one.
std::uint32_t CommonControlsVersion(std::string_view manifest) {
    const std::size_t at = manifest.find("name=\"common-controls\"");
    if (at == std::string_view::npos) return 5;
    // The search for the version stays within this tag, up to its closing bracket, so that another
    // dependency's version is not picked up; an unclosed tag runs to the end of the text.
    const std::size_t end = manifest.find('>', at);
    const std::string_view tag = manifest.substr(at, end == std::string_view::npos ? end : end - at);
    const std::size_t v = tag.find("version=\"");
    if (v == std::string_view::npos) return 5;
    std::uint32_t version = 0;
    for (std::size_t i = v + 9; i < tag.size() && tag[i] >= '0' && tag[i] <= '9' && version < 1000; ++i)
        version = version * 10 + static_cast<std::uint32_t>(tag[i] - '0');
    return version;
}

}  // namespace

WindowSystem::WindowSystem(EventLog& log, std::function<double()> now, WindowSystemConfig config)
    : log_(log), now_(std::move(now)), config_(config) {
    // The main window exists from the start, has no procedure of its own and is refused by
    // DestroyWindow, so main_ stays valid for as long as this object lives.
    main_ = NewHandle();
    Window& m = windows_[main_];
    m.handle = main_;
    m.kind = WindowKind::Main;
    m.className = u"FS98MAIN";
    m.text = u"zr5b-sim";
    m.style = win::WS_VISIBLE;
    m.rect = config_.mainWindow;
    m.visible = true;
}

// Activation contexts draw from the same series, so a context and a window never have the same
// handle value.
win::HWND WindowSystem::NewHandle() {
    // Handles are never reused, so a stale one stays invalid.
    nextHandle_ += 2;
    return reinterpret_cast<win::HWND>(nextHandle_);
}

const Window* WindowSystem::At(win::HWND window) const {
    auto it = windows_.find(window);
    return it != windows_.end() ? &it->second : nullptr;
}

Window* WindowSystem::At(win::HWND window) {
    auto it = windows_.find(window);
    return it != windows_.end() ? &it->second : nullptr;
}

// A module window counts as top-level unless it is a plain child; WS_POPUP wins when both styles
// are set. The main window and the standard controls are never top-level here, so callers test for
// the main window separately.
bool WindowSystem::TopLevel(const Window& w) const {
    return w.kind == WindowKind::Module && ((w.style & win::WS_CHILD) == 0 || (w.style & win::WS_POPUP) != 0);
}

void WindowSystem::Record(const char* action, const Window& w) {
    log_.Add({now_(), "window", {{"action", std::string(action)}, {"title", ToUtf8(w.text.c_str())}}});
}

// Only the main window can be found by class; a module's own windows give null.
win::HWND WindowSystem::Find(const char16_t* className) const {
    return className != nullptr && EqualsNoCase(className, u"FS98MAIN") ? main_ : nullptr;
}

// ---- classes ----

win::ATOM WindowSystem::RegisterClass(const win::WNDCLASSEX& cls) {
    // Makes a set number of registrations fail. It comes before the checks, so a call with bad
    // arguments uses one up too.
    if (failRegistrations_ > 0) {
        --failRegistrations_;
        return 0;
    }
    if (cls.className == nullptr || *cls.className == 0 || cls.wndProc == nullptr) return 0;
    // Names are compared without case, so a class differing from a registered one only in case is
    // a duplicate and gets 0.
    if (ClassRegistered(cls.className)) return 0;
    for (const StandardClass& s : kStandardClasses)
        if (EqualsNoCase(cls.className, s.name)) return 0;
    classes_.push_back({cls, cls.className, nextAtom_});
    // Atoms rise by one for each success; a refused registration uses none.
    return nextAtom_++;
}

bool WindowSystem::ClassRegistered(const std::u16string& className) const {
    return Class(className) != nullptr;
}

const win::WNDCLASSEX* WindowSystem::Class(const std::u16string& className) const {
    for (const WindowClass& c : classes_)
        if (EqualsNoCase(c.name, className)) return &c.cls;
    return nullptr;
}

// As in Windows, a class with windows still open stays registered.
bool WindowSystem::UnregisterClass(const char16_t* className, win::HINSTANCE instance) {
    if (className == nullptr) return false;
    // Both the name and the instance must match, so one module instance cannot remove a class
    // registered by another.
    auto it = std::find_if(classes_.begin(), classes_.end(), [&](const WindowClass& c) {
        return EqualsNoCase(c.name, className) && c.cls.instance == instance;
    });
    if (it == classes_.end()) return false;
    // A window in the middle of being destroyed is still in the map and still counts, so
    // unregistering its class from its own WM_DESTROY fails.
    for (const auto& [h, w] : windows_)
        if (w.kind == WindowKind::Module && EqualsNoCase(w.className, it->name)) return false;
    classes_.erase(it);
    return true;
}

// ---- windows ----

win::HWND WindowSystem::CreateWindow(const platform::CreateWindowArgs& a) {
    // Works like the counter in RegisterClass: the call fails before its arguments are looked at.
    if (failCreations_ > 0) {
        --failCreations_;
        return nullptr;
    }
    if (a.className == nullptr) return nullptr;
    // Built aside and put in the map only at the end, so a refused creation leaves no window
    // behind and uses no handle.
    Window w;
    w.className = a.className;
    bool known = false;
    for (const StandardClass& s : kStandardClasses) {
        if (!EqualsNoCase(a.className, s.name)) continue;
        w.kind = s.kind;
        // The table's spelling replaces the caller's, so a control created as BUTTON reports its
        // class as Button.
        w.className = s.name;
        known = true;
    }
    if (!known) {
        auto cls = std::find_if(classes_.begin(), classes_.end(),
                                [&](const WindowClass& c) { return EqualsNoCase(c.name, a.className); });
        if (cls == classes_.end()) return nullptr;
        w.kind = WindowKind::Module;
        w.className = cls->name;
        // The procedure and background are taken from the class at creation, so later messages
        // need no class lookup.
        w.proc = cls->cls.wndProc;
        w.background = cls->cls.background;
    }
    // The standard controls live only as children; a pop-up's parent is its owner.
    const bool child = (a.style & win::WS_CHILD) != 0 && (a.style & win::WS_POPUP) == 0;
    Window* parent = a.parent != nullptr ? At(a.parent) : nullptr;
    // A null parent may be fine, but a handle that names no window is refused outright.
    if (a.parent != nullptr && parent == nullptr) return nullptr;
    // A child needs a parent, and a standard control needs to be a child. A Button with WS_CHILD
    // but no parent fails, as does one with a parent but without WS_CHILD; a module's pop-up
    // passes with or without an owner.
    if ((child || w.kind != WindowKind::Module) && (parent == nullptr || !child)) return nullptr;
    w.text = TextOf(a.windowName);
    w.style = a.style;
    w.exStyle = a.exStyle;
    // Stored as edges, with negative sizes taken as 0: x 10 and width -5 give left 10 and right
    // 10.
    w.rect = {a.x, a.y, a.x + std::max(a.width, 0), a.y + std::max(a.height, 0)};
    // For a child, the menu argument carries the control's identifier, as in Windows.
    w.id = child ? static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(a.menu)) : 0;
    w.parent = a.parent;
    w.visible = (a.style & win::WS_VISIBLE) != 0;
    w.enabled = (a.style & win::WS_DISABLED) == 0;
    w.needsPaint = w.visible;
    // The context activated last, at the moment of creation, sets the version; later activations
    // do not change a window already made.
    if (!activeContexts_.empty()) w.commonControls = contexts_[activeContexts_.back().second].commonControls;
    w.handle = NewHandle();
    const win::HWND handle = w.handle;
    // Added at the end, so DrawWindow draws later siblings over earlier ones. An owned pop-up is
    // not listed, as it is no part of the owner's picture.
    if (child) parent->children.push_back(handle);
    const Window& made = windows_[handle] = std::move(w);
    if (TopLevel(made)) Record("open", made);
    return handle;
}

bool WindowSystem::DestroyWindow(win::HWND window) {
    Window* w = At(window);
    // The destroying flag makes a second call from within WM_DESTROY fail instead of starting
    // over.
    if (w == nullptr || w->kind == WindowKind::Main || w->destroying) return false;
    // Recorded before the teardown, while the window and its title still exist.
    if (TopLevel(*w)) Record("close", *w);
    // Kept because w is gone after DestroyTree. The parent is then looked up afresh, since a
    // WM_DESTROY handler may have destroyed it too.
    const win::HWND parent = w->parent;
    DestroyTree(window);
    if (Window* p = At(parent)) std::erase(p->children, window);
    return true;
}

// The window gets WM_DESTROY before its children, as in Windows; a window
// that destroys itself again from its WM_DESTROY is already on its way out.
void WindowSystem::DestroyTree(win::HWND window) {
    Window* w = At(window);
    if (w == nullptr) return;
    // Must be set before the message goes out, because the handler may call DestroyWindow on this
    // same handle.
    w->destroying = true;
    SendMessage(window, win::WM_DESTROY, 0, 0);
    // The handler may have destroyed the parent, which takes this window with it; there is then
    // nothing left to do.
    w = At(window);
    if (w == nullptr) return;
    // A copy, because a child's handler can destroy a sibling and so change the list. A handle
    // already gone makes the inner call return at once.
    const std::vector<win::HWND> children = w->children;
    for (win::HWND c : children) DestroyTree(c);
    windows_.erase(window);
}

// Returns whether the window was visible before, not whether the call worked. Only a change from
// hidden to shown asks for a paint; showing a visible window again does not.
bool WindowSystem::ShowWindow(win::HWND window, std::int32_t command) {
    Window* w = At(window);
    if (w == nullptr) return false;
    const bool wasVisible = w->visible;
    w->visible = command != win::SW_HIDE;
    if (w->visible && !wasVisible) w->needsPaint = true;
    return wasVisible;
}

bool WindowSystem::UpdateWindow(win::HWND window) {
    Window* w = At(window);
    if (w == nullptr) return false;
    // The paint is delivered directly, ahead of anything queued. A hidden or valid window gets
    // none, and the call still returns true.
    if (w->kind == WindowKind::Module && w->visible && w->needsPaint) DeliverPaint(*w);
    return true;
}

bool WindowSystem::RedrawWindow(win::HWND window, std::uint32_t flags) {
    Window* w = At(window);
    if (w == nullptr) return false;
    // Invalidating comes before the update below, so a call with both flags paints before it
    // returns.
    if ((flags & win::RDW_INVALIDATE) != 0 && w->kind == WindowKind::Module) w->needsPaint = true;
    if ((flags & win::RDW_UPDATENOW) != 0) return UpdateWindow(window);
    return true;
}

bool WindowSystem::EnableWindow(win::HWND window, bool enable) {
    Window* w = At(window);
    if (w == nullptr) return false;
    const bool wasDisabled = !w->enabled;
    w->enabled = enable;
    // Equal values mean a real change: a disabled window being enabled (true, true) or an enabled
    // one being disabled (false, false). Repeated calls are thus not recorded, nor are changes to
    // child controls.
    if (wasDisabled == enable && (w->kind == WindowKind::Main || TopLevel(*w)))
        Record(enable ? "enable" : "disable", *w);
    return wasDisabled;
}

bool WindowSystem::IsWindowEnabled(win::HWND window) const {
    const Window* w = At(window);
    return w != nullptr && w->enabled;
}

bool WindowSystem::GetWindowRect(win::HWND window, win::RECT* rect) const {
    const Window* w = At(window);
    if (w == nullptr) return false;
    // A child's rectangle is in its parent's client coordinates.
    win::RECT r = w->rect;
    // Climbs from parent to parent, adding each origin, and ends at a window whose rectangle is
    // already in screen coordinates. A control at left 10 in a top-level window at left 100 comes
    // out at 110.
    for (const Window* c = w; c->kind != WindowKind::Main && !TopLevel(*c);) {
        const Window* p = At(c->parent);
        if (p == nullptr) break;
        r.left += p->rect.left;
        r.right += p->rect.left;
        r.top += p->rect.top;
        r.bottom += p->rect.top;
        c = p;
    }
    *rect = r;
    return true;
}

// Only the screen size is known; each other index gives 0.
std::int32_t WindowSystem::SystemMetrics(std::int32_t index) const {
    if (index == win::SM_CXSCREEN) return config_.screenWidth;
    if (index == win::SM_CYSCREEN) return config_.screenHeight;
    return 0;
}

std::int32_t WindowSystem::ClassName(win::HWND window, char16_t* name, std::int32_t maxCount) const {
    const Window* w = At(window);
    if (w == nullptr || maxCount <= 0) return 0;
    // maxCount includes the terminating zero: with 4, Button becomes But and the result is 3. The
    // buffer is always terminated when maxCount is at least 1.
    const auto n = static_cast<std::int32_t>(
        std::min<std::size_t>(w->className.size(), static_cast<std::size_t>(maxCount - 1)));
    std::copy_n(w->className.begin(), n, name);
    name[n] = 0;
    return n;
}

// ---- messages ----

win::LRESULT WindowSystem::SendMessage(win::HWND window, std::uint32_t message, win::WPARAM wParam,
                                       win::LPARAM lParam) {
    Window* w = At(window);
    if (w == nullptr) return 0;
    switch (w->kind) {
        case WindowKind::Module: {
            // Nothing may use w after this call, since the procedure can destroy its own window.
            const win::WNDPROC proc = w->proc;
            return proc(window, message, wParam, lParam);
        }
        case WindowKind::Main:
            if (message == win::WM_TIMER && wParam == kFrameTimer) {
                if (frameTimer_) frameTimer_();
                return 0;
            }
            if (message == kDrawImage) {
                // The request is taken out before it is carried out, so it runs at most once, and
                // a message whose number has no request does nothing.
                auto request = imageRequests_.extract(wParam);
                if (!request.empty()) WriteImage(request.mapped().first, request.mapped().second);
                return 0;
            }
            return DefWindowProc(window, message, wParam, lParam);
        default:
            return ControlProc(*w, message, wParam, lParam);
    }
}

bool WindowSystem::PostMessage(win::HWND window, std::uint32_t message, win::WPARAM wParam,
                               win::LPARAM lParam) {
    // A null window is accepted and queued, but DispatchMessage later drops the message because no
    // window has that handle.
    if (window != nullptr && !IsWindow(window)) return false;
    queue_.push_back({window, message, wParam, lParam, 0, {0, 0}});
    return true;
}

// Goes through the queue, so the frame callback runs only when the message loop dispatches it.
void WindowSystem::PostFrameTimer() { PostMessage(main_, win::WM_TIMER, kFrameTimer, 0); }

// Returns 1 with a message, 0 for a quit, and -1 when nothing is waiting and the idle callback is
// missing or gives up.
std::int32_t WindowSystem::GetMessage(win::MSG* message) {
    for (;;) {
        if (!queue_.empty()) {
            *message = queue_.front();
            queue_.pop_front();
            return 1;
        }
        // Seen only once the queue is empty, so messages already posted are delivered before the
        // quit. Clearing the flag lets a later message loop run normally.
        if (quit_) {
            quit_ = false;
            *message = {nullptr, win::WM_QUIT, static_cast<win::WPARAM>(quitCode_), 0, 0, {0, 0}};
            return 0;
        }
        // Paint messages are made up here, not queued, and the window stays marked. A loop that
        // fetches one without dispatching it gets it again.
        for (const auto& [h, w] : windows_) {
            if (w.kind != WindowKind::Module || !w.visible || !w.needsPaint) continue;
            *message = {h, win::WM_PAINT, 0, 0, 0, {0, 0}};
            return 1;
        }
        // The idle callback may bring new work; when it returns true the search starts again from
        // the queue.
        if (!idle_ || !idle_()) return -1;
    }
}

win::LRESULT WindowSystem::DispatchMessage(const win::MSG& message) {
    Window* w = At(message.hwnd);
    if (w == nullptr) return 0;
    // Takes the DeliverPaint path instead of a plain send, so that the paint mark is cleared even
    // when the procedure ignores the message.
    if (message.message == win::WM_PAINT && w->kind == WindowKind::Module) {
        DeliverPaint(*w);
        return 0;
    }
    return SendMessage(message.hwnd, message.message, message.wParam, message.lParam);
}

void WindowSystem::PostQuitMessage(std::int32_t exitCode) {
    // Only sets a flag that GetMessage picks up; a second call before then replaces the exit code.
    quit_ = true;
    quitCode_ = exitCode;
}

bool WindowSystem::CloseModuleWindows() {
    bool asked = false;
    // The loop only posts, so no procedure runs and the pointers in the list stay valid
    // throughout.
    for (const Window* top : TopLevelWindows()) {
        Window* w = At(top->handle);
        // Each window is asked once. A caller can repeat the call until it returns false, which
        // means no window has newly been asked, not that they have all closed.
        if (w->closeAsked) continue;
        w->closeAsked = true;
        Record("ended_by_host", *w);
        PostMessage(w->handle, win::WM_CLOSE, 0, 0);
        asked = true;
    }
    return asked;
}

win::LRESULT WindowSystem::DefWindowProc(win::HWND window, std::uint32_t message, win::WPARAM wParam,
                                         win::LPARAM lParam) {
    Window* w = At(window);
    if (w == nullptr) return 0;
    switch (message) {
        case win::WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case win::WM_ERASEBKGND: {
            // Surface coordinates start at 0, so only the size of the rectangle is used, not its
            // position.
            const win::RECT all{0, 0, Width(w->rect), Height(w->rect)};
            return FillRect(reinterpret_cast<win::HDC>(wParam), all, w->background) != 0 ? 1 : 0;
        }
        case win::WM_PAINT: {
            win::PAINTSTRUCT paint{};
            // Even with nothing drawn in between, BeginPaint erases an invalid window and marks it
            // valid.
            BeginPaint(window, &paint);
            EndPaint(window, paint);
            return 0;
        }
        case win::WM_CTLCOLORSTATIC:
        case win::WM_CTLCOLORBTN:
        case win::WM_CTLCOLOREDIT: {
            // Without a live context the colours are skipped, but the matching brush is still
            // returned.
            DeviceContext* dc = gdi_.Dc(reinterpret_cast<win::HDC>(wParam));
            const bool edit = message == win::WM_CTLCOLOREDIT;
            if (dc != nullptr) {
                dc->text = 0x000000;
                dc->background = edit ? Gdi::kWindowColour : Gdi::kButtonFace;
            }
            return reinterpret_cast<win::LRESULT>(edit ? gdi_.WindowBrush() : gdi_.ButtonFaceBrush());
        }
        case win::WM_SETTEXT:
            w->text = TextOf(reinterpret_cast<const char16_t*>(lParam));
            return 1;
        case win::WM_GETTEXT: {
            auto* out = reinterpret_cast<char16_t*>(lParam);
            if (out == nullptr || wParam == 0) return 0;
            // wParam is the buffer's size with the terminating zero: for Hello and a size of 3 the
            // buffer gets He and the result is 2.
            const std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1);
            std::copy_n(w->text.begin(), n, out);
            out[n] = 0;
            return static_cast<win::LRESULT>(n);
        }
        case win::WM_GETTEXTLENGTH:
            return static_cast<win::LRESULT>(w->text.size());
        default:
            return 0;
    }
}

// ---- painting ----

void WindowSystem::DeliverPaint(Window& w) {
    // Kept because the procedure may destroy the window, after which w must not be touched.
    const win::HWND handle = w.handle;
    SendMessage(handle, win::WM_PAINT, 0, 0);
    Window* after = At(handle);
    if (after == nullptr) return;
    after->needsPaint = false;  // a procedure that does not paint must not get WM_PAINT for ever
    if (after->painted) return;
    // Set before the image is written, since drawing it sends colour messages to the module, and a
    // paint caused by those must not start a second image.
    after->painted = true;
    if (!TopLevel(*after)) return;
    // Named after the class, which is the module's: only letters, digits, "-" and "_" reach the file name.
    std::string file = ToUtf8(after->className.c_str());
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    // Counts the painted windows of each class: the first of class My Dialog gives
    // My_Dialog_1.png, the next My_Dialog_2.png.
    file += "_" + std::to_string(++opened_[after->className]) + ".png";
    WriteImage(handle, file);
}

win::HDC WindowSystem::BeginPaint(win::HWND window, win::PAINTSTRUCT* paint) {
    Window* w = At(window);
    if (w == nullptr || w->kind != WindowKind::Module) return nullptr;
    const std::int32_t width = std::clamp(Width(w->rect), 0, kMaxSurfaceSide);
    const std::int32_t height = std::clamp(Height(w->rect), 0, kMaxSurfaceSide);
    // Pixels added here start white, while earlier ones keep what was painted, so a repaint
    // without an erase draws over the old picture.
    w->surface.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFF);
    const win::HDC dc = gdi_.CreateDc(window);
    // Only an invalid window is erased: a second BeginPaint in the same
    // WM_PAINT (DefWindowProc after the module's own) finds it valid.
    const bool erase = w->needsPaint;
    // Cleared before the erase message, so that a handler calling BeginPaint again does not set
    // off another erase. After the message only local values are used, as w may be gone.
    w->needsPaint = false;
    if (erase) SendMessage(window, win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(dc), 0);
    *paint = {dc, false, {0, 0, width, height}};
    return dc;
}

bool WindowSystem::EndPaint(win::HWND /*window*/, const win::PAINTSTRUCT& paint) {
    // A context that is no longer live gives false, which also covers the null one BeginPaint
    // leaves when it fails.
    if (gdi_.Dc(paint.hdc) == nullptr) return false;
    gdi_.ReleaseDc(paint.hdc);
    return true;
}

std::int32_t WindowSystem::FillRect(win::HDC dc, const win::RECT& rect, win::HBRUSH brush) {
    const DeviceContext* d = gdi_.Dc(dc);
    const std::optional<win::COLORREF> color = gdi_.BrushColor(brush);
    // Zero tells the caller that nothing was filled, either because the context is not live or
    // because the brush has no known colour.
    if (d == nullptr || !color) return 0;
    Window* w = At(d->window);
    if (w == nullptr || w->surface.empty()) return 1;  // a colour context: nothing to paint on
    const std::int32_t width = std::clamp(Width(w->rect), 0, kMaxSurfaceSide);
    // Taken from the surface's real size, not the window's rectangle, so the rows below stay
    // within the buffer: 600 pixels at width 30 are 20 rows.
    const std::int32_t height =
        static_cast<std::int32_t>(w->surface.size() / static_cast<std::size_t>(std::max(width, 1)));
    const std::int32_t left = std::clamp(rect.left, 0, width), right = std::clamp(rect.right, 0, width);
    const std::int32_t top = std::clamp(rect.top, 0, height), bottom = std::clamp(rect.bottom, 0, height);
    for (std::int32_t y = top; y < bottom; ++y)
        std::fill_n(w->surface.begin() + static_cast<std::ptrdiff_t>(y) * width + left,
                    std::max(right - left, 0), *color);
    return 1;
}

bool WindowSystem::WriteImage(win::HWND window, const std::string& file) {
    const Window* w = At(window);
    // With no image folder set, no images are made and painting goes on as usual.
    if (w == nullptr || imageFolder_.empty()) return false;
    const RgbaImage image = DrawWindow(*this, window);
    // The log entry follows only a successful write, so each image it names was written.
    if (!WritePng(imageFolder_ / file, image)) return false;
    log_.Add({now_(), "image", {{"file", file}, {"what", "window \"" + ToUtf8(w->text.c_str()) + "\""}}});
    return true;
}

// ---- activation contexts ----

win::HANDLE WindowSystem::CreateActivationContext(const char* manifest, std::size_t size) {
    // The size bounds the manifest, which therefore needs no terminating zero. The configuration
    // can also turn contexts off, and creation then always gives null.
    if (!config_.activationContexts || manifest == nullptr || size == 0) return nullptr;
    const win::HANDLE handle = NewHandle();
    contexts_[handle] = {CommonControlsVersion(std::string_view(manifest, size))};
    return handle;
}

bool WindowSystem::ActivateActivationContext(win::HANDLE context, std::uintptr_t* cookie) {
    if (contexts_.count(context) == 0) return false;
    *cookie = nextCookie_++;
    // Each activation gets a cookie of its own, even for the same context twice, so that each can
    // be undone separately.
    activeContexts_.emplace_back(*cookie, context);
    return true;
}

bool WindowSystem::DeactivateActivationContext(std::uintptr_t cookie) {
    // Only the latest activation can be undone. After cookies 1 and 2 have been given out, 1 is
    // refused until 2 has been deactivated.
    if (activeContexts_.empty() || activeContexts_.back().first != cookie) return false;
    activeContexts_.pop_back();
    return true;
}

void WindowSystem::ReleaseActivationContext(win::HANDLE context) { contexts_.erase(context); }

win::HCURSOR WindowSystem::SetCursor(win::HCURSOR cursor) {
    const win::HCURSOR before = cursor_;
    cursor_ = cursor;
    // Setting the same cursor again logs nothing, which keeps repeated calls out of the log. The
    // previous cursor is returned either way so that the caller can restore it.
    if (cursor != before) {
        const std::string name = gdi_.CursorName(cursor);
        log_.Add({now_(), "cursor", {{"cursor", name.empty() ? std::string("none") : name}}});
    }
    return before;
}

}  // namespace simhost
