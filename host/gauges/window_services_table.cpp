// The window half of the gauge system's function table: every entry goes
// to the host's window system.
#include "host/host_impl.h"
#include "host/ui/text16.h"

namespace simhost {
namespace {

// The context is the one held by the main table. The GDI objects are reached through the window
// system as well, by W(c).gdi(), so windows, device contexts, fonts and brushes of one host belong
// together.
WindowSystem& W(void* ctx) { return ServedHost(ctx).windows; }

// The table takes structures by pointer and the window system by reference. Here, as in
// CreateWindowFn, DispatchMessageFn, EndPaintFn, FillRectFn and CreateFontFn, the pointer is
// dereferenced at once and has to lead to a filled structure.
win::ATOM RegisterClassFn(void* c, const win::WNDCLASSEX* cls) { return W(c).RegisterClass(*cls); }
bool UnregisterClassFn(void* c, const char16_t* name, win::HINSTANCE instance) {
    return W(c).UnregisterClass(name, instance);
}
win::HWND CreateWindowFn(void* c, const platform::CreateWindowArgs* args) { return W(c).CreateWindow(*args); }
bool DestroyWindowFn(void* c, win::HWND w) { return W(c).DestroyWindow(w); }
bool ShowWindowFn(void* c, win::HWND w, std::int32_t command) { return W(c).ShowWindow(w, command); }
bool UpdateWindowFn(void* c, win::HWND w) { return W(c).UpdateWindow(w); }
bool RedrawWindowFn(void* c, win::HWND w, std::uint32_t flags) { return W(c).RedrawWindow(w, flags); }
bool EnableWindowFn(void* c, win::HWND w, bool enable) { return W(c).EnableWindow(w, enable); }
bool IsWindowFn(void* c, win::HWND w) { return W(c).IsWindow(w); }
bool IsWindowEnabledFn(void* c, win::HWND w) { return W(c).IsWindowEnabled(w); }
bool GetWindowRectFn(void* c, win::HWND w, win::RECT* rect) { return W(c).GetWindowRect(w, rect); }
std::int32_t SystemMetricsFn(void* c, std::int32_t index) { return W(c).SystemMetrics(index); }
std::int32_t ClassNameFn(void* c, win::HWND w, char16_t* name, std::int32_t max) {
    return W(c).ClassName(w, name, max);
}
win::LRESULT SendMessageFn(void* c, win::HWND w, std::uint32_t m, win::WPARAM wp, win::LPARAM lp) {
    return W(c).SendMessage(w, m, wp, lp);
}
bool PostMessageFn(void* c, win::HWND w, std::uint32_t m, win::WPARAM wp, win::LPARAM lp) {
    return W(c).PostMessage(w, m, wp, lp);
}
std::int32_t GetMessageFn(void* c, win::MSG* message) { return W(c).GetMessage(message); }
win::LRESULT DispatchMessageFn(void* c, const win::MSG* message) { return W(c).DispatchMessage(*message); }
void PostQuitMessageFn(void* c, std::int32_t code) { W(c).PostQuitMessage(code); }
win::LRESULT DefWindowProcFn(void* c, win::HWND w, std::uint32_t m, win::WPARAM wp, win::LPARAM lp) {
    return W(c).DefWindowProc(w, m, wp, lp);
}
win::HDC BeginPaintFn(void* c, win::HWND w, win::PAINTSTRUCT* paint) { return W(c).BeginPaint(w, paint); }
bool EndPaintFn(void* c, win::HWND w, const win::PAINTSTRUCT* paint) { return W(c).EndPaint(w, *paint); }
std::int32_t FillRectFn(void* c, win::HDC dc, const win::RECT* rect, win::HBRUSH brush) {
    return W(c).FillRect(dc, *rect, brush);
}
// Sets one colour of a device context; the colour before, or CLR_INVALID for an unknown context.
win::COLORREF SetColour(void* c, win::HDC dc, win::COLORREF DeviceContext::*which, win::COLORREF color) {
    DeviceContext* d = W(c).gdi().Dc(dc);
    // This value cannot be mistaken for an earlier colour set through here, because those are cut
    // to 24 bits below.
    if (d == nullptr) return 0xFFFFFFFFu;
    // Read before the overwrite, since the caller gets the old colour back and can restore it
    // after drawing.
    const win::COLORREF before = d->*which;
    // Drops the top byte, so that only the three colour bytes are stored: 0x02FF8000 becomes
    // 0x00FF8000.
    d->*which = color & 0x00FFFFFF;
    return before;
}
// The member pointer picks the field, so text and background colour share the lookup, the mask and
// the failure value of SetColour.
win::COLORREF SetTextColorFn(void* c, win::HDC dc, win::COLORREF color) {
    return SetColour(c, dc, &DeviceContext::text, color);
}
win::COLORREF SetBkColorFn(void* c, win::HDC dc, win::COLORREF color) {
    return SetColour(c, dc, &DeviceContext::background, color);
}
// Height, weight, italic flag and face name are what the GDI side receives. The flag becomes a
// bool, so any value but 0 means italic, and the face name is turned from 16-bit text into UTF-8.
win::HFONT CreateFontFn(void* c, const platform::FontArgs* f) {
    return W(c).gdi().CreateFont({f->height, f->weight, f->italic != 0, ToUtf8(f->faceName)});
}
win::HBRUSH CreateSolidBrushFn(void* c, win::COLORREF color) { return W(c).gdi().CreateSolidBrush(color); }
win::HGDIOBJ StockObjectFn(void* c, std::int32_t object) { return W(c).gdi().StockObject(object); }
bool DeleteObjectFn(void* c, win::HGDIOBJ object) { return W(c).gdi().DeleteObject(object); }
win::HCURSOR SystemCursorFn(void* c, std::uint16_t id) { return W(c).gdi().SystemCursor(id); }
win::HCURSOR SetCursorFn(void* c, win::HCURSOR cursor) { return W(c).SetCursor(cursor); }
win::HICON LoadIconFn(void* c, const std::uint8_t* image, std::size_t size) {
    return W(c).gdi().Icon(image, size);
}
win::HANDLE CreateContextFn(void* c, const char* manifest, std::size_t size) {
    return W(c).CreateActivationContext(manifest, size);
}
// The cookie written here, and not the context handle, is what DeactivateContextFn needs to undo
// this activation. The handle itself is given back separately through ReleaseContextFn.
bool ActivateContextFn(void* c, win::HANDLE context, std::uintptr_t* cookie) {
    return W(c).ActivateActivationContext(context, cookie);
}
bool DeactivateContextFn(void* c, std::uintptr_t cookie) { return W(c).DeactivateActivationContext(cookie); }
void ReleaseContextFn(void* c, win::HANDLE context) { W(c).ReleaseActivationContext(context); }

}  // namespace

const platform::WindowServices& WindowServicesTable() {
    // Built on the first call and then shared by every host and module, which works because no
    // entry holds state of its own: the host comes in with each call. Designated initializers must
    // follow the order in which the struct declares its members, and one left out would be null.
    static const platform::WindowServices table{
        .register_class = RegisterClassFn,
        .unregister_class = UnregisterClassFn,
        .create_window = CreateWindowFn,
        .destroy_window = DestroyWindowFn,
        .show_window = ShowWindowFn,
        .update_window = UpdateWindowFn,
        .redraw_window = RedrawWindowFn,
        .enable_window = EnableWindowFn,
        .is_window = IsWindowFn,
        .is_window_enabled = IsWindowEnabledFn,
        .get_window_rect = GetWindowRectFn,
        .get_system_metrics = SystemMetricsFn,
        .get_class_name = ClassNameFn,
        .send_message = SendMessageFn,
        .post_message = PostMessageFn,
        .get_message = GetMessageFn,
        .dispatch_message = DispatchMessageFn,
        .post_quit_message = PostQuitMessageFn,
        .def_window_proc = DefWindowProcFn,
        .begin_paint = BeginPaintFn,
        .end_paint = EndPaintFn,
        .fill_rect = FillRectFn,
        .set_text_color = SetTextColorFn,
        .set_bk_color = SetBkColorFn,
        .create_font = CreateFontFn,
        .create_solid_brush = CreateSolidBrushFn,
        .get_stock_object = StockObjectFn,
        .delete_object = DeleteObjectFn,
        .load_system_cursor = SystemCursorFn,
        .load_icon = LoadIconFn,
        .create_activation_context = CreateContextFn,
        .activate_activation_context = ActivateContextFn,
        .deactivate_activation_context = DeactivateContextFn,
        .release_activation_context = ReleaseContextFn,
        .set_cursor = SetCursorFn,
    };
    // The static lives until the program ends, so MakeHostServices can store its address in any
    // number of tables.
    return table;
}

}  // namespace simhost
