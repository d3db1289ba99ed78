/*
 * Finds a shader resource by id and copies its bytecode, without the leading length, into a blob
 * the caller must release.
 */
#include <cstring>

#include "platform/winui.h"
#include "systems/cockpit/panel/warning_light_plugin.h"

gfx::Blob* LoadShaderBlob(std::uint16_t resourceId) {
    const win::Resource* r = win::FindResource(win::ThisModule(), resourceId, win::ResourceType::RcData);
    if (r == nullptr || r->size < sizeof(std::uint32_t)) return nullptr;
    std::uint32_t count = 0;
    std::memcpy(&count, r->data, sizeof count);
    // Subtracting avoids overflow: a 10-byte resource may announce at most 6.
    if (count > r->size - sizeof count) return nullptr;
    gfx::Blob* blob = nullptr;
    if (!platform::Succeeded(gfx::CreateBlob(count, &blob)) || blob == nullptr) return nullptr;
    std::memcpy(blob->GetBufferPointer(), r->data + sizeof count, count);
    return blob;
}
