/*
 * Simulates game controllers from a list set up in the constructor. Apply changes the stored state
 * of one device, and State copies that whole state out, so a reader polls the latest values and
 * does not see changes made between two polls. Info, Acquire, State and SetReadFails take device
 * indexes from 0, while ControllerInput numbers devices, buttons and hats from 1.
 */
#include "host/devices/controllers.h"

#include "host/ui/text16.h"
#include "host/world/vars/ascii.h"

namespace simhost {
namespace {
// DirectInput reports a centred hat with all bits set, as 0 is a real direction: straight ahead.
constexpr std::uint32_t kHatCentred = 0xFFFFFFFFu;
// DirectInput marks a pressed button by the high bit of its byte.
constexpr std::uint8_t kPressed = 0x80;
}  // namespace

Controllers::Controllers(const std::vector<VirtualController>& configs) {
    for (const VirtualController& c : configs) {
        Device d;
        d.config = c;
        // A zeroed state would read as every hat pushed forward, so each is centred before the
        // first poll.
        for (std::uint32_t& hat : d.state.rgdwPOV) hat = kHatCentred;
        devices_.push_back(d);
    }
}

// Either output may be null when the caller wants just the other.
bool Controllers::Info(std::uint32_t index, input::DeviceInstance* instance, input::DeviceCaps* caps) const {
    if (index >= devices_.size()) return false;
    const VirtualController& c = devices_[index].config;
    if (instance != nullptr) {
        *instance = {};
        instance->instanceGuid = c.instanceGuid;
        const std::u16string name = ToUtf16(c.name);
        // Stopping one short leaves the last character zero from the clearing above, so a long
        // name is cut but still terminated.
        for (std::size_t i = 0; i < name.size() && i + 1 < sizeof instance->productName / sizeof(char16_t); ++i)
            instance->productName[i] = name[i];
    }
    if (caps != nullptr) *caps = {c.axes, c.buttons, c.hats};
    return true;
}

void Controllers::Acquire(std::uint32_t index, bool acquired) {
    if (index < devices_.size()) devices_[index].acquired = acquired;
}

bool Controllers::State(std::uint32_t index, input::JoystickState* state) const {
    // On failure the caller's state is left untouched.
    if (index >= devices_.size() || state == nullptr || devices_[index].config.readFails) return false;
    *state = devices_[index].state;
    return true;
}

// Only State is affected: Apply goes on updating the device, so reads that work again give its
// current position.
void Controllers::SetReadFails(std::uint32_t index, bool fails) {
    if (index < devices_.size()) devices_[index].config.readFails = fails;
}

// One input may carry a button, a hat and an axis together; the hat and the axis then share the
// same value. An input that names none of them returns false.
bool Controllers::Apply(const ControllerInput& in) {
    if (in.device < 1 || static_cast<std::size_t>(in.device) > devices_.size()) return false;
    Device& d = devices_[static_cast<std::size_t>(in.device - 1)];
    bool applied = false;
    if (in.button) {
        // The fixed limit of 128 holds even when the configuration claims more buttons.
        if (*in.button < 1 || static_cast<std::uint32_t>(*in.button) > d.config.buttons || *in.button > 128) return false;
        d.state.rgbButtons[*in.button - 1] = in.down ? kPressed : 0;
        applied = true;
    }
    if (in.hat) {
        if (*in.hat < 1 || static_cast<std::uint32_t>(*in.hat) > d.config.hats || *in.hat > 4) return false;
        // A value of -1 converts to 0xFFFFFFFF, which is kHatCentred, so -1 releases the hat.
        d.state.rgdwPOV[*in.hat - 1] = static_cast<std::uint32_t>(in.value);
        applied = true;
    }
    if (in.axis) {
        std::int32_t* axis = nullptr;
        const std::string& a = *in.axis;
        if (EqualsNoCase(a, "X")) axis = &d.state.lX;
        else if (EqualsNoCase(a, "Y")) axis = &d.state.lY;
        else if (EqualsNoCase(a, "Z")) axis = &d.state.lZ;
        else if (EqualsNoCase(a, "RX")) axis = &d.state.lRx;
        else if (EqualsNoCase(a, "RY")) axis = &d.state.lRy;
        else if (EqualsNoCase(a, "RZ")) axis = &d.state.lRz;
        else if (EqualsNoCase(a, "SLIDER0")) axis = &d.state.rglSlider[0];
        else if (EqualsNoCase(a, "SLIDER1")) axis = &d.state.rglSlider[1];
        // No known axis name matched, whatever its case.
        if (axis == nullptr) return false;
        *axis = in.value;
        applied = true;
    }
    return applied;
}

}  // namespace simhost
