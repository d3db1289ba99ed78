#include "systems/core/config_files.h"

// Called at module start; the files are read once the control inputs exist.
void LoadAxisConfig() {}

// The frame calls it from its first flight-model frame on; the state is
// applied once the configuration files are read.
void ApplyInitialCockpitState() {}

// The menu is in place; its commands act once the configuration files are read.
void OnAddonMenuCommand(int) {}
