// Windows, controls, the message queue and painting: each call goes to the
// host's window system. Without one no window can be made, GetMessage fails
// and every other call does nothing.
#include "platform/winui.h"
#include "services.h"

namespace win {

using platform::WindowServices;
using platform::detail::CallWindowsOr;
using platform::detail::CallWindowsVoid;

ATOM RegisterClassEx(const WNDCLASSEX* windowClass) {
    // The caller must set size before the call; a mismatch returns 0, the same value as a failed
    // registration.
    if (windowClass == nullptr || windowClass->size != sizeof(WNDCLASSEX)) return 0;
    return CallWindowsOr<&WindowServices::register_class>(ATOM{0}, windowClass);
}

bool UnregisterClass(const char16_t* className, HINSTANCE instance) {
    return CallWindowsOr<&WindowServices::unregister_class>(false, className, instance);
}

// The creation parameter is dropped, so a window procedure cannot receive it through this call.
HWND CreateWindowEx(std::uint32_t exStyle, const char16_t* className, const char16_t* windowName,
                    std::uint32_t style, std::int32_t x, std::int32_t y, std::int32_t width,
                    std::int32_t height, HWND parent, HMENU menu, HINSTANCE instance, void* /*param*/) {
    // Filled by position, so the order here must match the fields of CreateWindowArgs. The struct
    // lives only until this function returns.
    const platform::CreateWindowArgs args{exStyle, className, windowName, style, x,       y,
                                          width,   height,    parent,     menu,  instance};
    return CallWindowsOr<&WindowServices::create_window>(HWND{nullptr}, &args);
}

bool DestroyWindow(HWND window) { return CallWindowsOr<&WindowServices::destroy_window>(false, window); }

bool ShowWindow(HWND window, std::int32_t command) {
    return CallWindowsOr<&WindowServices::show_window>(false, window, command);
}

bool UpdateWindow(HWND window) { return CallWindowsOr<&WindowServices::update_window>(false, window); }

// The update rectangle and region are not passed on: the host sees only the window and the flags,
// even when the caller names a smaller area.
bool RedrawWindow(HWND window, const RECT* /*update*/, void* /*region*/, std::uint32_t flags) {
    return CallWindowsOr<&WindowServices::redraw_window>(false, window, flags);
}

bool EnableWindow(HWND window, bool enable) {
    return CallWindowsOr<&WindowServices::enable_window>(false, window, enable);
}

bool IsWindow(HWND window) { return CallWindowsOr<&WindowServices::is_window>(false, window); }

bool IsWindowEnabled(HWND window) { return CallWindowsOr<&WindowServices::is_window_enabled>(false, window); }

// Without a window system the rectangle is left untouched, so check the result before reading it.
bool GetWindowRect(HWND window, RECT* rect) {
    if (rect == nullptr) return false;
    return CallWindowsOr<&WindowServices::get_window_rect>(false, window, rect);
}

// A result of 0 can also mean that there is no window system, so guard sizes computed from it.
std::int32_t GetSystemMetrics(std::int32_t index) {
    return CallWindowsOr<&WindowServices::get_system_metrics>(std::int32_t{0}, index);
}

// Goes through SendMessage, so the text pointer travels as an LPARAM and a zero reply, including
// the one given without a host, becomes false.
bool SetWindowText(HWND window, const char16_t* text) {
    return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

// maxCount is the buffer's size in characters, with the terminator included, as WM_GETTEXT defines
// it.
std::int32_t GetWindowText(HWND window, char16_t* text, std::int32_t maxCount) {
    if (text == nullptr || maxCount <= 0) return 0;
    // Emptied first so that the caller holds a terminated string even when nothing answers the
    // message.
    text[0] = 0;
    return static_cast<std::int32_t>(
        SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(text)));
}

// Has a host call of its own instead of a message, but keeps GetWindowText's rule: a usable buffer
// is emptied before the host is asked.
std::int32_t GetClassName(HWND window, char16_t* name, std::int32_t maxCount) {
    if (name == nullptr || maxCount <= 0) return 0;
    name[0] = 0;
    return CallWindowsOr<&WindowServices::get_class_name>(std::int32_t{0}, window, name, maxCount);
}

// The 0 returned without a host can also be a real reply. SetWindowText and GetWindowText depend
// on it, reading it as failure and as no characters.
LRESULT SendMessage(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
    return CallWindowsOr<&WindowServices::send_message>(LRESULT{0}, window, message, wParam, lParam);
}

bool PostMessage(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
    return CallWindowsOr<&WindowServices::post_message>(false, window, message, wParam, lParam);
}

// Only whole-queue reads are served: a window or range filter reads the whole queue too.
std::int32_t GetMessage(MSG* message, HWND /*window*/, std::uint32_t /*filterMin*/,
                        std::uint32_t /*filterMax*/) {
    // -1 is the error value, apart from the 0 that stands for WM_QUIT. A message loop must
    // therefore test for a result above 0: one that tests only for non-zero would spin on the
    // error.
    if (message == nullptr) return -1;
    return CallWindowsOr<&WindowServices::get_message>(std::int32_t{-1}, message);
}

// No keyboard messages reach the thread's queue here, so there is never a
// character message to make.
bool TranslateMessage(const MSG* /*message*/) { return false; }

LRESULT DispatchMessage(const MSG* message) {
    if (message == nullptr) return 0;
    return CallWindowsOr<&WindowServices::dispatch_message>(LRESULT{0}, message);
}

void PostQuitMessage(std::int32_t exitCode) { CallWindowsVoid<&WindowServices::post_quit_message>(exitCode); }

LRESULT DefWindowProc(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
    return CallWindowsOr<&WindowServices::def_window_proc>(LRESULT{0}, window, message, wParam, lParam);
}

// The structure is cleared before the host fills it, so without a host the caller finds zeros in
// it and gets a null device context.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    if (paint == nullptr) return nullptr;
    *paint = PAINTSTRUCT{};
    return CallWindowsOr<&WindowServices::begin_paint>(HDC{nullptr}, window, paint);
}

