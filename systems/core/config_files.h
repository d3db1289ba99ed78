// The add-on's configuration files, the initial cockpit state they set
// and the Add-ons menu commands.
#pragma once

// Axis response settings, ready-to-fly flag and afterburner detent.
void LoadAxisConfig();
// Called on every simulation frame while ZR5B_mod is bound; acts on its first call only.
void ApplyInitialCockpitState();
// The Add-ons menu commands, event ids 49 to 56.
void OnAddonMenuCommand(int eventId);
