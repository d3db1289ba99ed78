// The cockpit's custom events: the numbers that the 3-D cockpit posts into
// L:LVEVENT when the pilot clicks a control.
#pragma once

inline constexpr int kCustomEventBase = 0x11000;
inline constexpr int kCustomEventLast = 0x11127;

// Steps an L:var within its limits or calls the control's action; a number
// outside the range, or one without a control, does nothing. `release` is
// set for the release of a mouse click.
void HandleCustomEvent(int event, bool release);
