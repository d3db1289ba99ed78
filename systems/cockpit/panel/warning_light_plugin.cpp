#include "systems/cockpit/panel/warning_light_plugin.h"

pdk::Result WLPDK::QueryInterface(const pdk::Guid&, void** object) {
    if (object) *object = nullptr;
    return platform::kNoInterface;
}

std::uint32_t WLPDK::AddRef() { return ++references_; }

std::uint32_t WLPDK::Release() {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
}

// The texture is registered at module start; its drawing contexts come with
// the light table's renderer.
void WLPDK::Render(pdk::IRenderData*) {}

void WLPDK::PreRender(pdk::IRenderData*) {}
