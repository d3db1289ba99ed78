// The PDK service provider and the services behind it. Each part can be
// withheld: no provider at all, or a provider without the rendering, the
// window or the sound service.
#pragma once

#include "host/pdk/rendering_service.h"
#include "host/pdk/sound_service.h"
#include "host/pdk/window_service.h"

namespace simhost::pdkhost {

struct PdkAvailability {
    bool provider = true;
    bool rendering = true;
    bool window = true;
    bool sound = true;
};

class Provider final : public pdk::IServiceProvider {
public:
    Provider(PdkAvailability available, SoundServiceContext soundContext,
             RenderingContext renderingContext = {})
        : available_(available), rendering_(std::move(renderingContext)), sound_(std::move(soundContext)) {}

    pdk::Result QueryInterface(const pdk::Guid& iid, void** object) override;
    std::uint32_t AddRef() override { return refs_.Add(); }
    std::uint32_t Release() override { return refs_.Drop(); }
    pdk::Result QueryService(const pdk::Guid& serviceId, const pdk::Guid& iid, void** service) override;

    // What the gauge interface hands out: a new reference, or null when withheld.
    platform::Result Get(const platform::Guid* iid, void** provider);

    RenderingService& Rendering() { return rendering_; }
    WindowService& Windows() { return window_; }
    SoundService& Sounds() { return sound_; }
    const RefCount& Refs() const { return refs_; }
    // The sum of every reference count of the provider and its services.
    std::uint64_t TotalRefs() const;

private:
    PdkAvailability available_;
    RefCount refs_;
    RenderingService rendering_;
    WindowService window_;
    SoundService sound_;
};

}  // namespace simhost::pdkhost
