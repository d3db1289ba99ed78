// Module-wide records of the configuration menu: the module's handles, the
// ids of the settings variables, the failure rows and the configuration
// window's handles, fonts and brushes.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/gauge.h"
#include "platform/simconnect.h"
#include "platform/winui.h"

// ---- the settings variables ----

// The six option flags after REALISM, in the order of the settings file and
// of the window's boxes, with each box's control id and place (x, y, width).
constexpr int kOptionFlagCount = 6;
struct OptionFlag {
    const char* name;
    const char16_t* label;
    std::int32_t controlId;
    std::int32_t x, y, width;
};
extern const OptionFlag kOptionFlags[kOptionFlagCount];
constexpr const char* kRealismName = "REALISM";

// The ids of the seven option variables, kept from registration.
struct OptionIds {
    gauge::ID realism;
    gauge::ID flags[kOptionFlagCount];
};
extern OptionIds g_optionIds;

// One failure-capable system: its row of the window and its three variables.
struct FailureRow {
    std::u16string displayName;
    std::string optName, timeName, lvlName;
    gauge::ID optId, timeId, lvlId;
    // Null while the window does not exist.
    win::HWND enableBox, timeToFailEdit, failWithinEdit, randomRadio, lowRadio, highRadio;
};
// By the row's control id, 12 to 22 in the order of the failure systems.
using FailureRowTable = std::map<std::int32_t, FailureRow>;
constexpr std::int32_t kFirstRowId = 12;
constexpr std::int32_t kLastRowId = 22;

// The 11 systems in their fixed order: control id, display name, prefix.
struct FailureSystem {
    std::int32_t controlId;
    const char16_t* displayName;
    const char* prefix;
};
constexpr int kFailureSystemCount = 11;
extern const FailureSystem kFailureSystems[kFailureSystemCount];

// Made empty when the module loads and released when it unloads.
FailureRowTable& InitFailureRowTable();
extern FailureRowTable& g_failureRowTable;

// ---- the configuration window ----
constexpr std::int32_t kCancelId = 1;
constexpr std::int32_t kApplyId = 2;
constexpr std::int32_t kSaveId = 3;
constexpr std::int32_t kFullRealismId = 4;
constexpr win::COLORREF kOrange = 0x000483E5;  // RGB 229, 131, 4
constexpr win::COLORREF kWhite = 0x00FFFFFF;
constexpr win::COLORREF kBlack = 0x00000000;

struct ConfigWindow {
    win::HWND window;
    win::HWND mainWindow;  // the simulator's, the window's owner
    win::HWND trackbar;
    win::HWND optionBoxes[kOptionFlagCount];
    win::HWND buttons[4];      // Cancel, Set to Full Realism, Save, Apply
    win::HWND title;           // "Failures"
    win::HWND headings[5];     // "Overall Realism", then the four column headings
    win::HWND scaleLabels[3];  // "No Failures", "Realistic", "Poor Maintenance"
    win::HFONT font20, font28;
    win::HBRUSH whiteBrush, orangeBrush;
};
extern ConfigWindow g_configWindow;

// ---- the module ----
// The connection handle before it is opened and after it is closed: the
// invalid handle value, all bits set.
inline simconnect::HANDLE NoConnection() { return reinterpret_cast<simconnect::HANDLE>(~std::uintptr_t{0}); }
constexpr std::uint32_t kMenuEvent = 0;
constexpr std::uint32_t kDialogModeRequest = 0;

struct MenuModule {
    win::HINSTANCE instance;
    simconnect::HANDLE simConnect = NoConnection();
    win::HANDLE mutex;   // guards the modal run
    bool dialogRunning;  // the modal run is under way
    bool stopDeferred;   // module stop came during the modal run: it ends after the run
};
// Defined with DllMain, which fills it as the module loads.
extern MenuModule g_menuModule;
