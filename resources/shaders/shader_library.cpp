/*
 * Matches the bytes a pipeline gives as bytecode against a fixed table of tags and hands back the
 * matching program, a constant that callers must not free.
 */
#include "resources/shaders/shader_library.h"

#include <cstring>

#include "resources/shaders/shader_tags.h"
#include "resources/shaders/setup_panel_shaders.h"
#include "resources/shaders/warn_light_shaders.h"

namespace shaders {
namespace {

struct Entry {
    const char* tag;
    const gfx::cpu::ShaderProgram* program;
};

const Entry kLibrary[] = {
    {shader_tags::kWarnLightsVertex, &kWarnLightsVertex},
    {shader_tags::kWarnLightsGeometry, &kWarnLightsGeometry},
    {shader_tags::kWarnLightsPixel, &kWarnLightsPixel},
    {shader_tags::kSetupPanelVertex, &kSetupPanelVertex},
    {shader_tags::kSetupPanelGeometry, &kSetupPanelGeometry},
    {shader_tags::kSetupPanelPixel, &kSetupPanelPixel},
};

}  // namespace

const gfx::cpu::ShaderProgram* Find(const void* bytecode, std::size_t size) {
    if (bytecode == nullptr) return nullptr;
    // Lengths are compared first, so memcmp never reads past a tag. A size that counts the
    // terminator matches nothing.
    for (const Entry& e : kLibrary)
        if (std::strlen(e.tag) == size && std::memcmp(e.tag, bytecode, size) == 0) return e.program;
    return nullptr;
}

}  // namespace shaders
