/*
 * Registers the settings variables and builds the failure table that the window, LoadSettings'
 * values and SaveSettings share. It must run before the window is created.
 */
#include "configmenu/config_menu_records.h"
#include "configmenu/module_life_cycle.h"

void RegisterSettingsVariables() {
    g_optionIds.realism = gauge::register_named_variable(kRealismName);
    for (int i = 0; i < kOptionFlagCount; ++i)
        g_optionIds.flags[i] = gauge::register_named_variable(kOptionFlags[i].name);

    for (const FailureSystem& system : kFailureSystems) {
        FailureRow row{};
        row.displayName = system.displayName;
        row.optName = std::string(system.prefix) + "_DMG_OPT";
        row.lvlName = std::string(system.prefix) + "_DMG_LVL";
        row.timeName = std::string(system.prefix) + "_DMG_TIME";
        row.optId = gauge::register_named_variable(row.optName.c_str());
        row.lvlId = gauge::register_named_variable(row.lvlName.c_str());
        row.timeId = gauge::register_named_variable(row.timeName.c_str());
        // The row enters with null window handles, which CreateRow fills later; a repeated
        // registration replaces the row instead of adding a second.
        g_failureRowTable.insert_or_assign(system.controlId, std::move(row));
    }
}
