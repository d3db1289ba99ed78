// The add-on's configuration folder, where the user's choices live: the
// local application-data folder followed by "\QENTA\Configurations\ZR5B\".
#pragma once

#include <cstddef>
#include <string>

// The Windows path of a file in the folder; empty when the application-data
// folder cannot be found.
std::string ConfigFilePath(const char* fileName);
// Reads up to size bytes from the start of a file in the folder: the count
// read, -1 when there is no such file to open.
long ReadConfigFilePrefix(const char* fileName, void* buffer, std::size_t size);
