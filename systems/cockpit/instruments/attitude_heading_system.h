// The attitude and heading instruments of both seats, with the clocks.
#pragma once

// Per frame, after both standby attitude indicators; now in simulation seconds.
void UpdateAttitudeHeadingSystem(double now);
