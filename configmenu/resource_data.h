// The configuration menu's built-in resources (generated into
// resource_data.cpp by tools/prxcm_resources.py).
#pragma once

#include <cstddef>
#include <cstdint>

extern const std::uint8_t kIconImage[];  // the window class's icon, PNG
extern const std::size_t kIconImageSize;
extern const char kManifest[];  // asks for version 6 of the common controls
extern const std::size_t kManifestSize;
