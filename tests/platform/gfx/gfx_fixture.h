// A small scene on the software device: a 16 x 16 RGBA8 target, a vertex
// buffer of positions and colours (or texture coordinates), a pipeline of
// the test's own shaders, and one command list that draws and is executed.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/gfx.h"
#include "platform/gfx_cpu.h"

namespace gfx_test {

using gfx::cpu::Float4;
using gfx::cpu::PixelSpan;
using gfx::cpu::Register;
using gfx::cpu::ShaderBindings;
using gfx::cpu::ShaderProgram;
using gfx::cpu::ShaderStage;

// A vertex: a clip-space position and an attribute (a colour, or texture coordinates).
struct Vertex {
    // Sixteen bytes of position, then sixteen of attribute. Pipeline's input layout names the
    // offsets 0 and 16, so a change here has to be made there too.
    float x, y, z, w;
    float a[4];
};

// Register 0 carries the position and register 1 the attribute, which is where the pixel functions
// below look for it.
inline void PassThrough(const Register* in, Register* out) {
    out[0] = in[0];
    out[1] = in[1];
}
// Shades a run of pixels: the attribute at pixel n is start + step x n. With start 0.25 and step
// 0.125, pixel 2 gets 0.5.
inline void Colour(const ShaderBindings&, const PixelSpan& span, Float4* out) {
    for (std::uint32_t i = 0; i < span.count; ++i) {
        const float n = static_cast<float>(i);
        const float* s = span.start[1].f;
        const float* d = span.step[1].f;
        out[i] = {s[0] + d[0] * n, s[1] + d[1] * n, s[2] + d[2] * n, s[3] + d[3] * n};
    }
}
// Steps the attribute as Colour does but uses its first two components as texture coordinates. A
// draw with it needs texture 0 and sampler 0 bound, since both are dereferenced unchecked.
inline void Textured(const ShaderBindings& b, const PixelSpan& span, Float4* out) {
    for (std::uint32_t i = 0; i < span.count; ++i) {
        const float n = static_cast<float>(i);
        out[i] = gfx::cpu::Sample(*b.textures[0], *b.samplers[0], span.start[1].f[0] + span.step[1].f[0] * n,
                                  span.start[1].f[1] + span.step[1].f[1] * n);
    }
}

// Each program supplies the function of its own stage and leaves the other entries null.
inline const ShaderProgram kVertex{ShaderStage::Vertex, 2, 0, PassThrough, nullptr, nullptr, nullptr};
inline const ShaderProgram kColour{ShaderStage::Pixel, 0, 0, nullptr, nullptr, Colour, nullptr};
inline const ShaderProgram kTextured{ShaderStage::Pixel, 0, 0, nullptr, nullptr, Textured, nullptr};

// Tags: "vs", "colour", "textured".
inline const ShaderProgram* Lookup(const void* code, std::size_t size) {
    // The shader "bytecode" in these tests is just the letters of a tag. It comes without a
    // terminator, so the size decides where it ends.
    const std::string tag(static_cast<const char*>(code), size);
    if (tag == "vs") return &kVertex;
    if (tag == "colour") return &kColour;
    if (tag == "textured") return &kTextured;
    return nullptr;
}

// A point of the 16 x 16 target in pixels: clip x = x / 8 - 1, clip y = 1 - y / 8.
inline Vertex At(float px, float py, std::array<float, 4> a = {1, 1, 1, 1}) {
    // At(0, 16) gives clip (-1, -1), the bottom left corner, and At(4, 4) gives (-0.5, 0.5). With
    // w = 1 there is no perspective.
    return {px / 8.0f - 1.0f, 1.0f - py / 8.0f, 0.0f, 1.0f, {a[0], a[1], a[2], a[3]}};
}

template <typename T>
void ReleaseAndClear(T*& object) {
    // Null is accepted, so TearDown also works after a SetUp that stopped halfway.
    if (object != nullptr) object->Release();
    object = nullptr;
}

// Owns one device and the objects made from it, all new for each test. The target keeps its pixels
// and its state between draws in a test, and Draw clears it each time. The helpers hand out plain
// pointers that the fixture keeps and releases, so a test must not release them.
class GfxScene : public testing::Test {
protected:
    static constexpr std::uint32_t kSide = 16;

