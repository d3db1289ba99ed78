// The numbers of the systems module's SimConnect connection: event, group,
// data-definition, request and client-data ids. ZR5B_mod writes through the
// data definitions 100 to 287 by number, so none of these ever change.
#pragma once

#include <cstdint>

namespace scid {

// System events.
constexpr std::uint32_t kEventSimStart = 0;
constexpr std::uint32_t kEventSimStop = 1;
constexpr std::uint32_t kEventPause = 3;
constexpr std::uint32_t kEventView = 4;
constexpr std::uint32_t kEventSound = 5;
constexpr std::uint32_t kEventPositionChanged = 6;
constexpr std::uint32_t kEventCrashReset = 7;
constexpr std::uint32_t kEventObjectAdded = 57;
constexpr std::uint32_t kEventObjectRemoved = 58;

// Client events 8 to 47, mapped to the simulator's flight-control events.
constexpr std::uint32_t kLastAxisEvent = 15;  // 8 to 15: the axes, masked only with ZR5B_mod
constexpr std::uint32_t kAllLightsToggle = 42;

// The Add-ons menu and the ids its commands arrive with.
constexpr std::uint32_t kMenuItem = 48;
constexpr std::uint32_t kFirstMenuCommand = 49;
constexpr std::uint32_t kLastMenuCommand = 56;

// Keyboard input events: key down 1000 + k, key up 1100 + k.
constexpr std::uint32_t kKeyDownBase = 1000;
constexpr std::uint32_t kKeyUpBase = 1100;
constexpr std::uint32_t kTabDown = 1001;

// Bound commands from keyboard.cfg: key down 3000 + n, key up 3500 + n.
constexpr std::uint32_t kCommandDownBase = 3000;
constexpr std::uint32_t kCommandUpBase = 3500;
// Bound commands from the controllers' binding files: down 4000 + n, up
// 5000 + n; mapped only so that the simulator does not act on the input.
constexpr std::uint32_t kControllerDownBase = 4000;
constexpr std::uint32_t kControllerUpBase = 5000;

// Notification groups.
constexpr std::uint32_t kGroupTab = 1;
constexpr std::uint32_t kGroupKeys = 2;
constexpr std::uint32_t kGroupCommandDown = 3;
constexpr std::uint32_t kGroupCommandUp = 4;
constexpr std::uint32_t kGroupControllerModified = 5;  // controller bindings with Ctrl, Alt or Shift
constexpr std::uint32_t kGroupControllerPlain = 6;     // controller bindings without
constexpr std::uint32_t kGroupFlightControls = 7;
constexpr std::uint32_t kGroupAllLights = 8;

// Input groups.
constexpr std::uint32_t kInputTab = 0;
constexpr std::uint32_t kInputKeys = 1;
constexpr std::uint32_t kInputCommandKeys = 2;         // keyboard.cfg
constexpr std::uint32_t kInputControllerModified = 3;  // on only while a modifier key is held
constexpr std::uint32_t kInputControllerPlain = 4;

// Data definitions.
constexpr std::uint32_t kDefFrame = 0;
constexpr std::uint32_t kDefTraffic = 4;
constexpr std::uint32_t kDefContact = 5;  // a tracked aircraft's position and COM 2 standby
constexpr std::uint32_t kDefFrontAltimeter = 7;  // KOHLSMAN SETTING MB:2, inHg
constexpr std::uint32_t kDefRearAltimeter = 8;   // KOHLSMAN SETTING MB:3, inHg

// Requests.
constexpr std::uint32_t kRequestSimFrame = 1;
constexpr std::uint32_t kRequestVisualFrame = 2;
constexpr std::uint32_t kRequestSquawkFlag0 = 3;
constexpr std::uint32_t kRequestSquawkFlag1 = 4;
constexpr std::uint32_t kRequestQdrx = 5;
constexpr std::uint32_t kRequestPrxQdrx = 6;
constexpr std::uint32_t kRequestTraffic = 12;
constexpr std::uint32_t kRequestContactBase = 100000;  // + object id
constexpr std::uint32_t kRequestContactLast = 499999;
constexpr std::uint32_t kTrafficRadiusM = 190000;

// Client-data areas and their definitions.
constexpr std::uint32_t kAreaSquawkBox = 0;
constexpr std::uint32_t kAreaQdrx = 1;
constexpr std::uint32_t kAreaPrxQdrx = 2;
constexpr std::uint32_t kClientDefSquawkFlag0 = 0;
constexpr std::uint32_t kClientDefSquawkFlag1 = 1;
constexpr std::uint32_t kClientDefTransponder = 2;  // "SquawkBox Data" byte 17
constexpr std::uint32_t kClientDefIdent = 3;        // "SquawkBox Data" byte 19
constexpr std::uint32_t kClientDefQdrx = 4;
constexpr std::uint32_t kClientDefPrxQdrx = 5;

}  // namespace scid
