// Game controllers and the sound kit over the host's devices and sounds.
#include <gtest/gtest.h>

#include <map>

#include "fake_host.h"
#include "platform/input.h"
#include "platform/soundkit.h"

namespace {

using zr_test::FakeHost;

// Two controllers; the second cannot be read while `lost` is set.
struct Controllers {
    // Static because the table's entries are plain function pointers: a lambda that captured
    // something could not be stored there.
    static inline bool lost = false;
    static void Install(FakeHost& host) {
        // The flag is shared by the whole program, so a value left by an earlier test is cleared
        // here.
        lost = false;
        host.table.input_device_count = [](void*) { return std::uint32_t{2}; };
        host.table.input_device_info = [](void*, std::uint32_t index, input::DeviceInstance* instance,
                                          input::DeviceCaps* caps) {
            *instance = {};
            // Index and identity are tied together: index 0 gives 100 and 'A', index 1 gives 101
            // and 'B'.
            instance->instanceGuid.data1 = 100 + index;
            instance->productName[0] = static_cast<char16_t>(u'A' + index);
            *caps = {6, 32, 1};
            return true;
        };
        host.table.input_device_acquire = [](void* ctx, std::uint32_t index, bool acquired) {
            FakeHost::Of(ctx).calls.push_back((acquired ? "acquire " : "unacquire ") + std::to_string(index));
        };
        host.table.input_device_state = [](void*, std::uint32_t index, input::JoystickState* state) {
            // The client turns this false into kInputLost for its caller.
            if (lost) return false;
            // The index is part of the value, so the reader can tell which controller answered.
            state->lX = 1000 + static_cast<std::int32_t>(index);
            state->rgbButtons[127] = 0x80;
            return true;
        };
    }
};

// The context is the caller's string, which gains one letter per device. Returning true asks for
// the next device.
bool CollectName(const input::DeviceInstance* device, void* context) {
    static_cast<std::u16string*>(context)->push_back(device->productName[0]);
    return true;
}

TEST(Input, DevicesOfTheHostAreEnumeratedAndRead) {
    FakeHost host;
    Controllers::Install(host);
    input::DirectInput* di = nullptr;
    ASSERT_EQ(input::DirectInput8Create(input::kDirectInputVersion, &di), platform::kOk);
    std::u16string names;
    EXPECT_EQ(di->EnumGameControllers(&CollectName, &names), platform::kOk);
    EXPECT_EQ(names, u"AB");

    input::Device* device = nullptr;
    platform::Guid second{};
    // 101 is the number Install gives to index 1. The rest of the Guid stays zero on both sides,
    // so the two match.
    second.data1 = 101;
    ASSERT_EQ(di->CreateDevice(second, &device), platform::kOk);
    input::JoystickState state{};
    // The host would answer at this point, so the refusal is the client's own and comes from the
    // missing Acquire.
    EXPECT_EQ(device->GetDeviceState(sizeof state, &state), input::kInputLost);  // not acquired
    EXPECT_EQ(device->Acquire(), platform::kOk);
    // The size has to match the structure; one byte less is refused.
    EXPECT_EQ(device->GetDeviceState(sizeof state - 1, &state), platform::kInvalidArg);
    ASSERT_EQ(device->GetDeviceState(sizeof state, &state), platform::kOk);
    EXPECT_EQ(state.lX, 1001);
    EXPECT_EQ(state.rgbButtons[127], 0x80);
    // From here the host refuses to read, and an acquired device reports the same kInputLost as
    // one never acquired.
    Controllers::lost = true;
    EXPECT_EQ(device->GetDeviceState(sizeof state, &state), input::kInputLost);
    EXPECT_EQ(device->Release(), 0u);
    EXPECT_EQ(di->Release(), 0u);
    // The test never gives the device up itself, so the single "unacquire 1" is the client's
    // doing. Both entries carry index 1, found from the Guid.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"acquire 1", "unacquire 1"}));
}

TEST(Input, WithoutServicesThereAreNoDevices) {
    input::DirectInput* di = nullptr;
    ASSERT_EQ(input::DirectInput8Create(input::kDirectInputVersion, &di), platform::kOk);
    std::u16string names;
    // Having no devices is not an error: the enumeration succeeds and never calls back.
    EXPECT_EQ(di->EnumGameControllers(&CollectName, &names), platform::kOk);
    EXPECT_TRUE(names.empty());
    // A pointer that is not null and is never followed; the check below then proves that a failed
    // CreateDevice clears it.
    input::Device* device = reinterpret_cast<input::Device*>(&names);
    EXPECT_FALSE(platform::Succeeded(di->CreateDevice(platform::Guid{}, &device)));
    EXPECT_EQ(device, nullptr);
    di->Release();
}

// Host sounds are numbered tokens; every call is recorded.
struct Sounds {
    static void Install(FakeHost& host) {
        host.table.sound_open_file = [](void* ctx, const char* path) -> void* {
            auto& host = FakeHost::Of(ctx);
            host.calls.push_back(std::string("open ") + path);
            // The token is the number of calls recorded so far, this one included. The first open
            // therefore gives 1, which is never null and shows up later as "release 1".
            return reinterpret_cast<void*>(host.calls.size());
        };
        host.table.sound_play = [](void* ctx, void*, bool loop, std::int32_t volume, bool apply) {
            // Records loop, volume and apply in that order, with the flags as 0 or 1: a looped
            // play at -5000 reads "play 1 -5000 1".
            FakeHost::Of(ctx).calls.push_back("play " + std::to_string(loop) + " " + std::to_string(volume) +
                                              " " + std::to_string(apply));
            return true;
        };
        host.table.sound_set_volume = [](void* ctx, void*, std::int32_t volume) {
            FakeHost::Of(ctx).calls.push_back("volume " + std::to_string(volume));
            return true;
        };
        host.table.sound_release = [](void* ctx, void* sound) {
            FakeHost::Of(ctx).calls.push_back("release " +
                                              std::to_string(reinterpret_cast<std::uintptr_t>(sound)));
        };
    }
};

TEST(SoundKit, SamePathInOtherCaseSharesTheSound) {
    FakeHost host;
    host.simulatorRoot = "/sim";
    Sounds::Install(host);
    soundkit::Sound* a = soundkit::OpenWav("Sound\\OUTERMK.wav", 0);
    // The paths differ only in case, so this returns the sound already open and the host sees no
    // second open.
    soundkit::Sound* b = soundkit::OpenWav("sound\\outermk.WAV", 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    // The first release only drops one user and does not reach the host. The null result lets a
    // caller clear its pointer in the same statement.
    EXPECT_EQ(soundkit::Release(a), nullptr);
    EXPECT_TRUE(soundkit::SetVolume(b, -200));  // still there for its other user
    EXPECT_EQ(soundkit::Release(b), nullptr);
    // After the last release the old handle is turned down without a call to the host, as the list
    // below shows.
    EXPECT_FALSE(soundkit::SetVolume(b, 0));  // gone
    // The one open has the simulator root in front, slashes for backslashes and the spelling of
    // the first caller.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"open /sim/Sound/OUTERMK.wav", "volume -200", "release 1"}));
}

TEST(SoundKit, VolumeAppliedOnlyInItsRange) {
    FakeHost host;
    Sounds::Install(host);
    soundkit::Sound* s = soundkit::OpenWav("/sounds/gear.wav", 0);
    ASSERT_NE(s, nullptr);
    // Forgets the open, so the list below starts with the plays. The sound's token was fixed
    // earlier and stays 1.
    host.calls.clear();
    // Play hands the volume on unchanged and uses the last flag to say whether to apply it: -5000
    // is applied, while 100 and -10001 are not.
    EXPECT_TRUE(soundkit::Play(s, true, -5000));
    EXPECT_TRUE(soundkit::Play(s, false, 100));
    EXPECT_TRUE(soundkit::Play(s, false, -10001));
    // SetVolume limits the value instead: -20000 reaches the host as -10000.
    EXPECT_TRUE(soundkit::SetVolume(s, -20000));
    soundkit::Release(s);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"play 1 -5000 1", "play 0 100 0", "play 0 -10001 0",
                                                    "volume -10000", "release 1"}));
}

TEST(SoundKit, WithoutServicesNothingOpens) {
    EXPECT_EQ(soundkit::OpenWav("Sound\\OUTERMK.wav", 0), nullptr);
    const std::uint8_t wav[44] = {};
    EXPECT_EQ(soundkit::CreateFromMemory(wav, sizeof wav), nullptr);
    // A null sound is accepted by these calls and answers false or 0, so a caller whose open
    // failed can go on using its pointer.
    EXPECT_FALSE(soundkit::Play(nullptr, false, 0));
    EXPECT_EQ(soundkit::GetPosition(nullptr), 0u);
}

}  // namespace