    struct Options {
        gfx::PrimitiveTopology topology = gfx::PrimitiveTopology::TriangleStrip;
        gfx::CullMode cull = gfx::CullMode::Back;
        gfx::RenderTargetBlendDesc blend{};
        bool textured = false;
        // Opaque black. Covered relies on the red of the clear being 0.
        float clear[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    };

    void SetUp() override {
        // Lookup is how the device turns the tags given to a pipeline into the programs above.
        ASSERT_EQ(gfx::cpu::CreateDevice(Lookup, &device_), platform::kOk);
        device_->CreateCommandQueue(gfx::CommandListType::Direct, &queue_);
        gfx::ResourceDesc t;
        t.dimension = gfx::ResourceDimension::Texture2D;
        t.width = kSide;
        t.height = kSide;
        t.format = gfx::Format::R8G8B8A8Unorm;
        // Starting in the render-target state lets Draw clear and draw without a barrier.
        ASSERT_EQ(
            device_->CreateCommittedResource(gfx::HeapType::Default, t, gfx::kStateRenderTarget, &target_),
            platform::kOk);
        device_->CreateDescriptorHeap({gfx::DescriptorHeapType::RenderTarget, 1, false}, &rtvHeap_);
        device_->CreateRenderTargetView(target_, rtvHeap_->GetCpuStart());
        device_->CreateCommandAllocator(gfx::CommandListType::Direct, &allocator_);
        device_->CreateCommandList(gfx::CommandListType::Direct, allocator_, nullptr, &list_);
        // A new list starts out open. Closing it here lets each recording begin the same way, with
        // a Reset.
        list_->Close();
    }
    void TearDown() override {
        // Objects made from the device go first and the device last. Pipelines go before the root
        // signatures they were built with.
        for (gfx::PipelineState*& p : pipelines_) ReleaseAndClear(p);
        for (gfx::RootSignature*& r : roots_) ReleaseAndClear(r);
        for (gfx::Resource*& b : buffers_) ReleaseAndClear(b);
        ReleaseAndClear(list_);
        ReleaseAndClear(allocator_);
        ReleaseAndClear(rtvHeap_);
        ReleaseAndClear(target_);
        ReleaseAndClear(queue_);
        ReleaseAndClear(device_);
    }

    gfx::PipelineState* Pipeline(const Options& o, gfx::RootSignature* root) {
        const gfx::InputElementDesc inputs[] = {{"POSITION", 0, gfx::Format::R32G32B32A32Float, 0, 0},
                                                {"ATTRIBUTE", 0, gfx::Format::R32G32B32A32Float, 0, 16}};
        gfx::GraphicsPipelineDesc d;
        d.rootSignature = root;
        // The sizes count the letters only: 2 for "vs", 6 for "colour", 8 for "textured". Lookup
        // compares the exact length.
        d.vs = {"vs", 2};
        d.ps = o.textured ? gfx::ShaderBytecode{"textured", 8} : gfx::ShaderBytecode{"colour", 6};
        d.blend.renderTarget[0] = o.blend;
        d.rasterizer.cullMode = o.cull;
        d.inputLayout = {inputs, 2};
        d.renderTargetCount = 1;
        d.renderTargetFormats[0] = gfx::Format::R8G8B8A8Unorm;
        gfx::PipelineState* p = nullptr;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that has a result.
        EXPECT_EQ(device_->CreateGraphicsPipelineState(d, &p), platform::kOk);
        pipelines_.push_back(p);
        return p;
    }

    gfx::Resource* VertexBuffer(const std::vector<Vertex>& vertices) {
        gfx::ResourceDesc b;
        // For a buffer the width is its size in bytes: four vertices of 32 bytes make 128.
        b.width = vertices.size() * sizeof(Vertex);
        gfx::Resource* buffer = nullptr;
        EXPECT_EQ(device_->CreateCommittedResource(gfx::HeapType::Upload, b, gfx::kStateGenericRead, &buffer),
                  platform::kOk);
        void* mapped = nullptr;
        buffer->Map(0, &mapped);
        std::memcpy(mapped, vertices.data(), b.width);
        buffer->Unmap(0);
        // Recorded commands refer to the buffer by address only, so it has to stay alive until the
        // list has run; it is kept until TearDown.
        buffers_.push_back(buffer);
        return buffer;
    }

