// The simulator's key-event handler of the systems module: it sees every
// key event, consuming none.
#pragma once

#include <cstdint>

void SimKeyEventHook(std::uint32_t eventId, std::uint32_t value, void* userData);
