// The add-on's configuration files.
#pragma once

// Axis response settings, ready-to-fly flag and afterburner detent.
void LoadAxisConfig();
