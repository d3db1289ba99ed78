#include "systems/core/config_files.h"

// Called at module start; the files are read once the control inputs exist.
void LoadAxisConfig() {}
