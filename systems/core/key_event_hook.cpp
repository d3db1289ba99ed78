#include "systems/core/key_event_hook.h"

// Registered at module start; it mirrors the cockpit's keys once the
// cockpit's custom events are in place.
void SimKeyEventHook(std::uint32_t, std::uint32_t, void*) {}
