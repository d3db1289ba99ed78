// The module's built-in resources as the platform finds them by id: the
// warning-light texture's shaders (100 vertex, 200 geometry, 300 pixel;
// each a u32 byte count, then its bytecode) and its light map (400, a DDS
// file painted at build time); the set-up panel's shaders (110, 210, 310)
// and its pictures (401 background, 402 slider mark, 403 check mark; PNG
// files painted at build time).
#include <cstdint>

#include "platform/winui.h"
#include "resources/shaders/shader_tags.h"
#include "systems/cockpit/panel/light_map_data.h"

extern const std::uint8_t kSetupPanelBackgroundPng[];
extern const std::size_t kSetupPanelBackgroundPngSize;
extern const std::uint8_t kSetupPanelSliderPng[];
extern const std::size_t kSetupPanelSliderPngSize;
extern const std::uint8_t kSetupPanelCheckPng[];
extern const std::size_t kSetupPanelCheckPngSize;

namespace {

// A shader resource: the tag's length, then the tag.
template <std::size_t N>
struct ShaderResource {
    std::uint8_t bytes[sizeof(std::uint32_t) + N - 1];
    constexpr explicit ShaderResource(const char (&tag)[N]) : bytes{} {
        const std::uint32_t count = N - 1;
        for (std::size_t i = 0; i < sizeof count; ++i) bytes[i] = static_cast<std::uint8_t>(count >> (8 * i));
        for (std::size_t i = 0; i < N - 1; ++i) bytes[sizeof count + i] = static_cast<std::uint8_t>(tag[i]);
    }
};

constexpr ShaderResource kVertexShader(shader_tags::kWarnLightsVertex);
constexpr ShaderResource kGeometryShader(shader_tags::kWarnLightsGeometry);
constexpr ShaderResource kPixelShader(shader_tags::kWarnLightsPixel);
constexpr ShaderResource kPanelVertexShader(shader_tags::kSetupPanelVertex);
constexpr ShaderResource kPanelGeometryShader(shader_tags::kSetupPanelGeometry);
constexpr ShaderResource kPanelPixelShader(shader_tags::kSetupPanelPixel);

const win::Resource kResources[] = {
    {win::ResourceType::RcData, 100, kVertexShader.bytes, sizeof kVertexShader.bytes},
    {win::ResourceType::RcData, 200, kGeometryShader.bytes, sizeof kGeometryShader.bytes},
    {win::ResourceType::RcData, 300, kPixelShader.bytes, sizeof kPixelShader.bytes},
    {win::ResourceType::RcData, 400, kLightMapDds, kLightMapDdsSize},
    {win::ResourceType::RcData, 110, kPanelVertexShader.bytes, sizeof kPanelVertexShader.bytes},
    {win::ResourceType::RcData, 210, kPanelGeometryShader.bytes, sizeof kPanelGeometryShader.bytes},
    {win::ResourceType::RcData, 310, kPanelPixelShader.bytes, sizeof kPanelPixelShader.bytes},
    {win::ResourceType::RcData, 401, kSetupPanelBackgroundPng, kSetupPanelBackgroundPngSize},
    {win::ResourceType::RcData, 402, kSetupPanelSliderPng, kSetupPanelSliderPngSize},
    {win::ResourceType::RcData, 403, kSetupPanelCheckPng, kSetupPanelCheckPngSize},
};

struct Registration {
    Registration() { win::SetModuleResources(kResources, sizeof kResources / sizeof kResources[0]); }
} const g_registration;

}  // namespace
