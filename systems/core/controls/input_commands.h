// The edge and level tests of the bound commands over the input state:
// a command reaches its bound state on its controller (with the bound
// Ctrl, Alt and Shift state) or through its key.
#pragma once

#include <cstdint>

// True once each time the command's controller input reaches its bound
// state with the bound modifiers, or once per press of its key.
bool IsInputCommandTriggered(int command);
// Held (or, for a toggling binding, the latch that each trigger flips).
bool IsInputCommandActive(int command);

bool HasControllerBinding(int command);
bool HasControllerOrKey(int command);
// A controller binding whose every trigger flips the command's latch
// (toggle flag 1), rather than one that follows its input.
bool BindingToggles(int command);
// The command's controller input as the steps that follow it compare it
// with the last value seen: 1 while its button or second button is
// pressed, else 0, or its hat's value.
std::int32_t ControllerValue(int command);
// The modifier keys as the command's binding requires them.
bool ModifiersMatch(int command);
// The controller input in its bound state, with the bound modifiers.
bool ControllerInBoundState(int command);
// True when the command has a controller binding whose input moved since it
// was last seen, with the bound modifiers; the last value seen then takes it.
bool TakeControllerChange(int command);
// How a bound command moves a two-position cockpit switch: a key or a
// toggling binding flips it at each trigger; a following binding sets it
// whenever its control moves, on while the control is in its bound state
// (or else the command's key is held).
enum class SwitchMove { None, Flip, On, Off };
SwitchMove BoundSwitchMove(int command);
