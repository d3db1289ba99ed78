// The input object and the game controllers it finds.
#pragma once

// Creates the input object and every attached controller's device, acquired,
// then reads the controllers' binding files.
void InitDirectInput();
// Module stop: each controller's device unacquired and released, then the
// input object, each once; the pointers are cleared.
void ReleaseInputDevices();
