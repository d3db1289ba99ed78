// The modal run: the window under an activation context for version 6 of
// the common controls, the simulator's main window disabled, and a message
// loop over all of the thread's windows until the window's destruction
// posts the quit message. The simulator's own messages go through this
// loop too, so the simulation goes on meanwhile.
#include "configmenu/config_menu_records.h"
#include "configmenu/config_window.h"
#include "configmenu/module_life_cycle.h"
#include "platform/winui.h"

namespace {
constexpr std::uint16_t kManifestResource = 2;
}  // namespace

void RunConfigDialog() {
    const win::ACTCTX request{sizeof(win::ACTCTX), g_menuModule.instance, kManifestResource};
    const win::HANDLE context = win::CreateActCtx(&request);
    if (context == win::INVALID_HANDLE_VALUE) return;
    std::uintptr_t cookie = 0;
    win::ActivateActCtx(context, &cookie);

    ConfigWindow& w = g_configWindow;
    if (CreateConfigWindow() == 1) {
        win::ShowWindow(w.window, win::SW_SHOW);
        win::RedrawWindow(w.mainWindow, nullptr, nullptr,
                          win::RDW_ERASE | win::RDW_INVALIDATE | win::RDW_UPDATENOW);
        win::UpdateWindow(w.window);
        win::EnableWindow(w.mainWindow, false);
        win::MSG message{};
        while (win::GetMessage(&message, nullptr, 0, 0) > 0) {
            win::TranslateMessage(&message);
            win::DispatchMessage(&message);
        }
        win::EnableWindow(w.mainWindow, true);
    }
    // Also after a failed creation, so that the class and the brushes it
    // made do not stand in the way of the next opening.
    ReleaseConfigWindow();

    win::DeactivateActCtx(0, cookie);
    win::ReleaseActCtx(context);
}
