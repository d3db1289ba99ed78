// Module stop. Asked for while the window runs modally (from inside its
// message loop), it closes the window as Cancel does and leaves the rest to
// the dispatch procedure once the modal run has returned: the mutex and the
// connection are still in use until then.
#include "configmenu/config_menu_records.h"
#include "configmenu/module_life_cycle.h"
#include "platform/simconnect.h"
#include "platform/win.h"

void ModuleDeinit() {
    const ConfigWindow& w = g_configWindow;
    if (w.window != nullptr && win::IsWindow(w.window)) win::SendMessage(w.window, win::WM_CLOSE, 0, 0);
    if (g_menuModule.dialogRunning) {
        g_menuModule.stopDeferred = true;
        return;
    }
    ReleaseMenuModule();
}

void ReleaseMenuModule() {
    MenuModule& m = g_menuModule;
    if (m.mutex != nullptr) {
        win::WaitForSingleObject(m.mutex, win::INFINITE);
        win::CloseHandle(m.mutex);
        m.mutex = nullptr;
    }
    if (m.simConnect != NoConnection()) {
        simconnect::MenuDeleteItem(m.simConnect, kMenuEvent);
        simconnect::Close(m.simConnect);
        m.simConnect = NoConnection();
    }
}
