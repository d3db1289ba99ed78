// Textures from DDS files through the resource upload batch: RGBA8 and BC3
// decoded, sampled by point and bilinear filtering; files the loader
// refuses.
#include "tests/platform/gfx/gfx_fixture.h"

namespace gfx_test {
namespace {

// Builds DDS files in memory, loads them as textures and draws them over the whole target to check
// the decoded texels. Dds lays out the header with Put32, Load records and submits the upload, and
// DrawTextured binds the texture and a sampler for the fixture's Draw. The upload batch has to be
// ended on the queue before the texture is drawn. Put32 copies in the machine's byte order, so the
// little-endian header comes out right on a little-endian machine, and the vector must already
// hold the four bytes at the offset.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, 4); }

// A DDS file: RGBA8 (32-bit masks) or a four-CC, with the given data.
std::vector<std::uint8_t> Dds(std::uint32_t width, std::uint32_t height, const char* fourCc,
                              const std::vector<std::uint8_t>& data, std::uint32_t mips = 1) {
    // Four bytes of magic and the 124-byte header. Offsets below count from the start of the file,
    // four more than within the header, and fields not set stay zero.
    std::vector<std::uint8_t> b(128, 0);
    std::memcpy(b.data(), "DDS ", 4);
    Put32(b, 4, 124);
    // Height comes before width in the header.
    Put32(b, 12, height);
    Put32(b, 16, width);
    Put32(b, 28, mips);
    Put32(b, 76, 32);
    // The pixel format is either a four-CC (flag 0x4) or bit masks (0x41, RGB with alpha), and the
    // loader has to tell them apart by these flags.
    if (fourCc != nullptr) {
        Put32(b, 80, 0x4);
        std::memcpy(&b[84], fourCc, 4);
    } else {
        Put32(b, 80, 0x41);
        Put32(b, 88, 32);
        // Red's mask is the low byte, so the data bytes of a texel read R, G, B, A in order.
        Put32(b, 92, 0x000000FF);
        Put32(b, 96, 0x0000FF00);
        Put32(b, 100, 0x00FF0000);
        Put32(b, 104, 0xFF000000);
    }
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

class Textures : public GfxScene {
protected:
    // Gives null when the loader refuses the file, so callers assert on the result before drawing.
    // The checks inside are EXPECT because ASSERT cannot be used in a function that returns a
    // value. The texture goes into the fixture's buffers_, and the tests do not release it
    // themselves.
    gfx::Resource* Load(const std::vector<std::uint8_t>& dds) {
        gfx::ResourceUploadBatch batch(device_);
        EXPECT_EQ(batch.Begin(), platform::kOk);
        gfx::Resource* texture = nullptr;
        if (gfx::CreateDDSTextureFromMemory(device_, batch, dds.data(), dds.size(), &texture) !=
            platform::kOk)
            return nullptr;
        EXPECT_EQ(batch.End(queue_), platform::kOk);
        buffers_.push_back(texture);
        return texture;
    }

    // A full-target quad textured through t0 and s0.
    void DrawTextured(gfx::Resource* texture, gfx::Filter filter) {
        gfx::DescriptorHeap* views = nullptr;
        gfx::DescriptorHeap* samplers = nullptr;
        device_->CreateDescriptorHeap({gfx::DescriptorHeapType::ShaderResource, 1, true}, &views);
        device_->CreateDescriptorHeap({gfx::DescriptorHeapType::Sampler, 1, true}, &samplers);
        device_->CreateShaderResourceView(texture, nullptr, views->GetCpuStart());
        gfx::SamplerDesc s;
        s.filter = filter;
        device_->CreateSampler(s, samplers->GetCpuStart());
        // Views and samplers live in separate heaps, so each gets its own table. The parameters
        // hold pointers to these ranges, which must outlive the call to Root.
        const gfx::DescriptorRange t0{gfx::DescriptorRangeType::ShaderResource, 1, 0, 0};
        const gfx::DescriptorRange s0{gfx::DescriptorRangeType::Sampler, 1, 0, 0};
        const gfx::RootParameter parameters[] = {{&t0, 1, gfx::ShaderVisibility::Pixel},
                                                 {&s0, 1, gfx::ShaderVisibility::Pixel}};
        Options o;
        o.textured = true;
        // The first two attributes are the texture coordinates. The corners come in Quad's order,
        // and v is 0 at the top, so the first row of texels lands on the top rows of pixels.
        std::vector<Vertex> quad = {At(0, 16, {0, 1}), At(0, 0, {0, 0}), At(16, 16, {1, 1}),
                                    At(16, 0, {1, 0})};
        Draw(quad, o, Root(parameters, 2), [&](gfx::GraphicsCommandList& list) {
            // The heaps are set before the tables, whose handles point into them. Table numbers 0
            // and 1 are the positions in the parameters array.
            gfx::DescriptorHeap* heaps[] = {views, samplers};
            list.SetDescriptorHeaps(2, heaps);
            list.SetGraphicsRootDescriptorTable(0, views->GetGpuStart());
            list.SetGraphicsRootDescriptorTable(1, samplers->GetGpuStart());
        });
        // The recorded tables refer to both heaps, so they are let go only after Draw has
        // returned.
        views->Release();
        samplers->Release();
    }
};

// Four texels, each drawn over 8 x 8 pixels.
const std::vector<std::uint8_t> kFourTexels = {255, 0, 0,   255, 0,   255, 0,   255,
                                               0,   0, 255, 255, 255, 255, 255, 0};

TEST_F(Textures, PointAndBilinearSamplingOfAnRgbaTexture) {
    gfx::Resource* texture = Load(Dds(2, 2, nullptr, kFourTexels));
    ASSERT_NE(texture, nullptr);
    // DrawTextured records no transition of its own, so the upload must leave the texture in the
    // state the pixel shader reads it in.
    EXPECT_EQ(gfx::cpu::CurrentState(texture), gfx::kStatePixelShaderResource);
    DrawTextured(texture, gfx::Filter::Point);
    // The pixels chosen touch the borders between texels, so a shift of one pixel toward the
    // neighbour would show. White has alpha 0, which proves that alpha comes from the texture too.
    EXPECT_EQ(Pixel(7, 0), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(8, 7), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(0, 15), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(15, 8), (std::array<int, 4>{255, 255, 255, 0}));
    DrawTextured(texture, gfx::Filter::Linear);
    // Pixel (7, 4)'s centre lies 7/16 of a texel from texel column 0 toward
    // column 1, and 1/16 from row 0 toward row 1: red's share of it is
    // 9/16 x 15/16 and white's 7/16 x 1/16.
    EXPECT_EQ(Pixel(7, 4)[0], static_cast<int>(255.0f * (9.0f * 15.0f + 7.0f) / 256.0f + 0.5f));
    EXPECT_EQ(Pixel(0, 0), (std::array<int, 4>{255, 0, 0, 255}));  // clamped at the edge
    EXPECT_EQ(Stats().faults, 0u) << Stats().lastFault;
}

// One block: colours red (565 0xF800) and blue (0x001F), every texel index 2
// (two thirds red); alpha 255 and 0, indexes 0, 1 and 2 in turn.
TEST_F(Textures, ABc3BlockIsDecodedWhenCopiedIn) {
    // Bytes 0 and 1 are the alpha end points, 2 to 7 the alpha indexes, 8 to 11 the two colours
    // with the low byte first. 0xAA is binary 10 four times, index 2 for a row of texels.
    std::vector<std::uint8_t> block = {255,  0,    0,    0,    0,    0,    0,    0,
                                       0x00, 0xF8, 0x1F, 0x00, 0xAA, 0xAA, 0xAA, 0xAA};
    std::uint64_t alphaBits = 0;
    // Three bits a texel, the first texel lowest: 16 x 3 = 48 bits fill six bytes. Texels 0, 1 and
    // 2 have indexes 0, 1 and 2, so the first byte becomes 8 + 128 = 0x88.
    for (int t = 0; t < 16; ++t) alphaBits |= static_cast<std::uint64_t>(t % 3) << (3 * t);
    for (int i = 0; i < 6; ++i) block[2 + i] = static_cast<std::uint8_t>(alphaBits >> (8 * i));
    gfx::Resource* texture = Load(Dds(4, 4, "DXT5", block));
    ASSERT_NE(texture, nullptr);
    DrawTextured(texture, gfx::Filter::Point);
    // The first end point is the larger, so index 2 is six sevenths of the way to it: 1530 / 7 =
    // 218, rounded down.
    const int alpha[3] = {255, 0, (6 * 255) / 7};
    // Each texel covers 4 x 4 pixels, and its top left one is read. Two thirds of red is 170 and
    // one third of blue is 85.
    for (int t = 0; t < 16; ++t)
        EXPECT_EQ(Pixel((t % 4) * 4, (t / 4) * 4), (std::array<int, 4>{170, 0, 85, alpha[t % 3]})) << t;
}

TEST_F(Textures, TheLoaderRefusesWhatItCannotLoad) {
    std::vector<std::uint8_t> badMagic = Dds(2, 2, nullptr, kFourTexels);
    badMagic[0] = 'X';
    std::vector<std::uint8_t> cut = Dds(2, 2, nullptr, kFourTexels);
    // The texture needs 2 x 2 x 4 = 16 bytes, and one is taken away.
    cut.resize(cut.size() - 1);
    std::vector<std::uint8_t> headerOnly = Dds(2, 2, nullptr, {});
    headerOnly.resize(100);
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"wrong magic", badMagic},
        {"a header cut short", headerOnly},
        {"data shorter than the texture", cut},
        {"two mip levels", Dds(2, 2, nullptr, kFourTexels, 2)},
        {"a block format other than BC3", Dds(4, 4, "DXT1", std::vector<std::uint8_t>(8, 0))},
        {"no texels", Dds(0, 2, nullptr, kFourTexels)},
    };
    for (const auto& c : cases) {
        gfx::ResourceUploadBatch batch(device_);
        ASSERT_EQ(batch.Begin(), platform::kOk);
        // Starts as a pointer that is not null, so the check below proves that the loader itself
        // clears the output on failure.
        gfx::Resource* texture = reinterpret_cast<gfx::Resource*>(1);
        EXPECT_NE(gfx::CreateDDSTextureFromMemory(device_, batch, c.file.data(), c.file.size(), &texture),
                  platform::kOk)
            << c.name;
        EXPECT_EQ(texture, nullptr) << c.name;
        // A refused file must not spoil the batch, which still has to end normally.
        EXPECT_EQ(batch.End(queue_), platform::kOk) << c.name;
    }
}

}  // namespace
}  // namespace gfx_test
