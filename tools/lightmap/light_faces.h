// How each of the 54 lights looks when lit, as the light map shows it: a
// lens with its legend, a round lamp, the indexer's chevrons and circle,
// the glow of a lit handle or compass card, a solid bar.
#pragma once

#include <cstdint>

namespace lightmap {

enum class Face { Legend, Disc, Ring, ChevronDown, ChevronUp, Glow, Bar };

struct Colour {
    std::uint8_t r, g, b;
};

struct LightFace {
    Face face;
    Colour colour;
    const char* legend;  // lines separated by '\n'; null for none
};

// The face of light 0 to 53.
const LightFace& FaceOf(int light);

}  // namespace lightmap
