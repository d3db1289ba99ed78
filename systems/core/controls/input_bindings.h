// The user's joystick and keyboard bindings.
#pragma once

void PollInput(double time);
// Declares the user's keyboard and controller bindings; called on OPEN.
void MapInputEvents();
// The bound commands of no other component, with the frame's time (the
// process time in whole seconds while paused).
void ProcessBoundCommands(double now);
