// Module start and stop of ZT_ZR5B_PRXCM, its SimConnect dispatch
// procedure and the modal run of the configuration window.
#pragma once

#include <cstdint>

#include "platform/simconnect.h"
#include "platform/winui.h"

// What the process attach of a Windows module does: keeps its instance handle.
bool DllMain(win::HINSTANCE instance);

void ModuleInit();
void ModuleDeinit();
// Registers the seven option variables, then each system's three, keeping
// the ids (the options' in g_optionIds, the systems' in their FailureRow).
void RegisterSettingsVariables();
// The end of module stop: waits for the modal run's mutex and closes it,
// removes the menu item and closes the connection.
void ReleaseMenuModule();

void ConfigMenuDispatch(simconnect::Recv* message, std::uint32_t size, void* context);
void RunConfigDialog();
