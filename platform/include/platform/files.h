// Whole-file access for the modules' configuration and data files. Paths are
// Windows paths (backslashes); relative ones start at the current directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace files {

// The native path of a Windows path.
std::string NativePath(const char16_t* windowsPath);
std::string NativePath(const char* windowsPath);

// Reads the whole file; false when it cannot be opened or read.
bool ReadAll(const std::string& windowsPath, std::vector<std::uint8_t>& out);
// Reads up to size bytes from the start; the count read, -1 when the file cannot be opened.
long ReadPrefix(const std::string& windowsPath, void* buffer, std::size_t size);
// Replaces the file: writes NAME.tmp beside it (created anew, after a stale
// one of an interrupted write is removed), flushes it to disk, renames it
// over the old one and flushes the folder, so an interrupted write never
// loses the old contents and leaves nothing but NAME.tmp behind. Every
// rewrite of a settings or configuration file goes through here.
bool WriteAll(const std::string& windowsPath, const void* data, std::size_t size);
bool Exists(const std::string& windowsPath);
// Creates the folder and every missing parent.
bool CreateDirectories(const std::string& windowsPath);

}  // namespace files
