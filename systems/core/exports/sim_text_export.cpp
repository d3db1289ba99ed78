// SimText: an advisory text on the simulator's screen, in white, for the
// given seconds. The text ends at its first zero within the byte count, so
// a count larger than the text never reads past it.
#include <cstring>

#include "interface/sys_exports.h"
#include "platform/simconnect.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

// No case of the dispatcher follows the text's notifications.
constexpr std::uint32_t kTextEvent = 2;

std::uint32_t TextBytes(const char* text, int byteCount) {
    if (text == nullptr || byteCount <= 0) return 0;
    const auto count = static_cast<std::size_t>(byteCount);
    const void* end = std::memchr(text, 0, count);
    return static_cast<std::uint32_t>(end != nullptr ? static_cast<const char*>(end) - text + 1 : count);
}

}  // namespace

int SimText(const char* text, int byteCount, int seconds) {
    return simconnect::Text(g_lifeCycle.simConnect, simconnect::TextType::PRINT_WHITE,
                            static_cast<float>(seconds), kTextEvent, TextBytes(text, byteCount), text);
}
