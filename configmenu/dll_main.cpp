// The module's process attach: a static initialiser hands DllMain the
// module's instance when the library loads.
#include "configmenu/config_menu_records.h"
#include "configmenu/module_life_cycle.h"

MenuModule g_menuModule{};

bool DllMain(win::HINSTANCE instance) {
    g_menuModule.instance = instance;
    return true;
}

namespace {
const bool g_attached = DllMain(win::ThisModule());
}  // namespace
