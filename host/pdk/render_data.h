// What the rendering service hands a plug-in for one render call: the
// render index, the device and its queue, the target texture with the
// state the simulator last heard it is in, and the pass; the flags the
// plug-in sets are kept.
#pragma once

#include "platform/pdk.h"

namespace simhost::pdkhost {

class RenderTargetObject final : public pdk::IRenderTarget {
public:
    explicit RenderTargetObject(gfx::Resource* texture) : texture_(texture) {}

    pdk::Result QueryInterface(const pdk::Guid&, void** object) override {
        if (object != nullptr) *object = nullptr;
        return platform::kNoInterface;
    }
    std::uint32_t AddRef() override { return 1; }  // the service's own, for its life
    std::uint32_t Release() override { return 1; }
    gfx::Resource* GetTexture() override { return texture_; }
    gfx::ResourceStates GetState() override { return state_; }
    void SetState(gfx::ResourceStates state) override { state_ = state; }

private:
    gfx::Resource* texture_;
    gfx::ResourceStates state_ = gfx::kStateRenderTarget;
};

class RenderData final : public pdk::IRenderData {
public:
    RenderData(std::int32_t index, gfx::Device* device, gfx::CommandQueue* queue, pdk::IRenderTarget* target,
               std::uint32_t pass)
        : index_(index), device_(device), queue_(queue), target_(target), pass_(pass) {}

    pdk::Result QueryInterface(const pdk::Guid&, void** object) override {
        if (object != nullptr) *object = nullptr;
        return platform::kNoInterface;
    }
    std::uint32_t AddRef() override { return 1; }  // borrowed for the call
    std::uint32_t Release() override { return 1; }
    std::int32_t GetRenderIndex() override { return index_; }
    gfx::Device* GetDevice() override { return device_; }
    gfx::CommandQueue* GetCommandQueue(std::uint32_t index) override { return index == 0 ? queue_ : nullptr; }
    pdk::IRenderTarget* GetRenderTarget() override { return target_; }
    void SetRenderFlags(std::uint8_t flags) override {
        flags_ = flags;
        flagsSet_ = true;
    }
    std::uint32_t GetRenderPass() override { return pass_; }

    bool FlagsSet() const { return flagsSet_; }
    std::uint8_t Flags() const { return flags_; }

private:
    std::int32_t index_;
    gfx::Device* device_;
    gfx::CommandQueue* queue_;
    pdk::IRenderTarget* target_;
    std::uint32_t pass_;
    std::uint8_t flags_ = 0;
    bool flagsSet_ = false;
};

}  // namespace simhost::pdkhost
