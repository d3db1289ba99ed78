/*
 * Finds the fields of an event kind in a fixed table, by a linear search for the exact name. The
 * table is built on the first call and lives until the program ends, so a returned pointer stays
 * valid. An entry has to list what the recorded events carry: "check" names the four fields
 * CheckEvent always writes and the two it adds for a window.
 */
#include "host/scenario/event_kinds.h"

#include <utility>

namespace simhost::scenario {

const std::vector<std::string_view>* EventKindFields(std::string_view kind) {
    static const std::pair<std::string_view, std::vector<std::string_view>> kKinds[] = {
        {"module", {"name", "phase"}},
        {"key_event", {"id", "value", "name"}},
        {"simconnect_set", {"definition", "variable", "unit", "value"}},
        {"client_data", {"area", "offset", "size", "writer"}},
        {"text", {"text", "bytes", "seconds"}},
        {"message_box", {"text", "caption", "buttons"}},
        {"sound", {"file", "action", "slot", "handle", "position", "volume", "wav"}},
        {"menu", {"text", "id", "action"}},
        {"image", {"file", "what"}},
        {"check", {"ok", "what", "got", "expected", "during", "at"}},
        {"frame_error", {"what", "writer", "variable"}},
        {"debug_output", {"text"}},
        {"window", {"action", "title"}},
        {"system_state", {"state", "value", "client"}},
        {"cursor", {"cursor"}},
    };
    for (const auto& [name, fields] : kKinds)
        if (name == kind) return &fields;
    return nullptr;
}

}  // namespace simhost::scenario
