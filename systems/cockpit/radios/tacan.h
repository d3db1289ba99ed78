// The TACAN receiver.
#pragma once

// Per frame, before the UHF radios; now in simulation seconds.
void UpdateTacan(double now);
