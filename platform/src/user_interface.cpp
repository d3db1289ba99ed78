// Message boxes, windows by class, debugger output, key state and the
// synthetic mouse button.
// Without a host a message box is printed and answered at once.
#include <cstdio>

#include "platform/text.h"
#include "platform/win.h"
#include "services.h"

namespace win {

using platform::HostServices;
using platform::detail::CallHostOr;
using platform::detail::CallHostVoid;

std::int32_t MessageBox(HWND owner, const char16_t* text, const char16_t* caption, std::uint32_t type) {
    const HostServices* s = platform::detail::Services();
    if (s != nullptr && s->message_box != nullptr) return s->message_box(s->ctx, owner, text, caption, type);
    std::fprintf(stderr, "[%s] %s\n", text::Narrow(caption).c_str(), text::Narrow(text).c_str());
    return IDOK;
}

HWND FindWindow(const char16_t* className, const char16_t* windowName) {
    return CallHostOr<&HostServices::find_window>(static_cast<void*>(nullptr), className, windowName);
}

void OutputDebugString(const char* text) {
    if (text != nullptr) CallHostVoid<&HostServices::debug_output>(text);
}

std::int16_t GetAsyncKeyState(int virtualKey) {
    return CallHostOr<&HostServices::async_key_state>(std::int16_t{0}, virtualKey);
}

void SendMouseButton(bool down) { CallHostVoid<&HostServices::send_mouse_button>(down); }

}  // namespace win
