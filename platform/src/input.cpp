// Game controllers over the host's virtual devices. Without a host the
// DirectInput object enumerates nothing and creates no device.
#include "platform/input.h"

#include <atomic>
#include <optional>

#include "platform/host_services.h"
#include "services.h"

namespace input {
namespace {

using platform::HostServices;
using platform::detail::CallHostOr;
using platform::detail::CallHostVoid;

// What one host query returns about a device: its identity for enumeration and its capabilities
// for the device object.
struct DeviceInfo {
    DeviceInstance instance;
    DeviceCaps caps;
};

// Empty when the host refuses the index or there is no host, so callers can skip that index and go
// on.
std::optional<DeviceInfo> HostDeviceInfo(std::uint32_t index) {
    DeviceInfo info{};
    if (!CallHostOr<&HostServices::input_device_info>(false, index, &info.instance, &info.caps))
        return std::nullopt;
    return info;
}

std::uint32_t HostDeviceCount() { return CallHostOr<&HostServices::input_device_count>(std::uint32_t{0}); }

// One controller, addressed by its host index. It keeps its own acquired flag, and reading its
// state works just while that flag is set.
class HostDevice final : public Device {
public:
    HostDevice(std::uint32_t index, const DeviceCaps& caps) : index_(index), caps_(caps) {}

    // Answers from the copy taken when the device was created, without asking the host again.
    Result GetCapabilities(DeviceCaps* caps) override {
        if (caps == nullptr) return platform::kInvalidArg;
        *caps = caps_;
        return platform::kOk;
    }
    // There is no format to choose, because GetDeviceState accepts a single layout, JoystickState.
    Result SetExtendedJoystickFormat() override { return platform::kOk; }
    Result SetCooperativeLevel(void* /*window*/, std::uint32_t /*flags*/) override { return platform::kOk; }
    // The host is told just when the flag changes. Calls do not nest: after two calls to Acquire,
    // one Unacquire gives the device up.
    Result Acquire() override {
        if (!acquired_) {
            CallHostVoid<&HostServices::input_device_acquire>(index_, true);
            acquired_ = true;
        }
        return platform::kOk;
    }
    Result Unacquire() override {
        if (acquired_) {
            CallHostVoid<&HostServices::input_device_acquire>(index_, false);
            acquired_ = false;
        }
        return platform::kOk;
    }
    // Fetches nothing; GetDeviceState asks the host for the current state itself.
    Result Poll() override { return acquired_ ? platform::kOk : kNotAcquired; }
    Result GetDeviceState(std::uint32_t size, void* state) override {
        // The size must match exactly before the untyped pointer is treated as a JoystickState, or
        // the host could write past the caller's buffer.
        if (state == nullptr || size != sizeof(JoystickState)) return platform::kInvalidArg;
        // An unacquired device reports kInputLost here but kNotAcquired from Poll. A failed host
        // read also gives kInputLost.
        if (!acquired_) return kInputLost;
        auto* joystick = static_cast<JoystickState*>(state);
        return CallHostOr<&HostServices::input_device_state>(false, index_, joystick) ? platform::kOk
                                                                                      : kInputLost;
    }
    std::uint32_t Release() override {
        // The atomic decrement returns the new count, so just one caller sees zero and deletes.
        // The count is kept in a local because the member is gone after the delete.
        const std::uint32_t left = --references_;
        if (left == 0) {
            // Gives the device back to the host if it is still acquired, which must happen before
            // the index is lost with the object.
            Unacquire();
            delete this;
        }
        return left;
    }

private:
    // Private, so outside code cannot delete the device directly and bypass the reference count.
    ~HostDevice() = default;

    std::uint32_t index_;
    DeviceCaps caps_;
    bool acquired_ = false;
    std::atomic<std::uint32_t> references_{1};
};

class HostDirectInput final : public DirectInput {
public:
    // Reports the devices in index order until the callback returns false, and stopping early
    // still counts as success. The instance passed to the callback lives for that call alone, so a
    // callback must copy what it wants to keep.
    Result EnumGameControllers(EnumDevicesCallback callback, void* context) override {
        if (callback == nullptr) return platform::kInvalidArg;
        const std::uint32_t count = HostDeviceCount();
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto info = HostDeviceInfo(i);
            // An index that gives no information is skipped without ending the enumeration.
            if (info && !callback(&info->instance, context)) break;
        }
        return platform::kOk;
    }
    // Searches the host's devices again for the GUID and binds the new object to the index found
    // now. The device starts unacquired, with one reference for the caller.
    Result CreateDevice(const Guid& instanceGuid, Device** device) override {
        if (device == nullptr) return platform::kInvalidArg;
        *device = nullptr;
        const std::uint32_t count = HostDeviceCount();
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto info = HostDeviceInfo(i);
            if (info && info->instance.instanceGuid == instanceGuid) {
                *device = new HostDevice(i, info->caps);
                return platform::kOk;
            }
        }
        // Reached when no device has that GUID, which includes the case of no host, where the
        // count is zero.
        return platform::kFail;
    }
    std::uint32_t Release() override {
        const std::uint32_t left = --references_;
        if (left == 0) delete this;
        return left;
    }

private:
    ~HostDirectInput() = default;

    std::atomic<std::uint32_t> references_{1};
};

}  // namespace

// Versions below kDirectInputVersion are refused, while that version and higher ones are accepted.
// Creation does not contact the host, so it succeeds even without one.
Result DirectInput8Create(std::uint32_t version, DirectInput** directInput) {
    if (directInput == nullptr) return platform::kInvalidArg;
    *directInput = nullptr;
    if (version < kDirectInputVersion) return platform::kFail;
    *directInput = new HostDirectInput;
    return platform::kOk;
}

}  // namespace input
