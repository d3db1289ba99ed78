// Game controllers as the modules poll them (a DirectInput 8 style device
// model): enumerate, create a device, acquire, poll and read the 272-byte
// extended joystick state, release.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

namespace input {

using platform::Guid;
using platform::Result;

// The extended joystick state: axes, sliders, 4 hats, 128 buttons, then the
// velocity, acceleration and force axes.
struct JoystickState {
    std::int32_t lX, lY, lZ, lRx, lRy, lRz;
    std::int32_t rglSlider[2];
    std::uint32_t rgdwPOV[4];
    std::uint8_t rgbButtons[128];
    std::int32_t lVX, lVY, lVZ, lVRx, lVRy, lVRz;
    std::int32_t rglVSlider[2];
    std::int32_t lAX, lAY, lAZ, lARx, lARy, lARz;
    std::int32_t rglASlider[2];
    std::int32_t lFX, lFY, lFZ, lFRx, lFRy, lFRz;
    std::int32_t rglFSlider[2];
};
static_assert(sizeof(JoystickState) == 272);
static_assert(offsetof(JoystickState, rgdwPOV) == 32);
static_assert(offsetof(JoystickState, rgbButtons) == 48);

struct DeviceInstance {
    Guid instanceGuid;
    char16_t productName[260];
};

struct DeviceCaps {
    std::uint32_t axes;
    std::uint32_t buttons;
    std::uint32_t povs;
};

constexpr std::uint32_t kDirectInputVersion = 0x0800;
constexpr std::uint32_t DISCL_NONEXCLUSIVE = 0x2;
constexpr std::uint32_t DISCL_BACKGROUND = 0x8;
constexpr Result kInputLost = static_cast<Result>(0x8007001Eu);
constexpr Result kNotAcquired = static_cast<Result>(0x8007000Cu);

class Device {
public:
    virtual Result GetCapabilities(DeviceCaps* caps) = 0;
    virtual Result SetExtendedJoystickFormat() = 0;
    virtual Result SetCooperativeLevel(void* window, std::uint32_t flags) = 0;
    virtual Result Acquire() = 0;
    virtual Result Unacquire() = 0;
    virtual Result Poll() = 0;
    virtual Result GetDeviceState(std::uint32_t size, void* state) = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~Device() = default;
};

// Return true to go on enumerating.
using EnumDevicesCallback = bool (*)(const DeviceInstance* device, void* context);

class DirectInput {
public:
    virtual Result EnumGameControllers(EnumDevicesCallback callback, void* context) = 0;
    virtual Result CreateDevice(const Guid& instanceGuid, Device** device) = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~DirectInput() = default;
};

Result DirectInput8Create(std::uint32_t version, DirectInput** directInput);

}  // namespace input
