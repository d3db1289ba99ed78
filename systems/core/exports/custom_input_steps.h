// The steps of CustomInput that follow bound commands.
#pragma once

#include <cstdint>

// Bound command 1: the steering latch (key or toggling binding) or the
// controller input as it stands (following binding).
double SteeringInput();
// The speed-brake state from bound commands 6, 7 and 8 (speedbrake of the
// control inputs).
void UpdateSpeedBrake();
// An engine flag follows its command's controller binding when that
// binding follows its input (toggle flag 0); otherwise it is left alone.
void FollowEngineFlagBinding(int command, std::int32_t& flag);
