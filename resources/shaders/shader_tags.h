// The tags that stand for compiled shaders: the systems module keeps them
// in its resources as the bytecode of its pipelines, and the shader library
// of the software device turns each into its program.
#pragma once

namespace shader_tags {

// The warning-light texture: points in, each expanded to its light's
// rectangle, the light map's texels scaled by the brightness out.
inline constexpr char kWarnLightsVertex[] = "zr5b-shader/warnlights/vertex";
inline constexpr char kWarnLightsGeometry[] = "zr5b-shader/warnlights/geometry";
inline constexpr char kWarnLightsPixel[] = "zr5b-shader/warnlights/pixel";

// The set-up panel: three points in (by their index), expanded to its
// background, slider mark and check marks, its pictures sampled out.
inline constexpr char kSetupPanelVertex[] = "zr5b-shader/setuppanel/vertex";
inline constexpr char kSetupPanelGeometry[] = "zr5b-shader/setuppanel/geometry";
inline constexpr char kSetupPanelPixel[] = "zr5b-shader/setuppanel/pixel";

}  // namespace shader_tags
