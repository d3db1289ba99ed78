// The host's window system as the platform layer reaches it: the second
// half of the services table (HostServices::windows). Every function takes
// the host's context first; texts are UTF-16.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/winui.h"

namespace platform {

// Carries what win::CreateWindowEx takes, so that a call crosses to the host as one pointer. That
// function's last argument, param, has no field here.
struct CreateWindowArgs {
    std::uint32_t exStyle;
    const char16_t* className;
    const char16_t* windowName;
    std::uint32_t style;
    std::int32_t x, y, width, height;
    win::HWND parent;  // a child's parent, or a pop-up's owner
    // win::ControlId makes this value from a number: ControlId(7) is a pointer whose value is 7,
    // so for a child it must not be dereferenced.
    win::HMENU menu;   // a child's control id
    win::HINSTANCE instance;
};

// The arguments of win::CreateFont in the same order. Brace initialisation fills them by position,
// so moving a field silently changes the meaning of such a call.
struct FontArgs {
    std::int32_t height, width, escapement, orientation, weight;
    std::uint32_t italic, underline, strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily;
    const char16_t* faceName;
};

// Plain function pointers found by their offset: host and module must be built with the same order
// and signatures, and a slot put in the middle shifts the ones after it.
struct WindowServices {
    // ---- classes and windows ----
    win::ATOM (*register_class)(void* ctx, const win::WNDCLASSEX* windowClass);
    bool (*unregister_class)(void* ctx, const char16_t* className, win::HINSTANCE instance);
    win::HWND (*create_window)(void* ctx, const CreateWindowArgs* args);
    bool (*destroy_window)(void* ctx, win::HWND window);
    bool (*show_window)(void* ctx, win::HWND window, std::int32_t command);
    bool (*update_window)(void* ctx, win::HWND window);
    // Carries the RDW_ flags but no rectangle or region, so those two arguments of
    // win::RedrawWindow have no way through this slot.
    bool (*redraw_window)(void* ctx, win::HWND window, std::uint32_t flags);
    bool (*enable_window)(void* ctx, win::HWND window, bool enable);
    bool (*is_window)(void* ctx, win::HWND window);
    bool (*is_window_enabled)(void* ctx, win::HWND window);
    bool (*get_window_rect)(void* ctx, win::HWND window, win::RECT* rect);
    std::int32_t (*get_system_metrics)(void* ctx, std::int32_t index);
    std::int32_t (*get_class_name)(void* ctx, win::HWND window, char16_t* name, std::int32_t maxCount);

    // ---- messages ----
    win::LRESULT (*send_message)(void* ctx, win::HWND window, std::uint32_t message, win::WPARAM wParam,
                                 win::LPARAM lParam);
    // Posting returns before the window procedure has run, so memory that wParam or lParam points
    // to has to outlive the call.
    bool (*post_message)(void* ctx, win::HWND window, std::uint32_t message, win::WPARAM wParam,
                         win::LPARAM lParam);
    // A count rather than a bool, which leaves room for the -1 of win::GetMessage. A loop that
    // only tests for non-zero would go on after a failure.
    std::int32_t (*get_message)(void* ctx, win::MSG* message);
    win::LRESULT (*dispatch_message)(void* ctx, const win::MSG* message);
    void (*post_quit_message)(void* ctx, std::int32_t exitCode);
    win::LRESULT (*def_window_proc)(void* ctx, win::HWND window, std::uint32_t message, win::WPARAM wParam,
                                    win::LPARAM lParam);

    // ---- painting ----
    win::HDC (*begin_paint)(void* ctx, win::HWND window, win::PAINTSTRUCT* paint);
    // Closes what begin_paint opened, with the same PAINTSTRUCT; the device context is not to be
    // used afterwards.
    bool (*end_paint)(void* ctx, win::HWND window, const win::PAINTSTRUCT* paint);
    std::int32_t (*fill_rect)(void* ctx, win::HDC dc, const win::RECT* rect, win::HBRUSH brush);
    win::COLORREF (*set_text_color)(void* ctx, win::HDC dc, win::COLORREF color);
    win::COLORREF (*set_bk_color)(void* ctx, win::HDC dc, win::COLORREF color);
    win::HFONT (*create_font)(void* ctx, const FontArgs* font);
    win::HBRUSH (*create_solid_brush)(void* ctx, win::COLORREF color);
    win::HGDIOBJ (*get_stock_object)(void* ctx, std::int32_t object);
    // Ends fonts and brushes made by create_font and create_solid_brush. Objects from
    // get_stock_object belong to the system and need no delete.
    bool (*delete_object)(void* ctx, win::HGDIOBJ object);
    win::HCURSOR (*load_system_cursor)(void* ctx, std::uint16_t cursorId);
    // An icon from a module's icon resource (PNG bytes); the same bytes give the same icon.
    win::HICON (*load_icon)(void* ctx, const std::uint8_t* image, std::size_t size);

    // ---- activation contexts ----
    win::HANDLE (*create_activation_context)(void* ctx, const char* manifest, std::size_t size);
    // Fills the cookie that deactivate_activation_context takes back, so the caller keeps it until
    // then.
    bool (*activate_activation_context)(void* ctx, win::HANDLE context, std::uintptr_t* cookie);
    bool (*deactivate_activation_context)(void* ctx, std::uintptr_t cookie);
    void (*release_activation_context)(void* ctx, win::HANDLE context);

    // ---- the mouse cursor ----
    win::HCURSOR (*set_cursor)(void* ctx, win::HCURSOR cursor);  // the cursor shown before
};

}  // namespace platform
