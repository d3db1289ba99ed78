// The software device's rasteriser and output merger: which pixels a
// triangle covers, culling, the blend modes and the unorm conversion.
#include "tests/platform/gfx/gfx_fixture.h"

namespace gfx_test {
namespace {

using Pixels = std::vector<std::pair<int, int>>;

// Draws quads into the fixture's 16 x 16 target and compares the pixels read back with worked
// values. Quad places the strip's corners in pixels, Options carries the blend, cull and clear
// settings into Draw, and Covered and Pixel read the result. Box lists the expected pixels row by
// row, the order Covered is compared in, so swapping its loops would fail the tests. The cases of
// a test share one scene and still expect just their own pixels, so they rely on Draw starting
// from a cleared target.
Pixels Box(int left, int top, int right, int bottom) {
    Pixels out;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) out.emplace_back(x, y);
    return out;
}

// The strip of the warning-light quads: (left, bottom), (left, top), (right, bottom), (right, top).
std::vector<Vertex> Quad(float l, float t, float r, float b,
                         std::array<float, 4> a = {0.5f, 0.5f, 0.5f, 0.5f}) {
    return {At(l, b, a), At(l, t, a), At(r, b, a), At(r, t, a)};
}

// Both factors are one, so source and target are summed. The operation stays at the descriptor's
// default, which the expected 128 needs to be addition.
gfx::RenderTargetBlendDesc Additive() {
    gfx::RenderTargetBlendDesc b;
    b.blendEnable = true;
    b.srcBlend = b.destBlend = b.srcBlendAlpha = b.destBlendAlpha = gfx::Blend::One;
    return b;
}

// Half a unit added once gives 128; a pixel both triangles covered would read 255.
TEST_F(GfxScene, AQuadCoversEachPixelWhoseCentreLiesInsideItOnce) {
    // In the second case the centres 2.5, 3.5 and 4.5 are in and 5.5 is out, which gives columns 2
    // to 4, and Box's right edge is exclusive. The third spans 7.1 to 7.4 and misses the centre at
    // 7.5.
    const struct {
        const char* name;
        float l, t, r, b;
        Pixels covered;
    } cases[] = {
        {"edges on pixel boundaries", 2, 3, 6, 5, Box(2, 3, 6, 5)},
        {"edges through pixel centres: left and top inclusive, right and bottom not", 2.5f, 3.5f, 5.5f, 6.5f,
         Box(2, 3, 5, 6)},
        {"narrower than a pixel, no centre inside", 7.1f, 1.0f, 7.4f, 9.0f, {}},
        {"reaching past the target: clipped", -4, 12, 20, 20, Box(0, 12, 16, 16)},
    };
    Options o;
    o.blend = Additive();
    // Alpha is summed too, so it has to start at zero for 0.5 x 255 = 127.5 to round to 128 in all
    // four channels.
    o.clear[3] = 0.0f;
    for (const auto& c : cases) {
        Draw(Quad(c.l, c.t, c.r, c.b), o);
        EXPECT_EQ(Covered(), c.covered) << c.name;
        for (const auto& [x, y] : Covered())
            EXPECT_EQ(Pixel(x, y), (std::array<int, 4>{128, 128, 128, 128})) << c.name;
    }
    EXPECT_EQ(Stats().faults, 0u) << Stats().lastFault;
}

TEST_F(GfxScene, BackFacesAreCulledAsThePipelineSays) {
    const std::vector<Vertex> clockwise = Quad(1, 1, 5, 5);
    // Swapping the two vertices of each pair reverses the winding of both triangles while the
    // strip still covers the same square.
    const std::vector<Vertex> counter = {clockwise[1], clockwise[0], clockwise[3], clockwise[2]};
    const struct {
        gfx::CullMode cull;
        const std::vector<Vertex>& strip;
        bool drawn;
    } cases[] = {
        {gfx::CullMode::Back, clockwise, true},   {gfx::CullMode::Back, counter, false},
        {gfx::CullMode::Front, clockwise, false}, {gfx::CullMode::Front, counter, true},
        {gfx::CullMode::None, counter, true},
    };
    for (const auto& c : cases) {
        Options o;
        o.cull = c.cull;
        Draw(c.strip, o);
        EXPECT_EQ(Covered(), c.drawn ? Box(1, 1, 5, 5) : Pixels{}) << static_cast<int>(c.cull);
    }
}

TEST_F(GfxScene, BlendingAndTheUnormConversion) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Red is max(0.5, 0.25) and gives 128. Green is max(0.1, 0.25) = 63.75 and gives 64. Blue
    // shows that a NaN source loses to the stored value.
    gfx::RenderTargetBlendDesc maximum;
    maximum.blendEnable = true;
    maximum.blendOp = maximum.blendOpAlpha = gfx::BlendOp::Max;
    maximum.destBlend = maximum.destBlendAlpha = gfx::Blend::Zero;
    // Green is 0.5 x 0.5 + 1 x 0.5 = 0.75, which is 191.25 and rounds to 191. The alpha factors
    // keep their defaults, so the source's 0.5 replaces the target's 1.
    gfx::RenderTargetBlendDesc alpha;
    alpha.blendEnable = true;
    alpha.srcBlend = gfx::Blend::SrcAlpha;
    alpha.destBlend = gfx::Blend::InvSrcAlpha;
    gfx::RenderTargetBlendDesc redOnly;
    // Bit 0 is red. The other channels keep the clear value, 0.2 x 255 = 51.
    redOnly.writeMask = 0x1;
    const struct {
        const char* name;
        gfx::RenderTargetBlendDesc blend;
        std::array<float, 4> clear, colour;
        std::array<int, 4> pixel;
    } cases[] = {
        {"maximum, factors ignored",
         maximum,
         {0.25f, 0.25f, 0.25f, 1.0f},
         {0.5f, 0.1f, nan, 0.5f},
         {128, 64, 64, 255}},
        {"source alpha over", alpha, {0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.5f, 0.0f, 0.5f}, {128, 191, 0, 128}},
        {"no blending: clamped and rounded, NaN is 0",
         {},
         {0, 0, 0, 0},
         {1.5f, -1.0f, 128.0f / 255.0f, nan},
         {255, 0, 128, 0}},
        {"write mask", redOnly, {0.2f, 0.2f, 0.2f, 0.2f}, {1.0f, 1.0f, 1.0f, 1.0f}, {255, 51, 51, 51}},
    };
    for (const auto& c : cases) {
        Options o;
        o.blend = c.blend;
        std::copy(c.clear.begin(), c.clear.end(), o.clear);
        Draw(Quad(0, 0, 16, 16, c.colour), o);
        // The quad fills the target with one colour, so a single pixel speaks for them all.
        EXPECT_EQ(Pixel(7, 9), c.pixel) << c.name;
    }
    EXPECT_EQ(Stats().faults, 0u) << Stats().lastFault;
}

// Vertex attributes interpolate linearly across the screen: a ramp from 0
// at the left edge to 1 at the right gives each pixel its centre's value.
TEST_F(GfxScene, AttributesAreInterpolatedAtPixelCentres) {
    std::vector<Vertex> ramp = Quad(0, 0, 16, 16);
    // At has already turned pixels into clip space, where x runs from -1 to 1, so this maps the
    // left edge to 0 and the right edge to 1.
    for (Vertex& v : ramp) v.a[0] = (v.x + 1.0f) / 2.0f;
    Draw(ramp);
    // The expected values are 8, 88 and 247: for x = 5, 5.5 / 16 x 255 = 87.66, which rounds to
    // 88.
    for (int x : {0, 5, 15})
        EXPECT_EQ(Pixel(x, 4)[0], static_cast<int>((x + 0.5f) / 16.0f * 255.0f + 0.5f)) << x;
}

}  // namespace
}  // namespace gfx_test
