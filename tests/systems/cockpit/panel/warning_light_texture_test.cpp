// The warning-light texture drawn for real in the host: the systems module
// (with the stub flight model, so that only the test sets the lights
// through the export the flight model uses) registers its plug-in, and the
// host's rendering service calls it every frame on the software device.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/systems/cockpit/panel/warn_light_host.h"
#include "tests/systems/core/systems_host.h"

namespace {

using namespace warn_light_test;
using SetLightValueFn = int (*)(int, float);

constexpr int kFrontLeftGenerator = 0;
constexpr int kFrontRightGenerator = 1;
constexpr int kRearLeftGenerator = 20;
constexpr int kMasterCaution = 10;
constexpr int kCompassCard = 47;
constexpr std::uint32_t kFrontWarnBright = 0x11047;

class WarningLightTexture : public systems_test::SystemsTest {
protected:
    void SetLight(int light, float value) {
        auto set = systems_test::SystemsExport<SetLightValueFn>(host(), "SetLightValue");
        ASSERT_NE(set, nullptr);
        set(light, value);
    }
    std::uint64_t Draws() { return Device(host()).draws; }
    // Frames until the texture owes no redraw.
    void Settle() {
        for (int i = 0; i < 4; ++i) host().Frame();
    }
};

TEST_F(WarningLightTexture, IsRedrawnInTheTwoPassesAfterALightChangesAndOnlyThen) {
    Settle();
    const std::uint64_t settled = Draws();
    for (int i = 0; i < 5; ++i) host().Frame();
    EXPECT_EQ(Draws(), settled);  // nothing changed: nothing drawn

    SetLight(kMasterCaution, 1.0f);
    std::vector<std::uint64_t> perFrame;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t before = Draws();
        host().Frame();
        perFrame.push_back(Draws() - before);
    }
    EXPECT_EQ(perFrame, (std::vector<std::uint64_t>{1, 1, 0, 0}));

    SetLight(kMasterCaution, 1.0f);  // the same value: no change
    host().Frame();
    EXPECT_EQ(Draws(), settled + 2);
    EXPECT_EQ(Device(host()).faults, 0u) << Device(host()).lastFault;
}

// Lit at 1.0 a light shows its rectangle of the map as it stands; dimmed
// (the front panel's dim switch) at half, alpha still 255; a light at 0
// and everything outside the lights is opaque black.
TEST_F(WarningLightTexture, ShowsTheMapScaledByEachLightsBrightnessOnOpaqueBlack) {
    const Image map = LightMap();
    ASSERT_FALSE(map.Empty());
    host().Click(kFrontWarnBright, false);
    host().Frame();
    SetLight(kFrontLeftGenerator, 1.0f);
    SetLight(kRearLeftGenerator, 1.0f);
    SetLight(kCompassCard, 1.0f);
    Settle();
    const Image texture = Texture(host());
    ASSERT_FALSE(texture.Empty());

    const auto inside = [](int light, auto check) {
        const Box b = Inner(light);
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x) check(x, y);
    };
    int mismatches = 0;
    for (int light : {kRearLeftGenerator, kCompassCard})
        inside(light, [&](int x, int y) { mismatches += texture.At(x, y) == map.At(x, y) ? 0 : 1; });
    EXPECT_EQ(mismatches, 0);
    inside(kFrontLeftGenerator, [&](int x, int y) {
        const Rgba got = texture.At(x, y), texel = map.At(x, y);
        for (int c = 0; c < 3; ++c)
            mismatches += std::abs(got[c] - static_cast<int>(texel[c] * 0.5 + 0.5)) <= 1 ? 0 : 1;
        mismatches += got[3] == 255 ? 0 : 1;
    });
    EXPECT_EQ(mismatches, 0);
    // The legend's brightest texel at half: the map has something to show there.
    const Box front = Inner(kFrontLeftGenerator);
    const Rgba centre = map.At((front.left + front.right) / 2, (front.top + front.bottom) / 2);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 0);

    const Rgba black{0, 0, 0, 255};
    int lit = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool inALitLight = Outer(kFrontLeftGenerator).Contains(x, y) ||
                                     Outer(kRearLeftGenerator).Contains(x, y) ||
                                     Outer(kCompassCard).Contains(x, y);
            if (!inALitLight) lit += texture.At(x, y) == black ? 0 : 1;
        }
    EXPECT_EQ(lit, 0);  // light 1, at 0, among them
    EXPECT_EQ(texture.At(Inner(kFrontRightGenerator).left, Inner(kFrontRightGenerator).top), black);
}

