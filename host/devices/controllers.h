// The game controllers attached to the simulator's machine: each with its
// product name, instance GUID, capabilities and a joystick state that the
// run moves. A controller can be made to fail its reads.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/input.h"
#include "simhost/host.h"

namespace simhost {

class Controllers {
public:
    explicit Controllers(const std::vector<VirtualController>& configs);

    std::uint32_t Count() const { return static_cast<std::uint32_t>(devices_.size()); }
    bool Info(std::uint32_t index, input::DeviceInstance* instance, input::DeviceCaps* caps) const;
    void Acquire(std::uint32_t index, bool acquired);
    // False when the device fails its reads.
    bool State(std::uint32_t index, input::JoystickState* state) const;

    // A scenario's input; false for an unknown device, button, hat or axis.
    bool Apply(const ControllerInput& input);
    void SetReadFails(std::uint32_t index, bool fails);
    bool Acquired(std::uint32_t index) const { return index < devices_.size() && devices_[index].acquired; }

private:
    struct Device {
        VirtualController config;
        input::JoystickState state{};
        bool acquired = false;
    };
    std::vector<Device> devices_;
};

}  // namespace simhost
