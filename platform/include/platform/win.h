// The Windows services the modules use: module loading and symbols, message
// boxes, windows by class, shell folders, the current directory, INI profile
// files, a mutex, tick counts, key state and the synthetic mouse button.
// Paths and texts stay in Windows form (backslashes, ".dll", UTF-16); the
// layer maps them.
#pragma once

#include <cstdint>

namespace win {

// ---- modules -------------------------------------------------------------
struct ModuleRecord;
using HMODULE = ModuleRecord*;

// Loads a library; a Windows path relative to the current directory, ".dll"
// read as ".so". Null when the file or its load fails.
HMODULE LoadLibrary(const char16_t* path);
bool FreeLibrary(HMODULE module);
// Finds an already loaded module by its base name without loading it or
// changing its reference count (case-insensitive, ".dll" read as ".so"):
// first among the simulator's own modules, then among loaded libraries.
bool GetModuleHandleEx(const char16_t* moduleName, HMODULE* module);
HMODULE FindLoadedModule(const char* moduleName);
void* GetProcAddress(HMODULE module, const char* name);
void* GetProcAddress(HMODULE module, std::uint16_t ordinal);
std::uintptr_t GetModuleBase(HMODULE module);
// The root version block of a simulator module: most and least significant words.
bool GetFileVersion(const char16_t* moduleName, std::uint32_t* versionMs, std::uint32_t* versionLs);

// ---- user interface --------------------------------------------------------
using HWND = void*;
constexpr std::uint32_t MB_OK = 0x0;
constexpr std::uint32_t MB_ICONERROR = 0x10;
constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
constexpr std::int32_t IDOK = 1;
std::int32_t MessageBox(HWND owner, const char16_t* text, const char16_t* caption, std::uint32_t type);
HWND FindWindow(const char16_t* className, const char16_t* windowName);
// Writes a trace text to an attached debugger (nowhere without a host).
void OutputDebugString(const char* text);

// ---- folders and files -----------------------------------------------------
enum class KnownFolder { LocalAppData, RoamingAppData };
constexpr std::uint32_t MAX_PATH = 260;
// Writes the folder (no trailing separator) into out, MAX_PATH characters.
bool GetFolderPath(KnownFolder folder, char16_t* out);
// The simulator's current directory; returns its length, or the size needed
// (with the terminator) when size is too small, 0 on failure.
std::uint32_t GetCurrentDirectory(std::uint32_t size, char16_t* buffer);

// INI profile files: case-insensitive sections and keys, defaults, and the
// result truncated to size - 1 characters.
std::uint32_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                      char* out, std::uint32_t size, const char* file);
std::uint32_t GetPrivateProfileString(const char16_t* section, const char16_t* key,
                                      const char16_t* defaultValue, char16_t* out, std::uint32_t size,
                                      const char16_t* file);
std::int32_t GetPrivateProfileInt(const char* section, const char* key, std::int32_t defaultValue,
                                  const char* file);
bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* file);
bool WritePrivateProfileString(const char16_t* section, const char16_t* key, const char16_t* value,
                               const char16_t* file);

// ---- synchronisation and time ----------------------------------------------
using HANDLE = void*;
constexpr std::uint32_t INFINITE = 0xFFFFFFFFu;
constexpr std::uint32_t WAIT_OBJECT_0 = 0;
constexpr std::uint32_t WAIT_TIMEOUT = 0x102;
constexpr std::uint32_t WAIT_FAILED = 0xFFFFFFFFu;
HANDLE CreateMutex();  // unnamed, not owned; recursive for its owner
std::uint32_t WaitForSingleObject(HANDLE handle, std::uint32_t milliseconds);
bool ReleaseMutex(HANDLE handle);
bool CloseHandle(HANDLE handle);
std::uint32_t GetTickCount();        // process clock, milliseconds
std::uint64_t GetTickCount64();
void Sleep(std::uint32_t milliseconds);
// The calendar clock (crt::time) broken down: in UTC, or in the local time
// zone (the process's TZ). Whole seconds; milliseconds are 0.
struct SystemTime {
    std::uint16_t year, month, dayOfWeek, day, hour, minute, second, milliseconds;
};
void GetSystemTime(SystemTime* time);
void GetLocalTime(SystemTime* time);

// ---- GDI+ ------------------------------------------------------------------
// Starts the imaging library for the process (nothing here draws with it).
bool GdiplusStartup(std::uintptr_t* token);

// ---- keyboard and mouse ------------------------------------------------------
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
// Bit 15 set while the key is down.
std::int16_t GetAsyncKeyState(int virtualKey);
// A synthetic left mouse button press (true) or release (false).
void SendMouseButton(bool down);

}  // namespace win