TEST_F(WarningLightTexture, IsWrittenAsPngWhenFirstDrawnAndWhenAsked) {
    Settle();
    const auto images = [&] {
        std::vector<std::string> files;
        for (const simhost::Event* e : host().Events().OfKind("image"))
            if (std::get<std::string>(*e->Field("what")).rfind("plug-in texture", 0) == 0)
                files.push_back(std::get<std::string>(*e->Field("file")));
        return files;
    };
    EXPECT_EQ(images(), std::vector<std::string>{"WARNLIGHTS_1.png"});
    EXPECT_TRUE(host().TextureImage("WARNLIGHTS", "later.png"));
    EXPECT_FALSE(host().TextureImage("NOTEXTURE", "none.png"));
    host().Frame();
    EXPECT_EQ(images(), (std::vector<std::string>{"WARNLIGHTS_1.png", "later.png"}));  // the set-up panel's aside
    for (const char* file : {"WARNLIGHTS_1.png", "later.png"}) {
        std::ifstream png(dir_.Path() / file, std::ios::binary);
        char header[24] = {};
        png.read(header, sizeof header);
        EXPECT_EQ(std::string(header + 1, 3), "PNG") << file;
        const auto side = [&](int at) {
            return (static_cast<unsigned char>(header[at + 2]) << 8) |
                   static_cast<unsigned char>(header[at + 3]);
        };
        EXPECT_EQ(side(16), kSide) << file;
        EXPECT_EQ(side(20), kSide) << file;
    }

    // A module restart registers the texture anew: its contexts forgot the
    // old target, so the new one is drawn and written again.
    host().RestartModules();
    Settle();
    EXPECT_EQ(images().back(), "WARNLIGHTS_2.png");
    SetLight(kMasterCaution, 1.0f);
    const std::uint64_t before = Draws();
    Settle();
    EXPECT_EQ(Draws(), before + 2);
    EXPECT_EQ(Device(host()).faults, 0u) << Device(host()).lastFault;
}

TEST_F(WarningLightTexture, RenderIndexesPassesAndTheTwoVertexBuffers) {
    Settle();
    auto& rendering = Rendering(host());
    const std::uint64_t settled = Draws();
    rendering.RenderFrame(4);  // four contexts only
    rendering.RenderFrame(-1);
    EXPECT_EQ(Draws(), settled);
    EXPECT_EQ(rendering.Find("WARNLIGHTS")->renderFlags, 0x23);  // bit 0 set, bit 3 cleared

    // A view rendered for the first time draws its new target twice, and
    // so does each view after a change. Its context, made on the rendering
    // thread, has the index-light rheostats published by the next frame.
    ASSERT_TRUE(host().Set("L:INDEX_LTS_KN", 0.0));
    for (int i = 0; i < 3; ++i) rendering.RenderFrame(1);
    EXPECT_EQ(Draws(), settled + 2);
    EXPECT_EQ(L("INDEX_LTS_KN"), 0.0);
    host().Frame();
    EXPECT_EQ(L("INDEX_LTS_KN"), 100.0);
    SetLight(kMasterCaution, 1.0f);
    std::vector<std::uint64_t> buffers;
    for (int i = 0; i < 3; ++i) {
        rendering.RenderFrame(0);
        buffers.push_back(Device(host()).lastVertexBuffer);
    }
    EXPECT_NE(buffers[0], buffers[1]);  // view 0's two draws used its two buffers in turn
    EXPECT_EQ(buffers[1], buffers[2]);  // its third pass drew nothing
    for (int i = 0; i < 3; ++i) rendering.RenderFrame(1);
    EXPECT_EQ(Draws(), settled + 6);  // view 1 was marked by the change as well

    rendering.SetRenderPass(4);
    rendering.RenderFrame(0);
    EXPECT_EQ(rendering.Find("WARNLIGHTS")->renderFlags, 0x22);
    EXPECT_EQ(Device(host()).faults, 0u) << Device(host()).lastFault;
}

// A light map that cannot be made: one message box, nothing drawn, and no
// new try until the target changes, as it does at a module restart.
TEST_F(WarningLightTexture, ALightMapThatCannotBeMadeIsReportedOnceAndNothingIsDrawn) {
    Start(systems_test::StubConfig(dir_.Path() / "failing"), 0);
    gfx::cpu::FailTextureCreation(Rendering(host()).Device(), true);
    const std::uint64_t before = Draws();
    for (int i = 0; i < 6; ++i) host().Frame();
    SetLight(kMasterCaution, 1.0f);
    for (int i = 0; i < 4; ++i) host().Frame();
    const auto boxes = host().Events().OfKind("message_box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::get<std::string>(*boxes[0]->Field("text")), "Failed to create texture");
    EXPECT_EQ(std::get<std::string>(*boxes[0]->Field("caption")), "Error");
    EXPECT_EQ(Draws(), before);

    gfx::cpu::FailTextureCreation(Rendering(host()).Device(), false);
    host().RestartModules();
    Settle();
    EXPECT_EQ(Draws(), before + 2);
    EXPECT_EQ(host().Events().OfKind("message_box").size(), 1u);
}

}  // namespace
