// Visibility of the symbols a module exports; everything else is hidden.
#pragma once

#define ZR_EXPORT __attribute__((visibility("default")))
