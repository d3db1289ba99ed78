// Seat and view detection from the simulator's camera.
#pragma once

// Per simulation frame while ZR5B_mod is bound, before input polling.
void UpdateCameraSeat();
