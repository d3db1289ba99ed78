// The add-on's configuration files, the initial cockpit state they set
// and the Add-ons menu commands.
#pragma once

// Module start: the axis response settings, the ready-to-fly flag and the
// afterburner detent.
void LoadAxisConfig();
// The trim-slider settings for the flight model and the flag of CustomInput 1.
void LoadMiscSettings();
// Called on every simulation frame while ZR5B_mod is bound; acts on its first call only.
void ApplyInitialCockpitState();
// The Add-ons menu commands, event ids 49 to 56.
void OnAddonMenuCommand(int eventId);
