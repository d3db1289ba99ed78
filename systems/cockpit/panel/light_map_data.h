// The warning-light map as a DDS file, painted at build time by
// tools/lightmap (see there for what it shows).
#pragma once

#include <cstddef>

extern const unsigned char kLightMapDds[];
extern const std::size_t kLightMapDdsSize;
