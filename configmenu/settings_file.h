// The settings file "PRXCM.ini" in the configuration folder: the 40
// settings variables, one KEY=value line each, CR LF line ends.
#pragma once

#include <string>

// The Windows path of the file; empty when the application-data folder is unknown.
std::string SettingsFilePath();

// Writes the current values of the 40 variables. The file is replaced as a
// whole: true once it is written in full; false when it could not be (the
// folder is missing, a write failed), and then the old file is left as it was.
bool SaveSettings();

// Sets every variable the file names; a missing or unreadable file changes nothing.
void LoadSettings();
