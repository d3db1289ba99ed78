// The 59 keyboard keys the module captures while "Tab" is held. "Tab" is
// mapped in input group 0, which is always on, so it never reaches the
// simulator; its key down turns input group 1 (every other key) on and its
// key up turns it off again (see the dispatcher's group-1 handling).
#include <initializer_list>

#include "systems/core/connection/connection_setup.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

constexpr const char* kKeys[] = {
    "Backspace",  "Tab",        "Space",       "Num_Del",    "0",          "1",          "2",
    "3",          "4",          "5",           "6",          "7",          "8",          "9",
    "A",          "B",          "C",           "D",          "E",          "F",          "G",
    "H",          "I",          "J",           "K",          "L",          "M",          "N",
    "O",          "P",          "Q",           "R",          "S",          "T",          "U",
    "V",          "W",          "X",           "Y",          "Z",          "vk_numpad0", "vk_numpad1",
    "vk_numpad2", "vk_numpad3", "vk_numpad4",  "vk_numpad5", "vk_numpad6", "vk_numpad7", "vk_numpad8",
    "vk_numpad9", "VK_ADD",     "VK_SUBTRACT", "VK_DECIMAL", "VK_DIVIDE",  "VK_PLUS",    "VK_MINUS",
    "VK_PERIOD",  "VK_SLASH",   "Enter",
};
static_assert(sizeof kKeys / sizeof kKeys[0] == 59);

constexpr std::uint32_t kTabKey = 1;

}  // namespace

void MapKeyboardKeys() {
    simconnect::HANDLE sc = g_lifeCycle.simConnect;
    constexpr std::uint32_t kCount = sizeof kKeys / sizeof kKeys[0];
    for (std::uint32_t k = 0; k < kCount; ++k) {
        const std::uint32_t down = scid::kKeyDownBase + k;
        const std::uint32_t up = scid::kKeyUpBase + k;
        const bool tab = k == kTabKey;
        const std::uint32_t group = tab ? scid::kGroupTab : scid::kGroupKeys;
        for (std::uint32_t id : {down, up}) {
            simconnect::MapClientEventToSimEvent(sc, id, "");
            simconnect::AddClientEventToNotificationGroup(sc, group, id, true);
        }
        simconnect::MapInputEventToClientEvent(sc, tab ? scid::kInputTab : scid::kInputKeys, kKeys[k], down,
                                               0, up, 0, true);
    }
    for (std::uint32_t group : {scid::kGroupTab, scid::kGroupKeys})
        simconnect::SetNotificationGroupPriority(sc, group, simconnect::GROUP_PRIORITY_HIGHEST_MASKABLE);
    simconnect::SetInputGroupState(sc, scid::kInputTab, static_cast<std::uint32_t>(simconnect::State::ON));
    simconnect::SetInputGroupState(sc, scid::kInputKeys, static_cast<std::uint32_t>(simconnect::State::OFF));
    for (std::uint32_t group : {scid::kInputTab, scid::kInputKeys})
        simconnect::SetInputGroupPriority(sc, group, simconnect::GROUP_PRIORITY_HIGHEST_MASKABLE);
}