    gfx::RootSignature* Root(const gfx::RootParameter* parameters, std::uint32_t count) {
        gfx::RootSignatureDesc d;
        d.parameters = parameters;
        d.parameterCount = count;
        // A pipeline that reads vertices through an input layout needs this permission in its root
        // signature.
        d.flags = gfx::kRootAllowInputLayout;
        gfx::RootSignature* r = nullptr;
        EXPECT_EQ(device_->CreateRootSignature(d, &r), platform::kOk);
        roots_.push_back(r);
        return r;
    }

    // Records the scene's clear and draw; `bind` records the rest before the draw.
    template <typename Bind>
    void Draw(const std::vector<Vertex>& vertices, const Options& o, gfx::RootSignature* root, Bind bind) {
        gfx::PipelineState* pipeline = Pipeline(o, root);
        gfx::Resource* buffer = VertexBuffer(vertices);
        // The allocator is reset before the list that records into it. Nothing recorded earlier is
        // still needed, since each Draw executes its list before returning.
        allocator_->Reset();
        list_->Reset(allocator_, pipeline);
        list_->SetGraphicsRootSignature(root);
        const gfx::Viewport viewport{0, 0, kSide, kSide, 0, 1};
        const gfx::Rect scissor{0, 0, kSide, kSide};
        list_->RSSetViewports(1, &viewport);
        list_->RSSetScissorRects(1, &scissor);
        const gfx::CpuDescriptorHandle rtv = rtvHeap_->GetCpuStart();
        list_->OMSetRenderTargets(1, &rtv);
        // Comes before the bind call, so a test can change the target's state there and affect
        // only the draw.
        list_->ClearRenderTargetView(rtv, o.clear);
        list_->IASetPrimitiveTopology(o.topology);
        const gfx::VertexBufferView view{buffer->GetGpuVirtualAddress(),
                                         static_cast<std::uint32_t>(vertices.size() * sizeof(Vertex)),
                                         sizeof(Vertex)};
        list_->IASetVertexBuffers(0, 1, &view);
        // Runs after the other state is set, so a test can add bindings or replace what was set
        // above.
        bind(*list_);
        list_->DrawInstanced(static_cast<std::uint32_t>(vertices.size()), 1, 0, 0);
        list_->Close();
        gfx::GraphicsCommandList* lists[] = {list_};
        // There is no fence to wait for: the tests read pixels and statistics as soon as this
        // returns.
        queue_->ExecuteCommandLists(1, lists);
    }
    void Draw(const std::vector<Vertex>& vertices, const Options& o) {
        // An empty root signature and nothing more to bind, which is enough for the colour program
        // but not for the textured one.
        Draw(vertices, o, Root(nullptr, 0), [](gfx::GraphicsCommandList&) {});
    }
    void Draw(const std::vector<Vertex>& vertices) { Draw(vertices, Options{}); }

    std::array<int, 4> Pixel(std::uint32_t x, std::uint32_t y) {
        std::uint32_t pitch = 0;
        const std::uint8_t* p = gfx::cpu::TexelData(target_, &pitch) + y * pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // The pixels whose red channel is not the clear's, as "x,y" in row order.
    std::vector<std::pair<int, int>> Covered() {
        // Red is compared with 0, so the clear has to have no red and the drawn colour has to have
        // some.
        std::vector<std::pair<int, int>> out;
        for (std::uint32_t y = 0; y < kSide; ++y)
            for (std::uint32_t x = 0; x < kSide; ++x)
                if (Pixel(x, y)[0] != 0) out.emplace_back(x, y);
        return out;
    }
    // The counts add up over the life of the device. SetUp makes a new one, so each test starts
    // from zero.
    gfx::cpu::DeviceStatistics Stats() { return gfx::cpu::Statistics(device_); }

    gfx::Device* device_ = nullptr;
    gfx::CommandQueue* queue_ = nullptr;
    gfx::Resource* target_ = nullptr;
    gfx::DescriptorHeap* rtvHeap_ = nullptr;
    gfx::CommandAllocator* allocator_ = nullptr;
    gfx::GraphicsCommandList* list_ = nullptr;
    // What the helpers created, kept here so that TearDown can release it. An entry is null when
    // its creation failed.
    std::vector<gfx::PipelineState*> pipelines_;
    std::vector<gfx::RootSignature*> roots_;
    std::vector<gfx::Resource*> buffers_;
};

}  // namespace gfx_test
