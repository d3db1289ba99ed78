// The user's joystick and keyboard bindings.
#pragma once

void PollInput(double time);
// Module stop: the game controllers and the input object.
void ReleaseInputDevices();