// Takes the structure that BeginPaint filled for the same window; each successful BeginPaint needs
// one EndPaint.
bool EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (paint == nullptr) return false;
    return CallWindowsOr<&WindowServices::end_paint>(false, window, paint);
}

std::int32_t FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (rect == nullptr) return 0;
    return CallWindowsOr<&WindowServices::fill_rect>(std::int32_t{0}, dc, rect, brush);
}

// Returns the previous colour. Failure is 0xFFFFFFFF and not 0, because 0 is black, a valid
// colour.
COLORREF SetTextColor(HDC dc, COLORREF color) {
    return CallWindowsOr<&WindowServices::set_text_color>(COLORREF{0xFFFFFFFFu}, dc, color);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    return CallWindowsOr<&WindowServices::set_bk_color>(COLORREF{0xFFFFFFFFu}, dc, color);
}

HFONT CreateFont(std::int32_t height, std::int32_t width, std::int32_t escapement, std::int32_t orientation,
                 std::int32_t weight, std::uint32_t italic, std::uint32_t underline, std::uint32_t strikeOut,
                 std::uint32_t charSet, std::uint32_t outPrecision, std::uint32_t clipPrecision,
                 std::uint32_t quality, std::uint32_t pitchAndFamily, const char16_t* faceName) {
    // Filled by position like the window arguments: several neighbours share a type, so a swapped
    // pair would compile without an error. The face name is passed as a pointer, not copied here.
    const platform::FontArgs font{height,        width,     escapement,     orientation, weight,
                                  italic,        underline, strikeOut,      charSet,     outPrecision,
                                  clipPrecision, quality,   pitchAndFamily, faceName};
    return CallWindowsOr<&WindowServices::create_font>(HFONT{nullptr}, &font);
}

// The caller owns the brush and gives it back through DeleteObject once nothing uses it.
HBRUSH CreateSolidBrush(COLORREF color) {
    return CallWindowsOr<&WindowServices::create_solid_brush>(HBRUSH{nullptr}, color);
}

HGDIOBJ GetStockObject(std::int32_t object) {
    return CallWindowsOr<&WindowServices::get_stock_object>(HGDIOBJ{nullptr}, object);
}

bool DeleteObject(HGDIOBJ object) { return CallWindowsOr<&WindowServices::delete_object>(false, object); }

HCURSOR LoadCursor(HINSTANCE instance, std::uint16_t cursorId) {
    if (instance != nullptr) return nullptr;  // modules here carry no cursors of their own
    return CallWindowsOr<&WindowServices::load_system_cursor>(HCURSOR{nullptr}, cursorId);
}

// Returns the cursor that was set before; null means either that there was none or that there is
// no window system.
HCURSOR SetCursor(HCURSOR cursor) {
    return CallWindowsOr<&WindowServices::set_cursor>(HCURSOR{nullptr}, cursor);
}

}  // namespace win
