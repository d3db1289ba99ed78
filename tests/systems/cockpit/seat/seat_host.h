// Helpers of the tests of the seat and view detection and the click sounds:
// the systems module with the stub flight model, a chosen start camera, the
// camera variables, the click slots that sounded, and which seat's click of
// a two-seat control sounded.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tests/systems/core/systems_host.h"

namespace seat_test {

// A cockpit button whose click sounds in both seats: slot 46 in the front
// seat, slot 116 in the rear seat.
constexpr std::uint32_t kTwoSeatButton = 0x11053;
constexpr int kFrontSlot = 46;
constexpr int kRearSlot = 116;

inline simhost::CameraScript Camera(const std::string& name, std::optional<std::string> title, bool inside,
                                    std::array<float, 3> offset = {0.0f, 0.0f, 0.0f},
                                    std::array<float, 3> rotation = {0.0f, 0.0f, 0.0f}) {
    simhost::CameraScript c;
    c.name = name;
    c.title = std::move(title);
    c.inside = inside;
    c.offset = offset;
    c.rotation = rotation;
    return c;
}

// The sound of a slot made by the latest module start, or null.
inline const simhost::pdkhost::PositionalSound* SlotSound(simhost::Host& host, int slot) {
    const auto& sounds = host.impl().pdk.Sounds().Sounds();
    for (auto it = sounds.rbegin(); it != sounds.rend(); ++it)
        if ((*it)->Slot() == static_cast<std::size_t>(slot)) return it->get();
    return nullptr;
}

inline std::size_t Plays(simhost::Host& host, int slot) {
    const simhost::pdkhost::PositionalSound* s = SlotSound(host, slot);
    return s != nullptr ? s->Count("play") : 0;
}

// The click slots that sounded while `act` ran, in slot order.
template <typename Act>
std::vector<int> ClicksDuring(simhost::Host& host, Act act) {
    constexpr int kSlots = 144;
    std::size_t before[kSlots];
    for (int s = 0; s < kSlots; ++s) before[s] = Plays(host, s);
    act();
    std::vector<int> heard;
    for (int s = 0; s < kSlots; ++s)
        if (Plays(host, s) > before[s]) heard.push_back(s);
    return heard;
}

class SeatTest : public systems_test::SystemsTest {
protected:
    void SetUp() override {}  // each test starts the host with its own camera
    simhost::HostConfig Config(const simhost::CameraScript& camera) {
        simhost::HostConfig c = systems_test::StubConfig(dir_.Path());
        c.camera = camera;
        return c;
    }
    void StartWith(const simhost::CameraScript& camera) { Start(Config(camera)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host().Frame();
    }
    std::array<double, 3> CameraOffset() {
        return {L("CAMERA OFFSET BODY X"), L("CAMERA OFFSET BODY Y"), L("CAMERA OFFSET BODY Z")};
    }
    std::vector<double> ViewCalls() {
        return systems_test::Arguments(addon_test::StubFlightModelView(host()), "View");
    }
    void MoveCamera(const simhost::CameraInput& input) { host().Camera(input); }
    // Clicks the two-seat button in the next frame: which seats heard it.
    std::pair<bool, bool> ClickHeard() {
        const std::size_t front = Plays(host(), kFrontSlot), rear = Plays(host(), kRearSlot);
        host().Click(kTwoSeatButton, false);
        host().Frame();
        return {Plays(host(), kFrontSlot) > front, Plays(host(), kRearSlot) > rear};
    }
};

inline constexpr std::pair<bool, bool> kFront{true, false};
inline constexpr std::pair<bool, bool> kRear{false, true};

}  // namespace seat_test
