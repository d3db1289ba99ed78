// The warning-light texture as the host renders it: its pixels, the light
// map it is drawn from, the rectangles of the light table, and the
// software device's counts.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/host_impl.h"
#include "platform/gfx.h"
#include "platform/gfx_cpu.h"
#include "systems/cockpit/lighting/light_table.h"

namespace warn_light_test {

constexpr int kSide = 1024;
using Rgba = std::array<int, 4>;

// The texels that a light's rectangle covers for certain, away from its
// edges by a pixel, or that lie within a pixel of it.
struct Box {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

inline Box Inner(int light) {
    const LightRecord& r = g_lightTable.records[light];
    return {static_cast<int>(r.u * kSide) + 1, static_cast<int>(r.v * kSide) + 1,
            static_cast<int>((r.u + r.w) * kSide) - 1, static_cast<int>((r.v + r.h) * kSide) - 1};
}

inline Box Outer(int light) {
    const Box b = Inner(light);
    return {b.left - 3, b.top - 3, b.right + 3, b.bottom + 3};
}

class Image {
public:
    Image() = default;
    explicit Image(std::vector<std::uint8_t> rgba) : rgba_(std::move(rgba)) {}
    bool Empty() const { return rgba_.size() != std::size_t{kSide} * kSide * 4; }
    Rgba At(int x, int y) const {
        const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * kSide + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

private:
    std::vector<std::uint8_t> rgba_;
};

// The light map as the module builds it in, decoded on a device of our own.
inline Image LightMap() {
    std::ifstream in(ZR_LIGHT_MAP, std::ios::binary);
    const std::vector<std::uint8_t> dds((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
    gfx::Device* device = nullptr;
    gfx::CommandQueue* queue = nullptr;
    gfx::cpu::CreateDevice([](const void*, std::size_t) -> const gfx::cpu::ShaderProgram* { return nullptr; },
                           &device);
    device->CreateCommandQueue(gfx::CommandListType::Direct, &queue);
    Image image;
    {
        gfx::ResourceUploadBatch batch(device);
        gfx::Resource* map = nullptr;
        batch.Begin();
        if (gfx::CreateDDSTextureFromMemory(device, batch, dds.data(), dds.size(), &map) == platform::kOk) {
            batch.End(queue);
            const std::uint8_t* texels = gfx::cpu::TexelData(map, nullptr);
            image = Image(std::vector<std::uint8_t>(texels, texels + std::size_t{kSide} * kSide * 4));
            map->Release();
        }
    }
    queue->Release();
    device->Release();
    return image;
}

inline simhost::pdkhost::RenderingService& Rendering(simhost::Host& host) {
    return host.impl().pdk.Rendering();
}
inline Image Texture(simhost::Host& host) { return Image(Rendering(host).Pixels("WARNLIGHTS")); }
inline gfx::cpu::DeviceStatistics Device(simhost::Host& host) {
    return gfx::cpu::Statistics(Rendering(host).Device());
}

}  // namespace warn_light_test
