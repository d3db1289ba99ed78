/*
 * Frees what CreateConfigWindow made and clears the stored handles, so the window can be opened
 * again. It copes with a half-finished creation, as null objects are skipped.
 */
#include "configmenu/config_menu_records.h"
#include "configmenu/config_window.h"
#include "platform/winui.h"

void ReleaseConfigWindow() {
    ConfigWindow& w = g_configWindow;
    for (win::HGDIOBJ object : {w.font20, w.font28, w.whiteBrush, w.orangeBrush})
        if (object != nullptr) win::DeleteObject(object);
    w.font20 = w.font28 = w.whiteBrush = w.orangeBrush = nullptr;
    w.mainWindow = nullptr;
    // Unregistering works only once no window of the class exists.
    win::UnregisterClass(u"ZR5BPRXCM", g_menuModule.instance);
    for (auto& [id, row] : g_failureRowTable)
        row.enableBox = row.timeToFailEdit = row.failWithinEdit = row.randomRadio = row.lowRadio =
            row.highRadio = nullptr;
}
