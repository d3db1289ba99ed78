// The rendering plug-in that draws the cockpit's warning-light texture.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/pdk.h"

inline constexpr const char16_t* kWarnLightsTexture = u"WARNLIGHTS";

class WLPDK final : public pdk::IRenderingPlugin {
public:
    WLPDK() = default;

    pdk::Result QueryInterface(const pdk::Guid& interfaceId, void** object) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
    void Render(pdk::IRenderData* data) override;
    void PreRender(pdk::IRenderData* data) override;

private:
    ~WLPDK() = default;
    std::atomic<std::uint32_t> references_{1};
};

// Module stop: the render contexts, the texture, the click sounds and the PDK objects.
void ShutdownPdk();
