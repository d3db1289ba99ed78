// Module start: the mutex, the connection with its Add-ons menu item, the
// settings variables, then the settings file, so that a saved
// configuration is in force before the first flight-model frame.
#include "configmenu/config_menu_records.h"
#include "configmenu/module_life_cycle.h"
#include "configmenu/settings_file.h"
#include "platform/simconnect.h"
#include "platform/win.h"

namespace {
constexpr const char* kClientName = "ZR-5B PRX Configuration Menu";
constexpr const char* kMenuItem = "ZR-5B PRX Configuration Menu";
}  // namespace

void ModuleInit() {
    MenuModule& m = g_menuModule;
    m.mutex = win::CreateMutex();

    simconnect::HANDLE connection = nullptr;
    if (platform::Succeeded(simconnect::Open(&connection, kClientName, nullptr, 0, nullptr, 0))) {
        m.simConnect = connection;
        simconnect::MapClientEventToSimEvent(connection, kMenuEvent, "");
        simconnect::MenuAddItem(connection, kMenuItem, kMenuEvent, 0);
        simconnect::CallDispatch(connection, ConfigMenuDispatch, nullptr);
    }

    RegisterSettingsVariables();
    LoadSettings();
}
