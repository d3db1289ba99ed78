// Windows' user interface as a module sees it: window classes and windows,
// the standard controls (buttons with auto check, three-state boxes and
// radio groups, statics, edits, the trackbar), the thread's message queue,
// painting with fonts and brushes, the module's own resources and
// activation contexts. Values and message numbers are the usual ones; texts
// are UTF-16. The host owns every window: these calls reach it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win.h"

namespace win {

using HINSTANCE = void*;  // a module's instance: its load address
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ATOM = std::uint16_t;
using COLORREF = std::uint32_t;  // 0x00BBGGRR
struct GdiObject;
using HGDIOBJ = GdiObject*;
using HFONT = HGDIOBJ;
using HBRUSH = HGDIOBJ;
struct DeviceContext;
using HDC = DeviceContext*;
struct IconObject;
using HICON = IconObject*;
using HCURSOR = HICON;
using HMENU = void*;
using WNDPROC = LRESULT (*)(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam);

constexpr COLORREF RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr std::uint16_t LOWORD(std::uintptr_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
constexpr std::uint16_t HIWORD(std::uintptr_t v) { return static_cast<std::uint16_t>((v >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(std::uint16_t low, std::uint16_t high) {
    return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16);
}
constexpr LPARAM MAKELPARAM(std::uint16_t low, std::uint16_t high) {
    return static_cast<LPARAM>(static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16));
}
// The menu argument of a child window is its control id.
inline HMENU ControlId(std::uintptr_t id) { return reinterpret_cast<HMENU>(id); }
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~std::uintptr_t{0});

struct RECT {
    std::int32_t left, top, right, bottom;
};
struct POINT {
    std::int32_t x, y;
};
struct MSG {
    HWND hwnd;
    std::uint32_t message;
    WPARAM wParam;
    LPARAM lParam;
    std::uint32_t time;
    POINT pt;
};
struct PAINTSTRUCT {
    HDC hdc;
    bool erase;
    RECT paint;
};
struct WNDCLASSEX {
    std::uint32_t size;  // sizeof(WNDCLASSEX)
    std::uint32_t style;
    WNDPROC wndProc;
    std::int32_t classExtra;
    std::int32_t windowExtra;
    HINSTANCE instance;
    HICON icon;
    HCURSOR cursor;
    HBRUSH background;
    const char16_t* menuName;
    const char16_t* className;
    HICON smallIcon;
};

// ---- messages ----
constexpr std::uint32_t WM_DESTROY = 0x0002;
constexpr std::uint32_t WM_SETTEXT = 0x000C;
constexpr std::uint32_t WM_GETTEXT = 0x000D;
constexpr std::uint32_t WM_GETTEXTLENGTH = 0x000E;
constexpr std::uint32_t WM_PAINT = 0x000F;
constexpr std::uint32_t WM_CLOSE = 0x0010;
constexpr std::uint32_t WM_QUIT = 0x0012;
constexpr std::uint32_t WM_ERASEBKGND = 0x0014;
constexpr std::uint32_t WM_SETFONT = 0x0030;
constexpr std::uint32_t WM_GETFONT = 0x0031;
constexpr std::uint32_t WM_COMMAND = 0x0111;
constexpr std::uint32_t WM_TIMER = 0x0113;
constexpr std::uint32_t WM_HSCROLL = 0x0114;
constexpr std::uint32_t WM_CTLCOLOREDIT = 0x0133;
constexpr std::uint32_t WM_CTLCOLORBTN = 0x0135;
constexpr std::uint32_t WM_CTLCOLORSTATIC = 0x0138;
constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
constexpr std::uint32_t WM_USER = 0x0400;

// ---- window and class styles ----
constexpr std::uint32_t WS_POPUP = 0x80000000u;
constexpr std::uint32_t WS_CHILD = 0x40000000u;
constexpr std::uint32_t WS_VISIBLE = 0x10000000u;
constexpr std::uint32_t WS_DISABLED = 0x08000000u;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000u;
constexpr std::uint32_t WS_GROUP = 0x00020000u;
constexpr std::uint32_t WS_TABSTOP = 0x00010000u;
constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200u;
constexpr std::uint32_t CS_VREDRAW = 0x0001;
constexpr std::uint32_t CS_HREDRAW = 0x0002;

// ---- buttons ----
constexpr std::uint32_t BS_PUSHBUTTON = 0x0;
constexpr std::uint32_t BS_AUTOCHECKBOX = 0x3;
constexpr std::uint32_t BS_AUTO3STATE = 0x6;
constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x9;
constexpr std::uint32_t BS_TYPEMASK = 0xF;
constexpr std::uint32_t BM_GETCHECK = 0x00F0;
constexpr std::uint32_t BM_SETCHECK = 0x00F1;
constexpr std::uint32_t BST_UNCHECKED = 0;
constexpr std::uint32_t BST_CHECKED = 1;
constexpr std::uint32_t BST_INDETERMINATE = 2;
constexpr std::uint16_t BN_CLICKED = 0;

// ---- statics and edits ----
constexpr std::uint32_t SS_LEFT = 0x0;
constexpr std::uint16_t EN_CHANGE = 0x0300;

// ---- trackbar ----
constexpr std::uint32_t TBS_AUTOTICKS = 0x0001;
constexpr std::uint32_t TBM_GETPOS = WM_USER;
constexpr std::uint32_t TBM_SETPOS = WM_USER + 5;
constexpr std::uint32_t TBM_SETRANGE = WM_USER + 6;
constexpr std::uint16_t TB_THUMBPOSITION = 4;
constexpr std::uint16_t TB_ENDTRACK = 8;

// ---- showing, drawing, metrics ----
constexpr std::int32_t SW_HIDE = 0;
constexpr std::int32_t SW_SHOW = 5;
constexpr std::uint32_t RDW_INVALIDATE = 0x0001;
constexpr std::uint32_t RDW_ERASE = 0x0004;
constexpr std::uint32_t RDW_UPDATENOW = 0x0100;
constexpr std::int32_t SM_CXSCREEN = 0;
constexpr std::int32_t SM_CYSCREEN = 1;
constexpr std::int32_t WHITE_BRUSH = 0;
constexpr std::uint16_t IDC_ARROW = 32512;
constexpr std::uint16_t IDC_HAND = 32649;
constexpr std::uint32_t DEFAULT_CHARSET = 1;
constexpr std::uint32_t OUT_TT_PRECIS = 4;
constexpr std::uint32_t CLIP_DEFAULT_PRECIS = 0;
constexpr std::uint32_t DEFAULT_QUALITY = 0;
constexpr std::uint32_t DEFAULT_PITCH = 0;

// ---- window classes and windows ----
ATOM RegisterClassEx(const WNDCLASSEX* windowClass);
bool UnregisterClass(const char16_t* className, HINSTANCE instance);
HWND CreateWindowEx(std::uint32_t exStyle, const char16_t* className, const char16_t* windowName,
                    std::uint32_t style, std::int32_t x, std::int32_t y, std::int32_t width,
                    std::int32_t height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
bool DestroyWindow(HWND window);
bool ShowWindow(HWND window, std::int32_t command);
bool UpdateWindow(HWND window);
bool RedrawWindow(HWND window, const RECT* update, void* region, std::uint32_t flags);
// Returns whether the window was disabled before.
bool EnableWindow(HWND window, bool enable);
bool IsWindow(HWND window);
bool IsWindowEnabled(HWND window);
bool GetWindowRect(HWND window, RECT* rect);  // screen coordinates
std::int32_t GetSystemMetrics(std::int32_t index);
bool SetWindowText(HWND window, const char16_t* text);
// Copies at most maxCount - 1 characters and terminates; the count copied.
std::int32_t GetWindowText(HWND window, char16_t* text, std::int32_t maxCount);
std::int32_t GetClassName(HWND window, char16_t* name, std::int32_t maxCount);

// ---- messages ----
LRESULT SendMessage(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam);
bool PostMessage(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam);
// 1 with a message, 0 with the quit message, -1 on failure (the host cannot
// hand the thread another message): a loop runs while the result is above 0.
std::int32_t GetMessage(MSG* message, HWND window, std::uint32_t filterMin, std::uint32_t filterMax);
bool TranslateMessage(const MSG* message);
LRESULT DispatchMessage(const MSG* message);
void PostQuitMessage(std::int32_t exitCode);
LRESULT DefWindowProc(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam);

// ---- painting ----
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
bool EndPaint(HWND window, const PAINTSTRUCT* paint);
std::int32_t FillRect(HDC dc, const RECT* rect, HBRUSH brush);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
HFONT CreateFont(std::int32_t height, std::int32_t width, std::int32_t escapement, std::int32_t orientation,
                 std::int32_t weight, std::uint32_t italic, std::uint32_t underline, std::uint32_t strikeOut,
                 std::uint32_t charSet, std::uint32_t outPrecision, std::uint32_t clipPrecision,
                 std::uint32_t quality, std::uint32_t pitchAndFamily, const char16_t* faceName);
HBRUSH CreateSolidBrush(COLORREF color);
HGDIOBJ GetStockObject(std::int32_t object);
bool DeleteObject(HGDIOBJ object);
HCURSOR LoadCursor(HINSTANCE instance, std::uint16_t cursorId);  // a null instance: the system's
HCURSOR SetCursor(HCURSOR cursor);  // the cursor shown before

// ---- the module's resources ----
enum class ResourceType { Icon, Bitmap, Manifest, RcData };
struct Resource {
    ResourceType type;
    std::uint16_t id;
    const std::uint8_t* data;
    std::size_t size;
};
// The instance of the module this copy of the platform is linked into (what
// the process attach hands a Windows module).
HINSTANCE ThisModule();
// The module's resource table, registered by its static initialiser.
void SetModuleResources(const Resource* resources, std::size_t count);
// Null when the instance is not this module or the resource is missing.
const Resource* FindResource(HINSTANCE instance, std::uint16_t id, ResourceType type);
HICON LoadIcon(HINSTANCE instance, std::uint16_t iconId);

// ---- activation contexts ----
struct ACTCTX {
    std::uint32_t size;  // sizeof(ACTCTX)
    HINSTANCE module;    // the manifest is a resource of this module
    std::uint16_t resourceId;
};
// INVALID_HANDLE_VALUE when the manifest is missing or the host refuses it.
HANDLE CreateActCtx(const ACTCTX* context);
bool ActivateActCtx(HANDLE context, std::uintptr_t* cookie);
bool DeactivateActCtx(std::uint32_t flags, std::uintptr_t cookie);
void ReleaseActCtx(HANDLE context);

}  // namespace win
