// The steps of ProcessBoundCommands, each in its own file.
#pragma once

// The take-off trim button (command 14): held while its controller binding
// says so, with TO_TRIM set every call while held.
void ProcessTakeOffTrimButton();
// The left mouse button (command 23): a click per trigger, or pressed and
// released with a following controller binding.
void ProcessMouseButton();
// CABIN_PRESS from the cabin pressure schedule and the canopies; now on
// the simulation clock, or on the process clock while paused.
void UpdateCabinAltitude(double now);
