// The module-wide records of the control inputs: the pilot's controls as the
// intercepted events left them, and the input state of the 29 bound
// commands: their keyboard side, which the dispatcher feeds, the game
// controllers, the binding each command has on one of them, and what the
// edge and level tests remember per command.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/input.h"

// The pilot's control inputs as the intercepted events left them, and the
// key-brake ramp's state. Kept across module stops.
struct ControlInputs {
    std::int32_t throttle[4] = {-16383, -16383, -16383, -16383};  // -16383 idle .. 16383 full, engines 1-4
    std::int32_t elevator = 0;
    std::int32_t aileron = 0;
    std::int32_t rudder = 0;
    std::int32_t brake[2] = {-16383, -16383};  // left, right: -16383 released .. 16383 full
    double afterburnerDetent = 85.0;           // lever percent where the afterburner range begins
    std::int32_t speedbrake = 0;               // -1, 0 or 1
    std::int32_t keyBrakeCount[2] = {0, 0};    // BRAKES key events counted
    std::int32_t keyBrakeTaken[2] = {0, 0};    // the count already ramped
    double keyBrakeStamp[2] = {-1.0, -1.0};    // simulation time of the last ramp step; -1.0 idle
    std::uint8_t brakeAxisActive = 0;          // 1 after a brake axis event, 0 after a BRAKES key event
    double pitchNull = 0.0;
    double pitchResponse = 0.0;
    double rollNull = 0.0;
    double rollResponse = 0.0;
};

extern ControlInputs g_controlInputs;

// The keyboard side of the 29 bound commands, fed by the input events
// 3000 + n (key down) and 3500 + n (key up).
inline constexpr int kBoundCommands = 29;

struct KeyCommandState {
    std::uint8_t held[kBoundCommands] = {};
    std::uint8_t taken[kBoundCommands] = {};   // the held value already taken by the edge test
    std::uint8_t hasKey[kBoundCommands] = {};  // keyboard.cfg binds a key to the command
};

extern KeyCommandState g_keyCommands;

inline constexpr int kMaxJoysticks = 32;
inline constexpr std::uint16_t kNoController = 0xFFFF;

// One record of a controller's binding file, as the file holds it.
struct BindingFileRecord {
    std::int16_t command;  // 1 to 29: command number + 1
    std::uint8_t kind;     // 0 button, any other value hat switch
    std::uint8_t reserved0;
    std::int16_t button;  // counted from 1; for a hat, the hat index
    std::int16_t second;  // second button, counted from 1; 0 for none
    std::uint8_t state;   // bound button state: 255 pressed, 0 released
    std::uint8_t reserved1[3];
    std::uint32_t hatValue;         // bound hat value
    std::uint8_t toggle;            // 1: each trigger flips the command's latch; 0: it follows the input
    std::uint8_t ctrl, alt, shift;  // required (1) or forbidden (0)
    std::uint8_t axis;              // 0 none, 1 RxAxis .. 6 ZAxis, 7 Slider
    std::uint8_t reserved2[3];
};
static_assert(sizeof(BindingFileRecord) == 24);
static_assert(offsetof(BindingFileRecord, hatValue) == 12);
static_assert(offsetof(BindingFileRecord, toggle) == 16);
static_assert(offsetof(BindingFileRecord, axis) == 20);

struct InputBinding {
    std::uint16_t controller = kNoController;  // index into the joysticks
    BindingFileRecord record{};
};

struct JoystickDevice {
    char productName[260];  // as the ANSI interface names it
    platform::Guid instanceGuid;
    input::Device* device;
    std::uint32_t buttons, hats, axes;
    input::JoystickState state;  // the last polled state
    std::uint8_t hasBindingFile;
};

struct InputState {
    input::DirectInput* directInput = nullptr;
    std::int32_t joystickCount = 0;
    JoystickDevice joysticks[kMaxJoysticks] = {};
    InputBinding bindings[kBoundCommands];
    // The last controller value seen by the steps that follow a control's
    // changes (1 pressed, 0 released, or the hat's value), and apart from it
    // the last value the edge test saw on the bound state's scale (255 for
    // a pressed button), so that neither test takes the other's value for a
    // change.
    std::int32_t lastValue[kBoundCommands] = {};
    std::int32_t lastTriggerValue[kBoundCommands] = {};
    std::int32_t toggleLatch[kBoundCommands] = {};  // flipped by the level test of toggling bindings
    std::uint8_t ctrl = 0, alt = 0, shift = 0;      // the modifier keys as the last poll found them
    double firstCallMarker = -1.0;                  // -1.0 until the first poll
};

extern InputState g_input;

// The clocks the bound commands run on: the simulation clock in the frame,
// the process clock in whole seconds while paused.
enum class CommandClock : std::uint8_t { None, Simulation, Process };

// What the bound commands of no other component keep between calls.
struct BoundCommandState {
    double cabinLastNow = 0.0;                     // the time of the cabin model's last call
    CommandClock cabinClock = CommandClock::None;  // the clock of that call
};

extern BoundCommandState g_boundCommands;
